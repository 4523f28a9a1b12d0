/*
 * Answers questions about a unit's special stats, turning a held switch or value into a decision
 * or a factor for the caller.
 */
#include "core/stats/TargetSpecialStatsManager.h"

namespace keepward {

bool TargetSpecialStatsManager::ShouldApplyOnHitSE(StatusEffect effect) const {
  switch (effect) {
    case StatusEffect::Poison:
      return Holds(SpecialStat::OnHitPoison);
    case StatusEffect::Break:
      return Holds(SpecialStat::OnHitBreak);
    case StatusEffect::Burn:
      return Holds(SpecialStat::OnHitBurn);
    case StatusEffect::Freeze:
      return Holds(SpecialStat::OnHitFreeze);
    default:
      return false;
  }
}

float TargetSpecialStatsManager::GetDistanceModMultiplier(float targetDistance,
                                                          float maxRange) const {
  const float boost = GetSpecialStatValue(SpecialStat::DistanceBoost);
  // A range of 0 or less counts as full range, which also keeps the division away from 0.
  const float shareOfRange = maxRange > 0 ? Clamp01(targetDistance / maxRange) : 1;
  const float pointBlank = -0.5f * boost;
  // A boost of 0.4 at distance 5 of 10 gives 1 - 0.2 + 0.5 x 0.6 = 1.1.
  return 1 + pointBlank + shareOfRange * (boost - pointBlank);
}

int TargetSpecialStatsManager::ApplyNRandomSE() const {
  return static_cast<int>(GetSpecialStatValue(SpecialStat::RandomExtraSE));
}

}  // namespace keepward
