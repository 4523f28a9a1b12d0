#pragma once

#include "core/stats/IBaseStatsHolder.h"
#include "engine/scene/Component.h"

namespace keepward {

/// The castle at the end of the paths. Its object also carries its `StatsSystem` and
/// `HealthSystem`, whose hit points are the `CastleHP` of the map being played.
/// TODO: tell of its damage.
class Castle final : public Component, public IBaseStatsHolder {
 public:
  float GetBaseStat(Stat stat, int level) const override;
  int GetBaseStatNLevels(Stat) const override { return 1; }
};

}  // namespace keepward
