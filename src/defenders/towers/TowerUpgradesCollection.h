#pragma once

#include "core/stats/StatsSystem.h"

namespace keepward {

class TowerUpgradeSO;

/// The upgrade options applied to one tower, and the sum of what they add to its stats.
class TowerUpgradesCollection final : public Component, public IStatsModifier {
 public:
  /// Adds the option's increments and has the tower's stats read again.
  void AddUpgrade(Ref<TowerUpgradeSO> upgrade);

  float GetAdditiveModifiers(Stat stat) const override { return totalAdditiveModsDict[stat]; }
  /// Options change stats only by adding to them.
  float GetPercentageModifiers(Stat) const override { return 0; }

  const std::vector<Ref<TowerUpgradeSO>>& GetTowerUpgrades() const { return towerUpgradesList; }

 private:
  void Awake() override { statsSystem = GetComponent<StatsSystem>(); }

  Ref<StatsSystem> statsSystem;
  StatTable totalAdditiveModsDict;
  std::vector<Ref<TowerUpgradeSO>> towerUpgradesList;
};

}  // namespace keepward
