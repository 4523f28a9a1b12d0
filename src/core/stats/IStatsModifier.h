#pragma once

#include "core/stats/Stat.h"

namespace keepward {

/// A component that changes the stats of the `StatsSystem` on its object. Whenever its answers
/// change it calls `UpdateStats` there.
class IStatsModifier {
 public:
  virtual ~IStatsModifier() = default;

  /// What is added to the base value.
  virtual float GetAdditiveModifiers(Stat stat) const = 0;
  /// The fraction that is added to the stat's multiplier.
  virtual float GetPercentageModifiers(Stat stat) const = 0;
};

}  // namespace keepward
