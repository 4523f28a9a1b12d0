/*
 * Turns a scroll position into the handle's anchors and a pointer position back into a scroll
 * position, which it only announces: the handle moves when Show is next called.
 */
#include "engine/ui/widgets/Scrollbar.h"

#include "engine/platform/Failure.h"

namespace keepward {

void Scrollbar::Show(float position, float visibleShare) {
  const float shortest = minHandleLength / std::max(GetRect()->Height(), 1.0f);
  // On a bar 240 high the shortest share is 48 / 240 = 0.2; position 0.5 then puts the handle from
  // 0.4 to 0.6.
  const float length = Clamp01(std::max(visibleShare, shortest));
  const float bottom = position * (1 - length);
  handle->SetAnchors({0, bottom}, {1, bottom + length});
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  const float fromMiddle = handle->ScreenToLocal(event.position).y - handle->LocalRect().Center().y;
  // A press beside the handle brings its middle to the pointer.
  grip = std::abs(fromMiddle) <= handle->Height() / 2 ? fromMiddle : 0;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  const Rect bar = GetRect()->LocalRect();
  const float half = handle->Height() / 2;
  const float middle = GetRect()->ScreenToLocal(event.position).y - grip;
  OnDragged.Raise(InverseLerp(bar.min.y + half, bar.max.y - half, middle));
}

void Scrollbar::CheckContent() const {
  if (!handle) throw Failure("a Scrollbar needs a handle");
}

}  // namespace keepward
