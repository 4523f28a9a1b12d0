/*
 * Takes the castle's hit points from the data of the map being played, serves them as its base
 * stat, and passes on the damage reports of its HealthSystem.
 */
#include "defenders/Castle.h"

#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "engine/content/ContentLibrary.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"

namespace keepward {

void Castle::Awake() {
  castleHealth = GetComponent<HealthSystem>();
  if (castleHealth) castleHealth->OnDamaged.Subscribe(this, [this] { OnCastleDamaged.Raise(); });
}

void Castle::Start() {
  SetCastleHP();
  // Must follow SetCastleHP, because GetBaseStat answers from castleHP, which is 0 until then.
  if (const auto stats = GetComponent<StatsSystem>()) stats->UpdateStats();
}

void Castle::SetCastleHP() {
  // Without a run, the first map of the first act is used.
  const int act = RunManager::Instance ? RunManager::Instance->Act : 1;
  const int mapN = RunManager::Instance ? RunManager::Instance->MapN : 1;
  const Ref<MapSO> map = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(act, mapN);
  castleHP = map ? map->GetMapsDB().CastleHP : 0;
}

float Castle::GetBaseStat(Stat stat, int /*level*/) const {
  CustomDebug::Log("Castle asked for its base {}: {} hit points", EnumName(stat), castleHP);
  return stat == Stat::HP ? static_cast<float>(castleHP) : 0;
}

}  // namespace keepward
