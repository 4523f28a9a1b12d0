/*
 * Keeps additive and percentage bonuses per status effect, and sums those that apply once a
 * concrete target is given. StatsSystem does not include them, as the class is no IStatsModifier:
 * whoever deals with a target asks for them separately.
 */
#pragma once

#include "core/combat/ITargetable.h"
#include "core/stats/Stat.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Bonuses of a unit that count only against an opponent with a certain status effect.
class TargetSEStatMods final : public Component {
 public:
  void AddSEAdditiveStatMod(StatusEffect se, Stat stat, float value) {
    // Gains for the same effect and stat add up: 5 and then 3 make 8.
    seAdditiveStatMods[se][stat] += value;
  }
  void AddSEPercentageStatMod(StatusEffect se, Stat stat, float value) {
    sePercentageStatMods[se][stat] += value;
  }

  float GetSEAdditiveStatModTarget(const ITargetable& target, Stat stat) const {
    return SumAgainst(seAdditiveStatMods, target, stat);
  }
  float GetSEPercentageStatModTarget(const ITargetable& target, Stat stat) const {
    return SumAgainst(sePercentageStatMods, target, stat);
  }

 private:
  using Bonuses = OrderedMap<StatusEffect, StatTable>;
  static float SumAgainst(const Bonuses& bonuses, const ITargetable& target, Stat stat);

  Bonuses seAdditiveStatMods;
  Bonuses sePercentageStatMods;
};

}  // namespace keepward
