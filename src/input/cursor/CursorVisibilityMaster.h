#pragma once

#include "engine/platform/HardwareCursor.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Decides whether the mouse's pointer or the gamepad's cursor is the one in use, shows it, hides
/// the other, and keeps the mouse in the window as fits; and says where in the world the pointer
/// is. Walking a menu with keys or buttons hides both until one of them moves again.
class CursorVisibilityMaster final : public Component {
 public:
  static inline Ref<CursorVisibilityMaster> Instance;

  /// The pointer's place in the world: the mouse, a finger, or the gamepad's cursor.
  Vec2 GetCursorPosition() const;
  /// Whether the mouse, rather than the gamepad's cursor, is the pointer.
  bool IsCursorPosMouse() const { return _cursorPosIsMouse; }

  /// Confined if the player keeps the mouse in the window; otherwise free while it shows, and
  /// held still while it is hidden over a panel.
  static CursorLockMode GetRightLockCursor(bool shown);

 private:
  void Awake() override { Instance = this; }
  void Start() override;

  void ShowCursorMouse();
  void HideCursorMouse();
  void UpdateVisibility();
  void HandleMouseMoved() { ShowCursorMouse(); }
  void HandleVirtualMouseMoved();
  void HandleNavigation();
  void HandleUIStateChanged();

  bool _cursorPosIsMouse = true;
};

}  // namespace keepward
