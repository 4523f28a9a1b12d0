/*
 * Tops a unit's stacks up to set counts in an endless routine.
 */
#include "devtools/StatusEffectsPreview.h"

#include "abilities/status/StatusEffectHandler.h"

namespace keepward {

Routine StatusEffectsPreview::Renew() {
  const auto handler = GetComponent<StatusEffectHandler>();
  if (!handler) co_return;
  while (true) {
    for (const Stacks& each : effects) {
      // Only the shortfall is added: with 5 wanted and 3 present, 2 are applied.
      const int missing = each.stacks - handler->GetStatusEffectStacks(each.effect);
      if (missing > 0) handler->ApplyStatusEffect(each.effect, missing, false);
    }
    co_await Seconds(renewEvery);
  }
}

}  // namespace keepward
