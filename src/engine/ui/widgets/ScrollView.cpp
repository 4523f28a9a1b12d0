/*
 * Scrolls content vertically through one offset, which every movement sets by way of SetOffset.
 * Wheel, scrollbar and a revealed selection move it at once and end any flick. A drag moves it
 * too, and leaves its distance for Coast, which LateUpdate runs once a frame to measure the speed
 * and, after release, to spend it.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/platform/Failure.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Layout.h"

namespace keepward {
namespace {

/// Rates per second: how soon the speed is that of the finger, and how soon a flick dies away.
constexpr float kGrip = 20;
constexpr float kFriction = 4;
constexpr float kRestingSpeed = 10;
/// Leaves room for the ring around a revealed control.
constexpr float kRevealMargin = 12;

}  // namespace

float ScrollView::VerticalPosition() const { return 1 - InverseLerp(0, Range(), Offset()); }

void ScrollView::SetVerticalPosition(float position) {
  Layout::Flush();
  velocity = 0;
  // Content 1000 high in a viewport of 400 has a range of 600, so position 0.25 gives offset 450.
  SetOffset((1 - position) * Range());
}

void ScrollView::Reveal(const Ref<UiRect>& item) {
  Layout::Flush();
  const Affine toViewport = Viewport()->GetObject()->WorldTransform().Inverse();
  const Rect wanted = toViewport.Bounds(item->WorldBounds()).Expanded(kRevealMargin);
  // With the viewport from -400 to 0, a wanted span of -460 to -400 shifts the content up by 60,
  // and one of -20 to 40 shifts it by -40.
  const Rect visible = Viewport()->LocalRect();
  // Of something taller than the viewport, the top is shown.
  const float shift =
      std::min(std::max(0.0f, visible.min.y - wanted.min.y), visible.max.y - wanted.max.y);
  velocity = 0;
  SetOffset(Offset() + shift);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging = true;
  velocity = 0;
  // Starting at the press makes the first step include the way covered before the drag began.
  lastDragY = GetRect()->ScreenToLocal(event.pressPosition).y;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float y = GetRect()->ScreenToLocal(event.position).y;
  const float step = y - std::exchange(lastDragY, y);
  draggedThisFrame += step;
  SetOffset(Offset() + step);
}

void ScrollView::OnScroll(const PointerEvent& event) {
  velocity = 0;
  SetOffset(Offset() - event.scroll.y * wheelStep);
}

void ScrollView::Awake() {
  if (scrollbar) scrollbar->OnDragged.Subscribe(this, &ScrollView::SetVerticalPosition);
  World::Get<EventSystem>().OnSelectionChanged.Subscribe(this, &ScrollView::FollowSelection);
}

void ScrollView::OnDisable() {
  UiComponent::OnDisable();
  dragging = false;
  velocity = 0;
}

void ScrollView::CheckContent() const {
  if (!content) throw Failure("a ScrollView needs content");
  // Offset 0 means that both tops are level, which holds only with this pivot and anchor.
  if (content->Pivot().y != 1 || content->AnchorMin().y != 1) {
    throw Failure("a ScrollView's content must be anchored to the top");
  }
}

void ScrollView::LateUpdate() {
  // The content may have grown or shrunk in this frame.
  Layout::Flush();
  // Coasting comes first so that the scrollbar shows this frame's offset.
  Coast(Time::RealDelta());
  if (!scrollbar) return;
  scrollbar->GetObject()->SetActive(Range() > 0);
  if (Range() > 0) scrollbar->Show(VerticalPosition(), Viewport()->Height() / content->Height());
}

void ScrollView::FollowSelection(Ref<SceneObject> selected) {
  if (!IsActiveAndEnabled() || !selected) return;
  if (selected->GetComponentInParent<ScrollView>() != this) return;
  // What the pointer picked must not slide away from under it.
  if (World::Get<EventSystem>().IsHovered(*selected)) return;
  if (const Ref<UiRect> item = selected->GetComponent<UiRect>()) Reveal(item);
}

void ScrollView::Coast(float seconds) {
  const float dragged = std::exchange(draggedThisFrame, 0.0f);
  if (dragging) {
    // A frame of 0.01 s takes the speed a fifth of the way to the finger's. Holding still feeds in
    // zeros, so a pause before release kills the flick.
    if (seconds > 0) velocity = Lerp(velocity, dragged / seconds, kGrip * seconds);
    return;
  }
  // The decay alone would never reach 0, hence the resting speed.
  velocity = std::abs(velocity) < kRestingSpeed ? 0 : velocity * std::exp(-kFriction * seconds);
  // Runs even at speed 0, which pulls the offset back into range after the content has shrunk.
  SetOffset(Offset() + velocity * seconds);
}

void ScrollView::SetOffset(float offset) {
  content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(offset, 0.0f, Range())});
}

}  // namespace keepward
