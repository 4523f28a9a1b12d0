/*
 * Feeds a tower's stats from the `StatsSystem` beside the buildings registry, which is looked up
 * once, in `Awake`. A change there makes the tower's own `StatsSystem` update, and the two getters
 * read the registry's current sums, so nothing is stored here that could go stale.
 */
#include "defenders/towers/TowerCentralStatMods.h"

#include "defenders/towers/BuildingsMaster.h"

namespace keepward {

void TowerCentralStatMods::Awake() {
  myStats = GetComponent<StatsSystem>();
  if (const auto buildings = BuildingsMaster::Instance) {
    statsBuildingMaster = buildings->GetComponent<StatsSystem>();
  }
  if (statsBuildingMaster) {
    statsBuildingMaster->OnStatChanged.Subscribe(this,
                                                 &TowerCentralStatMods::HandleCentralStatsChanged);
  }
}

void TowerCentralStatMods::HandleCentralStatsChanged() {
  if (myStats) myStats->UpdateStats();
}

float TowerCentralStatMods::GetAdditiveModifiers(Stat stat) const {
  // Without a registry the answer is 0, so the tower keeps its other modifiers unchanged.
  return statsBuildingMaster ? statsBuildingMaster->GetAdditiveModifier(stat) : 0;
}

float TowerCentralStatMods::GetPercentageModifiers(Stat stat) const {
  return statsBuildingMaster ? statsBuildingMaster->GetPercentageModifier(stat) : 0;
}

}  // namespace keepward
