#pragma once

#include <string>

#include "engine/ui/UiComponent.h"
#include "engine/ui/events/Notices.h"

namespace keepward {

/// A stick worked by one finger, which pushes it from the middle of its rectangle.
class OnScreenJoystick final : public UiComponent,
                               public IPointerDownHandler,
                               public IPointerUpHandler,
                               public IDragHandler {
 public:
  /// Whether a finger is on it, even at the very middle.
  bool HasInput() const { return finger.has_value(); }
  /// At most 1 long, and zero when it is let go.
  Vec2 Axes() const { return axes; }
  float Horizontal() const { return axes.x; }
  float Vertical() const { return axes.y; }

  /// Seats the knob again after the rectangle changed.
  void RecomputeLayout();

  /// A finger came down on it. The axes are already set.
  Event<> OnPressed;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  float Travel() const;
  void SetAxes(Vec2 value);
  void Release();

  /// Optional; a child anchored to the middle.
  Ref<UiRect> knob;
  /// How far out a full push is, as a share of the radius.
  float reach = 0.6f;
  /// The control that it stands in for in the input actions, such as "<Joystick>/stick", if any.
  std::string controlPath;

  std::optional<int> finger;
  Vec2 axes{0};

  DESIGNER_FIELDS(OnScreenJoystick, knob, reach, controlPath)
};

}  // namespace keepward
