/*
 * Adds up the stick's direction into a screen position and places the picture there, leaving both
 * alone while the stick rests.
 */
#include "input/gamepad/GamepadCursorManager.h"

#include "engine/platform/Screen.h"
#include "input/GameInput.h"

namespace keepward {

void GamepadCursorManager::Start() {
  if (!mainCamera) mainCamera = Camera::Main();
  currentCursorScreenPos = Vec2(Screen::Width() / 2, Screen::Height() / 2);
  if (customCursor) customCursor->GetObject()->SetPosition(currentCursorScreenPos);
}

void GamepadCursorManager::Update() {
  if (!GameInput::Instance) return;
  const Vec2 direction = GameInput::Instance->GetGamepadCursorMovementNormalized();
  if (SquaredLength(direction) < 1e-10f) return;
  // Scaling by the frame's time keeps the speed independent of the frame rate: 1000 pixels a
  // second over 0.016 s is 16 pixels.
  currentCursorScreenPos =
      glm::clamp(currentCursorScreenPos + direction * cursorSpeed * Time::Delta(), Vec2(0),
                 Vec2(Screen::Size()));
  if (customCursor) customCursor->GetObject()->SetPosition(currentCursorScreenPos);
}

}  // namespace keepward
