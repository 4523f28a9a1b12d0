#pragma once

#include "engine/ui/UiRect.h"

namespace keepward {

/// The gamepad's cursor on the screen, which the cursor stick moves.
/// TODO: hand the cursor's driver the cursor stick, keep the pointer inside the screen and draw it
/// above everything at one size.
class VirtualMouseUI final : public Component {
 public:
  static inline Ref<VirtualMouseUI> Instance;

  void ShowVirtualMouse() { _virtualMouse->GetObject()->SetActive(true); }
  void HideVirtualMouse() { _virtualMouse->GetObject()->SetActive(false); }
  bool IsVirtualMouseShown() const { return _virtualMouse->GetObject()->IsActiveSelf(); }
  /// Where the cursor's image is, in screen pixels.
  Vec2 GetVirtualMousePosition() const { return _virtualMouse->GetObject()->Position(); }

 private:
  void Awake() override { Instance = this; }
  void CheckContent() const override;

  Ref<UiRect> _virtualMouse;

  DESIGNER_FIELDS(VirtualMouseUI, _virtualMouse)
};

}  // namespace keepward
