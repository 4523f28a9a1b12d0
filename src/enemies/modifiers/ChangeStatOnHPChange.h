#pragma once

#include "core/stats/IStatsModifier.h"
#include "engine/scene/Component.h"

namespace keepward {

class HealthSystem;
class StatsSystem;

/// Changes a unit's stats as it loses hit points: each change holds while the unit's share of
/// health is at or below its threshold.
class ChangeStatOnHPChange final : public Component, public IStatsModifier {
 public:
  struct StatChange {
    /// A share of the maximum hit points, from 0 to 1.
    float hpPct = 1;
    Stat stat = Stat::HP;
    /// Otherwise a percentage change, as a fraction.
    bool additive = false;
    float change = 0;

    DESIGNER_FIELDS(StatChange, hpPct, stat, additive, change)
  };

  float GetAdditiveModifiers(Stat stat) const override { return Sum(stat, true); }
  float GetPercentageModifiers(Stat stat) const override { return Sum(stat, false); }
  void UpdateStats();

 private:
  void Awake() override;
  float Sum(Stat stat, bool additive) const;

  std::vector<StatChange> _statChanges;
  Ref<HealthSystem> _health;
  Ref<StatsSystem> _stats;

  DESIGNER_FIELDS(ChangeStatOnHPChange, _statChanges)
};

}  // namespace keepward
