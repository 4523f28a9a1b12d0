#pragma once

#include "core/stats/Stat.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class StatsSystem;

/// A stat dump to look at in the debugger: its handler copies every stat of `stats`. Nothing
/// subscribes it; a developer does so by hand where needed.
class StatsCheat final : public Component {
 public:
  void HandleStatChanged();

  const OrderedMap<Stat, float>& GetAllStats() const { return allStats; }

  Ref<StatsSystem> stats;

 private:
  OrderedMap<Stat, float> allStats;

  DESIGNER_FIELDS(StatsCheat, stats)
};

}  // namespace keepward
