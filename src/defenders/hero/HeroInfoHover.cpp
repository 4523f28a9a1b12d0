/*
 * Finds the range indicator among the children, an inactive one included, and starts it at each
 * player interaction.
 */
#include "defenders/hero/HeroInfoHover.h"

#include "battle_ui/towers/ShowRangeIndicator.h"

namespace keepward {

void HeroInfoHover::Awake() {
  _aoeIndicator = GetComponentInChildren<ShowRangeIndicator>(Inactive::Include);
}

bool HeroInfoHover::HandlePlayerInteraction() {
  if (_aoeIndicator) _aoeIndicator->StartEffect();
  return false;
}

}  // namespace keepward
