#pragma once

#include "core/stats/Stat.h"

namespace keepward {

/// Where a unit's stats start from: the definition of a hero, enemy, tower or summon, or the
/// castle.
class IBaseStatsHolder {
 public:
  virtual ~IBaseStatsHolder() = default;

  virtual float GetBaseStat(Stat stat, int level) const = 0;
  /// For how many levels the stat is defined.
  virtual int GetBaseStatNLevels(Stat stat) const = 0;
};

}  // namespace keepward
