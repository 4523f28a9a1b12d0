/*
 * Keeps a value between 0 and 1 and shows it by the handle's anchors and an optional fill.
 * Dragging and the left and right keys both go through SetValue, which alone redraws and notifies.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/platform/Failure.h"
#include "engine/ui/events/EventSystem.h"

namespace keepward {

void Slider::SetValue(float newValue) {
  // NaN fails the comparison as well and becomes 0.
  newValue = newValue > 0 ? std::min(newValue, 1.0f) : 0;
  // The new value is stored before the event, so a listener that sets the same value again ends
  // here.
  if (std::exchange(value, newValue) == newValue) return;
  ShowValue();
  OnValueChanged.Raise(newValue);
}

// Unlike the base class it does not ask for hovering, so the slider still looks pressed when a
// drag strays off it.
bool Slider::IsPressed() const { return World::Get<EventSystem>().IsPressed(Owner()); }

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  const bool onHandle = handle->ContainsScreenPoint(event.position);
  grip = onHandle ? handle->ScreenToLocal(event.position).x : 0;
  if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsUsable()) return;
  const Ref<UiRect> track = UiRect::Of(handle->GetObject()->Parent());
  const Rect span = track->LocalRect();
  SetValue(InverseLerp(span.min.x, span.max.x, track->ScreenToLocal(event.position).x - grip));
}

// With a step of 0.05, right takes 0.52 to round(10.4) + 1 = 11 steps, or 0.55.
void Slider::OnMove(MoveDirection direction) {
  if (direction == MoveDirection::Up || direction == MoveDirection::Down) {
    Selectable::OnMove(direction);
  } else if (IsUsable()) {
    // Landing on whole steps keeps rounding errors from stopping it just short of an end.
    SetValue((std::round(value / step) + (direction == MoveDirection::Right ? 1 : -1)) * step);
  }
}

void Slider::CheckContent() const {
  if (!handle) throw Failure("a Slider needs a handle");
  if (step <= 0) throw Failure("a Slider's step must be above 0");
  if (value != Clamp01(value)) throw Failure("a Slider's value lies between 0 and 1");
}

void Slider::ShowValue() {
  handle->SetAnchors({value, handle->AnchorMin().y}, {value, handle->AnchorMax().y});
  if (fill) fill->SetFillAmount(value);
}

}  // namespace keepward
