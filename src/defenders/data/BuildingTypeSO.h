#pragma once

#include "core/master_data/UnitRows.h"
#include "core/stats/IBaseStatsHolder.h"
#include "engine/content/Definition.h"

namespace keepward {

/// One kind of tower. Its numbers are the last `TowersDB` row with its id.
/// TODO: its template, picture, texts, cost and upgrades.
class BuildingTypeSO final : public Definition, public IBaseStatsHolder {
 public:
  /// The row's attack power, speed and range (also for the target radius), 2 for the critical
  /// multiplier, its number of targets, and 0 for the rest, at every level.
  float GetBaseStat(Stat stat, int level) const override;
  int GetBaseStatNLevels(Stat) const override { return 1; }

  std::string towerId;

 private:
  void OnLoaded() override;

  const TowersDB* towerDB = nullptr;

  DESIGNER_FIELDS(BuildingTypeSO, towerId)
};

}  // namespace keepward
