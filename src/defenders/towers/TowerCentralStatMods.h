#pragma once

#include "core/stats/StatsSystem.h"

namespace keepward {

/// Passes on to a tower the modifiers that hold for all towers: those on the buildings registry's
/// own object, summed by the registry's `StatsSystem`.
class TowerCentralStatMods final : public Component, public IStatsModifier {
 public:
  float GetAdditiveModifiers(Stat stat) const override;
  float GetPercentageModifiers(Stat stat) const override;

 private:
  void Awake() override;
  void HandleCentralStatsChanged();

  Ref<StatsSystem> statsBuildingMaster;
  Ref<StatsSystem> myStats;
};

}  // namespace keepward
