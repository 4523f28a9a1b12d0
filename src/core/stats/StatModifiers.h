#pragma once

#include "core/stats/StatsSystem.h"

namespace keepward {

class TraitSO;

/// The lasting gains of a unit, from traits, relics and the scaling of summons. They are not saved:
/// whoever owns them applies them again after a load.
class StatModifiers final : public Component, public IStatsModifier {
 public:
  /// Forgets every gain.
  void InitialiseStatModifiersDict();

  void AddTraitStatModifiers(const TraitSO& trait, float gain);
  void AddRelicAdditiveStatModifiers(Stat stat, float value);
  void AddRelicPercentageStatModifiers(Stat stat, float value);

  // After these two, the caller calls `UpdateStats`.
  void AddAdditiveStatModifiers(Stat stat, float value) { totalAdditiveModsDict[stat] += value; }
  void AddPercentageStatModifiers(Stat stat, float value) {
    totalPercentageModsDict[stat] += value;
  }

  float GetAdditiveModifiers(Stat stat) const override { return totalAdditiveModsDict[stat]; }
  float GetPercentageModifiers(Stat stat) const override { return totalPercentageModsDict[stat]; }

 private:
  void Awake() override { statsSystem = GetComponent<StatsSystem>(); }

  Ref<StatsSystem> statsSystem;
  StatTable totalAdditiveModsDict;
  StatTable totalPercentageModsDict;
};

}  // namespace keepward
