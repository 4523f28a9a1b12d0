/*
 * Funnels pointer clicks and submits, each with its own check, into one Click.
 */
#include "engine/ui/widgets/Button.h"

namespace keepward {

void Button::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) Click();
}

void Button::OnSubmit() {
  if (AcceptSubmit()) Click();
}

void Button::Click() {
  onClick.Invoke();
  OnClick.Raise();
}

}  // namespace keepward
