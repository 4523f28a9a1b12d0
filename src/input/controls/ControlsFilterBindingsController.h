#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace keepward {

/// Shows the rows of the controls page that belong to the device in use: the walking keys with
/// the keyboard and mouse, the two sticks with a gamepad.
class ControlsFilterBindingsController final : public Component {
 public:
  void UpdateKeysAvailable();

  std::vector<Ref<SceneObject>> _keyBindingsKeyboardOnly;
  std::vector<Ref<SceneObject>> _keyBindingsGamepadOnly;

 private:
  void Start() override;
  void OnDestroy() override;

  bool subscribed = false;

  DESIGNER_FIELDS(ControlsFilterBindingsController, _keyBindingsKeyboardOnly,
                  _keyBindingsGamepadOnly)
};

}  // namespace keepward
