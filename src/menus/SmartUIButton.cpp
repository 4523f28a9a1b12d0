/*
 * Asks the tooltip trigger on the same object whether it is suppressing the click; without a
 * trigger, the click passes to Button unchanged.
 */
#include "menus/SmartUIButton.h"

#include "core/util/CustomDebug.h"
#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {

void SmartUIButton::OnPointerClick(const PointerEvent& event) {
  const Ref<TooltipTrigger> tooltip = GetComponent<TooltipTrigger>();
  if (tooltip && tooltip->IsSuppressingClick()) {
    CustomDebug::Log("{} was held for its tooltip, so it is not clicked", GetObject()->Name());
    return;
  }
  Button::OnPointerClick(event);
}

}  // namespace keepward
