#pragma once

#include "core/stats/IStatsModifier.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Makes a kind of enemy stronger on the later maps of an act.
class ModifyStatsMap final : public Component, public IStatsModifier {
 public:
  struct MapStats {
    Stat stat = Stat::HP;
    /// For each map after the first, or once for the fixed values.
    float pctIncreaseMap = 0;

    DESIGNER_FIELDS(MapStats, stat, pctIncreaseMap)
  };

  float GetAdditiveModifiers(Stat stat) const override;
  float GetPercentageModifiers(Stat stat) const override;

 private:
  /// The run's map number, 1 without a run.
  static int MapN();

  std::vector<MapStats> _mapStatModsPct;
  std::vector<MapStats> _mapStatModsAdd;
  std::vector<MapStats> _fixStatModsAdd;

  DESIGNER_FIELDS(ModifyStatsMap, _mapStatModsPct, _mapStatModsAdd, _fixStatModsAdd)
};

}  // namespace keepward
