/*
 * Flips a stored state on click or submit and updates the checkmark before listeners hear of it.
 */
#include "engine/ui/widgets/Toggle.h"

namespace keepward {

void Toggle::SetOn(bool value) {
  // Setting the current state again raises nothing.
  if (std::exchange(isOn, value) == value) return;
  ShowValue();
  OnValueChanged.Raise(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) SetOn(!isOn);
}

void Toggle::OnSubmit() {
  if (AcceptSubmit()) SetOn(!isOn);
}

void Toggle::ShowValue() {
  if (checkmark) checkmark->SetActive(isOn);
}

}  // namespace keepward
