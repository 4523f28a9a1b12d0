#pragma once

#include "core/types/Binding.h"
#include "engine/scene/Component.h"

namespace keepward {

class Button;

/// The controls page of the settings: each row's button waits for a new key for its control, the
/// two stick rows swap the gamepad's sticks, and the reset button gives back the default keys.
/// While a new key is awaited its panel asks for it; leaving the page gives the wait up.
class ControlSettings final : public Component {
 public:
  /// The last one woken.
  static inline Ref<ControlSettings> Instance;

  /// Shows the waiting panel until the player has pressed the new key.
  void RebindBinding(Binding binding);
  void ShowPressToRebindKey(bool show);
  /// Only with a gamepad in use.
  void RebindBindingSticks();

  Ref<Button> upButton;
  Ref<Button> downButton;
  Ref<Button> leftButton;
  Ref<Button> rightButton;
  Ref<Button> skill1Button;
  Ref<Button> skill2Button;
  Ref<Button> swapWeaponButton;
  Ref<Button> pauseButton;
  Ref<Button> showBookButton;
  Ref<Button> centerCameraButton;
  Ref<Button> speedTimeButton;
  Ref<Button> slowTimeButton;
  Ref<Button> startWaveButton;
  Ref<Button> acceptButton;
  Ref<Button> zoomInButton;
  Ref<Button> zoomOutButton;
  Ref<Button> constructRightButton;
  Ref<Button> constructLeftButton;
  Ref<Button> moveButton;
  Ref<Button> cursorButton;
  Ref<Button> moveToPosButton;
  /// The panel that asks for the new key.
  Ref<SceneObject> pressToRebindKeyTransform;
  Ref<Button> resetToDefaultPreferencesButton;

 private:
  void Awake() override;
  void OnDisable() override;

  DESIGNER_FIELDS(ControlSettings, upButton, downButton, leftButton, rightButton, skill1Button,
                  skill2Button, swapWeaponButton, pauseButton, showBookButton, centerCameraButton,
                  speedTimeButton, slowTimeButton, startWaveButton, acceptButton, zoomInButton,
                  zoomOutButton, constructRightButton, constructLeftButton, moveButton,
                  cursorButton, moveToPosButton, pressToRebindKeyTransform,
                  resetToDefaultPreferencesButton)
};

}  // namespace keepward
