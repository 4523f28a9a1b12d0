/*
 * Sums the bonuses for one stat over the effects the target carries, so several effects stack.
 */
#include "core/stats/TargetSEStatMods.h"

namespace keepward {

float TargetSEStatMods::SumAgainst(const Bonuses& bonuses, const ITargetable& target, Stat stat) {
  float sum = 0;
  for (const auto& [effect, amounts] : bonuses) {
    if (amounts[stat] != 0 && target.HasStatusEffect(effect, StatusEffectSource::Global))
      sum += amounts[stat];
  }
  return sum;
}

}  // namespace keepward
