#pragma once

#include "core/stats/CounterType.h"
#include "core/stats/StatsSystem.h"
#include "engine/math/OrderedMap.h"

namespace keepward {

/// Percentage bonuses that depend on how many towers stand.
class CounterStatsMods final : public Component, public IStatsModifier {
 public:
  /// With a threshold above 0 the bonus holds until the count passes it. Without, it is given once
  /// for each thing counted.
  void AddCounterStat(Stat stat, CounterType counter, int nThreshold, float pctIncrease);
  static int GetCounter(CounterType counter);

  float GetAdditiveModifiers(Stat) const override { return 0; }
  float GetPercentageModifiers(Stat stat) const override;

 private:
  struct Bonus {
    CounterType counter;
    int nThreshold;
    float pctIncrease;
  };

  void Awake() override { _stats = GetComponent<StatsSystem>(); }
  void Start() override;
  void HandleNewBuildingPlaced();

  Ref<StatsSystem> _stats;
  OrderedMap<Stat, std::vector<Bonus>> _counterLinearStatsDict;
  OrderedMap<Stat, std::vector<Bonus>> _counterThresholdStatsDict;
};

}  // namespace keepward
