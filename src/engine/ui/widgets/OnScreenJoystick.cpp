/*
 * Turns one finger's offset from the middle into axes, which seat the knob and drive the input
 * control, if one is named. The first finger down owns the stick until it is released.
 */
#include "engine/ui/widgets/OnScreenJoystick.h"

#include "engine/devices/Devices.h"

namespace keepward {

void OnScreenJoystick::RecomputeLayout() {
  if (knob) knob->SetAnchoredPosition(axes * Travel());
}

void OnScreenJoystick::OnPointerDown(const PointerEvent& event) {
  if (finger) return;
  // Set before OnDrag, which ignores other fingers.
  finger = event.pointerId;
  OnDrag(event);
  OnPressed.Raise();
}

void OnScreenJoystick::OnPointerUp(const PointerEvent& event) {
  if (finger == event.pointerId) Release();
}

void OnScreenJoystick::OnDrag(const PointerEvent& event) {
  if (finger != event.pointerId) return;
  const Vec2 offset = GetRect()->ScreenToLocal(event.position) - GetRect()->LocalRect().Center();
  // With a travel of 60, an offset of 30 gives 0.5 and one of 120 gives 1. The 1.0f prevents a
  // division by zero.
  SetAxes(offset / std::max({Length(offset), Travel(), 1.0f}));
}

void OnScreenJoystick::OnDisable() {
  UiComponent::OnDisable();
  // Hidden under a finger, it would never hear of the release.
  if (finger) Release();
}

float OnScreenJoystick::Travel() const {
  return reach * std::min(GetRect()->Width(), GetRect()->Height()) / 2;
}

void OnScreenJoystick::SetAxes(Vec2 value) {
  axes = value;
  RecomputeLayout();
  if (!controlPath.empty()) World::Get<Devices>().DriveControl(controlPath, axes);
}

void OnScreenJoystick::Release() {
  finger.reset();
  SetAxes({0, 0});
}

}  // namespace keepward
