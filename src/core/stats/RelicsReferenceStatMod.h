#pragma once

#include "core/stats/StatsSystem.h"
#include "core/types/Target.h"
#include "engine/math/OrderedMap.h"

namespace keepward {

/// Gains that follow the hero's stats, such as a tower's damage growing with the hero's health.
class RelicsReferenceStatMod final : public Component, public IStatsModifier {
 public:
  /// Adds `value` times the hero's `referenceStat` to `stat`. Only the hero can be referred to.
  void AddAdditiveStatMod(Stat referenceStat, Target targetReference, Stat stat, float value);
  /// The result is an additive amount too.
  void AddPercentageStatMod(Stat referenceStat, Target targetReference, Stat stat, float value);
  /// Forgets every gain, without telling the unit.
  void InitializeDictionaries();

  float GetAdditiveModifiers(Stat stat) const override {
    return additiveStatMods.value_or(stat, 0);
  }
  float GetPercentageModifiers(Stat) const override { return 0; }

 private:
  struct Creator {
    Stat referenceStat;
    Stat stat;
    float factor;
  };

  void Awake() override;
  void Recompute();

  Ref<StatsSystem> heroStats;
  Ref<StatsSystem> statsSystem;
  std::vector<Creator> additiveStatModCreators;
  std::vector<Creator> percentageStatModCreators;
  OrderedMap<Stat, float> additiveStatMods;
};

}  // namespace keepward
