#include "defenders/data/BuildingTypeSO.h"

#include "core/master_data/DataContainer.h"
#include "engine/platform/Failure.h"

namespace keepward {

void BuildingTypeSO::OnLoaded() {
  towerDB = LastRow(DataContainer::Get().towersData, &TowersDB::TowerId, towerId);
  if (!towerDB) throw Failure("TowersDB has no row '" + towerId + "'");
}

float BuildingTypeSO::GetBaseStat(Stat stat, int /*level*/) const {
  switch (stat) {
    case Stat::AttackPower:
      return towerDB->AttackPower;
    case Stat::AttackSpeed:
      return towerDB->AttackSpeed;
    case Stat::AttackRangeRadius:
    case Stat::SetTargetRadius:
      return towerDB->AttackRangeRadius;
    case Stat::CriticalMultiplier:
      return 2;
    case Stat::NTargets:
      return static_cast<float>(towerDB->NTargets);
    default:
      return 0;
  }
}

}  // namespace keepward
