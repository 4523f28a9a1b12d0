/*
 * Holds one value for each special stat, where a missing one reads as 0. The first instance to
 * wake stays, and later ones destroy their own object.
 */
#include "core/stats/GlobalSpecialStatsManager.h"

namespace keepward {

void GlobalSpecialStatsManager::Awake() {
  if (Instance) {
    Destroy(GetObject());
  } else {
    Instance = this;
  }
}

float GlobalSpecialStatsManager::GetSEExtraDuration(StatusEffect effect) const {
  switch (effect) {
    case StatusEffect::Poison:
      return GetSpecialStatValue(SpecialStat::PoisonExtraDuration);
    case StatusEffect::Break:
      return GetSpecialStatValue(SpecialStat::BreakExtraDuration);
    case StatusEffect::Burn:
      return GetSpecialStatValue(SpecialStat::BurnExtraDuration);
    case StatusEffect::Freeze:
      return GetSpecialStatValue(SpecialStat::FreezeExtraDuration);
    // Effects without an extra-duration stat are never prolonged.
    default:
      return 0;
  }
}

}  // namespace keepward
