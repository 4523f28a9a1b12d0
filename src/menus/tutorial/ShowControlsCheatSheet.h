#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// For a few seconds of game time after a level is set up, the keys of the hero's walking, his
/// skills and his weapon swap, on the device in use. It shows once in the scene.
class ShowControlsCheatSheet final : public Component {
 public:
  float showControlsDelay = 5;
  // Each shows its key in the first text among its children.
  Ref<SceneObject> upButton;
  Ref<SceneObject> downButton;
  Ref<SceneObject> leftButton;
  Ref<SceneObject> rightButton;
  Ref<SceneObject> skill1Button;
  Ref<SceneObject> skill2Button;
  /// The hero has no third or fourth skill key: these stay hidden rather than read "Not Found".
  Ref<SceneObject> skill3Button;
  Ref<SceneObject> skill4Button;
  Ref<SceneObject> swapWeaponButton;

  /// Writes every key's text again, for the device in use.
  void WriteLabels();
  bool IsShown() const;

 private:
  void Start() override;

  void HandleLevelInitialized();
  static Routine HideLater(Ref<ShowControlsCheatSheet> self);

  bool shownOnce = false;

  DESIGNER_FIELDS(ShowControlsCheatSheet, showControlsDelay, upButton, downButton, leftButton,
                  rightButton, skill1Button, skill2Button, skill3Button, skill4Button,
                  swapWeaponButton)
};

}  // namespace keepward
