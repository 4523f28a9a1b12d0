/*
 * Sorts rows by one question, whether a gamepad is the active device, and asks it again whenever
 * GameInput reports a change.
 */
#include "input/controls/ControlsFilterBindingsController.h"

#include "input/GameInput.h"

namespace keepward {

void ControlsFilterBindingsController::Start() {
  if (const auto input = GameInput::Instance) {
    input->OnGameDeviceChanged.Subscribe(this,
                                         &ControlsFilterBindingsController::UpdateKeysAvailable);
    subscribed = true;
  }
  // The event tells only of changes, so the first state is set by hand.
  UpdateKeysAvailable();
}

void ControlsFilterBindingsController::OnDestroy() {
  if (subscribed && GameInput::Instance) GameInput::Instance->OnGameDeviceChanged.Unsubscribe(this);
}

void ControlsFilterBindingsController::UpdateKeysAvailable() {
  // Without a GameInput the keyboard rows are the ones shown.
  const bool pad =
      GameInput::Instance && GameInput::Instance->GetActiveGameDevice() == GameDevice::Gamepad;
  for (const auto& row : _keyBindingsKeyboardOnly)
    if (row) row->SetActive(!pad);
  for (const auto& row : _keyBindingsGamepadOnly)
    if (row) row->SetActive(pad);
}

}  // namespace keepward
