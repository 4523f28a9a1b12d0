#include "defenders/Castle.h"

#include "engine/content/ContentLibrary.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"

namespace keepward {

float Castle::GetBaseStat(Stat stat, int /*level*/) const {
  if (stat != Stat::HP) return 0;
  const int act = RunManager::Instance ? RunManager::Instance->Act : 1;
  const int mapN = RunManager::Instance ? RunManager::Instance->MapN : 1;
  const Ref<MapSO> map = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(act, mapN);
  return map ? static_cast<float>(map->GetMapsDB().CastleHP) : 0;
}

}  // namespace keepward
