#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Selectable.h"

namespace keepward {

/// A value from 0 at the left to 1 at the right, set by dragging or, whatever the navigation mode,
/// by left and right while it is selected.
class Slider final : public Selectable, public IDragHandler {
 public:
  float Value() const { return value; }
  /// The value is clamped.
  void SetValue(float newValue);

  /// Raised only when the value changed, whether by the player or by code.
  Event<float> OnValueChanged;

  bool IsPressed() const override;
  void OnPointerDown(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }
  void OnDrag(const PointerEvent& event) override;
  void OnMove(MoveDirection direction) override;

 protected:
  void Awake() override { ShowValue(); }
  void CheckContent() const override;

 private:
  void ShowValue();

  float value = 0;
  /// What one key press adds or takes.
  float step = 0.05f;
  /// It travels from the left edge of its parent to the right.
  Ref<UiRect> handle;
  Ref<Image> fill;
  /// From the handle's middle to where it was taken hold of, so that it does not jump.
  float grip = 0;

  DESIGNER_FIELDS(Slider, value, step, handle, fill)
};

}  // namespace keepward
