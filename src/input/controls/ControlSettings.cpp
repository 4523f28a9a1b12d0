/*
 * Connects the page's buttons to GameInput once, in Awake. A click on a row shows the waiting
 * panel and hands GameInput a callback that hides it again. The panel's active state doubles as
 * the record that a wait is running, and OnDisable relies on it to decide whether there is
 * something to cancel.
 */
#include "input/controls/ControlSettings.h"

#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"

namespace keepward {

void ControlSettings::Awake() {
  Instance = this;
  const std::pair<Ref<Button>, Binding> rows[] = {
      {upButton, Binding::Up},
      {downButton, Binding::Down},
      {leftButton, Binding::Left},
      {rightButton, Binding::Right},
      {skill1Button, Binding::Skill1},
      {skill2Button, Binding::Skill2},
      {swapWeaponButton, Binding::SwapWeapon},
      {pauseButton, Binding::Pause},
      {showBookButton, Binding::ShowBook},
      {centerCameraButton, Binding::CenterCamera},
      {speedTimeButton, Binding::SpeedTime},
      {slowTimeButton, Binding::SlowTime},
      {startWaveButton, Binding::StartWave},
      {acceptButton, Binding::Accept},
      {zoomInButton, Binding::ZoomIn},
      {zoomOutButton, Binding::ZoomOut},
      {constructRightButton, Binding::ConstructRight},
      {constructLeftButton, Binding::ConstructLeft},
      {moveToPosButton, Binding::MoveToPos},
  };
  // Each handler copies its binding, because the table is gone once Awake returns. Rows without a
  // button are skipped.
  for (const auto& [button, binding] : rows) {
    if (button)
      button->OnClick.Subscribe(this, [this, binding = binding] { RebindBinding(binding); });
  }
  for (const Ref<Button>& stick : {moveButton, cursorButton}) {
    if (stick) stick->OnClick.Subscribe(this, &ControlSettings::RebindBindingSticks);
  }
  if (resetToDefaultPreferencesButton) {
    resetToDefaultPreferencesButton->OnClick.Subscribe(this, [] {
      if (GameInput::Instance) GameInput::Instance->ResetToDefaultBindings();
    });
  }
}

// A wait for a gamepad's button still hears the keyboard's cancel, which may close the panel.
void ControlSettings::OnDisable() {
  if (!pressToRebindKeyTransform || !pressToRebindKeyTransform->IsActiveSelf()) return;
  if (GameInput::Instance) GameInput::Instance->CancelRebinding();
  // Hidden here as well, so that the page doesn't open again with a panel that waits for nothing.
  ShowPressToRebindKey(false);
}

void ControlSettings::RebindBinding(Binding binding) {
  const auto input = GameInput::Instance;
  // Leaves before the panel is shown, since without an input no callback would come to hide it.
  if (!input) return;
  // Shown before the request, so that a callback that runs at once still leaves the panel hidden.
  ShowPressToRebindKey(true);
  const Ref<ControlSettings> self = this;
  input->RebindBinding(binding, [self] {
    if (self) self->ShowPressToRebindKey(false);
  });
}

void ControlSettings::ShowPressToRebindKey(bool show) {
  if (pressToRebindKeyTransform) pressToRebindKeyTransform->SetActive(show);
}

void ControlSettings::RebindBindingSticks() {
  if (GameInput::Instance) GameInput::Instance->SwapRebindBindingSticks();
}

}  // namespace keepward
