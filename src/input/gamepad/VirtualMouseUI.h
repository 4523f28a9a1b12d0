#pragma once

#include "engine/ui/UiRect.h"

namespace keepward {

class CustomVirtualMouseInput;

/// The gamepad's cursor on the screen. It hands its driver, on the same object, the cursor stick
/// (again whenever the sticks are swapped), keeps the pointer off the screen's outer edge, and
/// draws the cursor above the rest at one size whatever the canvas's scale. Whether it shows is
/// for `CursorVisibilityMaster` to say. On a touch screen it switches itself off.
class VirtualMouseUI final : public Component {
 public:
  static inline Ref<VirtualMouseUI> Instance;
  /// The share of the screen's width and height that the pointer keeps away from each edge.
  static constexpr float kEdgeMargin = 0.02f;

  void ShowVirtualMouse() { _virtualMouse->GetObject()->SetActive(true); }
  void HideVirtualMouse() { _virtualMouse->GetObject()->SetActive(false); }
  bool IsVirtualMouseShown() const { return _virtualMouse->GetObject()->IsActiveSelf(); }
  /// Where the cursor's image is, in screen pixels.
  Vec2 GetVirtualMousePosition() const { return _virtualMouse->GetObject()->Position(); }
  /// Puts the cursor in the middle of the screen, on a whole pixel.
  void ResetVirtualMouseToCenter();
  /// Gives the driver the cursor stick, and a fresh mouse at the end of the frame.
  void ResetVirtualMouse();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void CheckContent() const override;

  void KeepPixelSize();
  Routine EnableDriverAtEndOfFrame();

  Ref<UiRect> _virtualMouse;
  /// The canvas that the cursor is drawn on, whose scale it undoes.
  Ref<UiRect> _canvasRectTransform;
  Ref<CustomVirtualMouseInput> _virtualMouseInput;

  DESIGNER_FIELDS(VirtualMouseUI, _virtualMouse, _canvasRectTransform)
};

}  // namespace keepward
