#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/UiRect.h"

namespace keepward {

/// A plainer cursor for a gamepad: a picture that the cursor stick moves at a steady speed, from
/// the middle of the screen and never off it. The game's own cursor is `VirtualMouseUI`.
class GamepadCursorManager final : public Component {
 public:
  Vec2 CurrentCursorScreenPos() const { return currentCursorScreenPos; }

 private:
  void Start() override;
  void Update() override;

  Ref<UiRect> customCursor;
  /// Pixels a second.
  float cursorSpeed = 1000;
  /// The main camera unless one is given.
  Ref<Camera> mainCamera;
  Vec2 currentCursorScreenPos{0};

  DESIGNER_FIELDS(GamepadCursorManager, customCursor, cursorSpeed, mainCamera)
};

}  // namespace keepward
