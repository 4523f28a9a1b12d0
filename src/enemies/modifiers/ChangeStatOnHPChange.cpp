/*
 * Makes stats follow the share of health left: each hit or heal asks the stats system to update,
 * and the modifier getters sum the changes whose threshold the current share has reached.
 */
#include "enemies/modifiers/ChangeStatOnHPChange.h"

#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"

namespace keepward {

void ChangeStatOnHPChange::Awake() {
  _health = GetComponent<HealthSystem>();
  _stats = GetComponent<StatsSystem>();
  _health->OnDamaged.Subscribe(this, &ChangeStatOnHPChange::UpdateStats);
  _health->OnHealed.Subscribe(this, &ChangeStatOnHPChange::UpdateStats);
}

void ChangeStatOnHPChange::UpdateStats() { _stats->UpdateStats(); }

float ChangeStatOnHPChange::Sum(Stat stat, bool additive) const {
  const float share = _health ? _health->GetHealthAmountNormalized() : 1;
  float sum = 0;
  for (const StatChange& change : _statChanges) {
    // Thresholds add up instead of replacing one another: with changes at 0.5 and 0.25, a unit at
    // 0.2 health gets both and one at 0.4 gets only the first.
    if (change.stat == stat && change.additive == additive && change.hpPct >= share) {
      sum += change.change;
    }
  }
  CustomDebug::Log("{}: {} changes by {} at {} health", Owner().Name(), EnumName(stat), sum, share);
  return sum;
}

}  // namespace keepward
