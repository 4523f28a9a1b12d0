#pragma once

#include "core/stats/SpecialStat.h"
#include "core/types/StatusEffect.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

/// The special stats of one unit. A switch is on when its stat is held at all, even with a value
/// of 0.
class TargetSpecialStatsManager final : public Component {
 public:
  /// Replaces any earlier value.
  void AddSpecialStat(SpecialStat stat, float value) { _specialStatsDict[stat] = value; }
  float GetSpecialStatValue(SpecialStat stat) const { return _specialStatsDict.value_or(stat, 0); }

  /// Whether the unit rolls that effect back at whoever hits it.
  bool ShouldApplyOnHitSE(StatusEffect effect) const;
  /// Whether life stolen beyond full health is dealt to the target as damage.
  bool ShouldDamageEnemiesLSMissingHP() const { return Holds(SpecialStat::LSMaxHPDamage); }
  bool ShouldApplyDistanceMod() const { return Holds(SpecialStat::DistanceBoost); }
  /// For a boost of v, from 1 - v/2 point-blank to 1 + v at full range.
  float GetDistanceModMultiplier(float targetDistance, float maxRange) const;
  int ApplyNRandomSE() const;

 private:
  bool Holds(SpecialStat stat) const { return _specialStatsDict.contains(stat); }

  OrderedMap<SpecialStat, float> _specialStatsDict;
};

}  // namespace keepward
