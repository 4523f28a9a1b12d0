/*
 * Turns tower counts into percentage bonuses for the stats system on the same object. Bonuses are
 * stored by stat in two dictionaries, and the counts are read afresh at each query, so nothing
 * needs adjusting when a tower is built except that the stats must be updated.
 */
#include "core/stats/CounterStatsMods.h"

#include "defenders/towers/BuildingsMaster.h"

namespace keepward {

void CounterStatsMods::Start() {
  if (const auto buildings = BuildingsMaster::Instance) {
    buildings->OnNewBuildingPlaced.Subscribe(this, &CounterStatsMods::HandleNewBuildingPlaced);
  }
}

void CounterStatsMods::HandleNewBuildingPlaced() {
  // Without bonuses a new building cannot change the answers, so the update is spared.
  if (!_counterLinearStatsDict.empty() || !_counterThresholdStatsDict.empty())
    _stats->UpdateStats();
}

void CounterStatsMods::AddCounterStat(Stat stat, CounterType counter, int nThreshold,
                                      float pctIncrease) {
  auto& bonuses = nThreshold > 0 ? _counterThresholdStatsDict : _counterLinearStatsDict;
  bonuses[stat].push_back({counter, nThreshold, pctIncrease});
  _stats->UpdateStats();
}

int CounterStatsMods::GetCounter(CounterType counter) {
  const auto buildings = BuildingsMaster::Instance;
  if (!buildings) return 0;
  switch (counter) {
    case CounterType::Towers:
      return buildings->_towerCount;
    case CounterType::DistinctTowers:
      return buildings->_distinctTowerCount;
  }
  return 0;
}

float CounterStatsMods::GetPercentageModifiers(Stat stat) const {
  float thresholdPart = 0;
  if (_counterThresholdStatsDict.contains(stat)) {
    for (const Bonus& bonus : _counterThresholdStatsDict.at(stat)) {
      // The count itself still qualifies: a threshold of 3 with 0.2 gives 0.2 for 0 to 3 towers
      // and nothing from the fourth on.
      if (GetCounter(bonus.counter) <= bonus.nThreshold) thresholdPart += bonus.pctIncrease;
    }
  }
  float linearPart = 0;
  if (_counterLinearStatsDict.contains(stat)) {
    for (const Bonus& bonus : _counterLinearStatsDict.at(stat)) {
      // Grows with the count: 5 towers at 0.02 each give 0.1.
      linearPart += GetCounter(bonus.counter) * bonus.pctIncrease;
    }
  }
  return thresholdPart + linearPart;
}

}  // namespace keepward
