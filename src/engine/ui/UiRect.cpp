/*
 * Computes an interface object's rectangle from its parent's, using anchors, pivot, position and
 * size. A setter first calls BeginChange, then stores its value and lets Place move the object,
 * resize the rectangle and pass a change on to the children. Readers that need a current result
 * call Refresh, which asks the parent's rectangle first and so climbs the hierarchy. Anchor points
 * are computed from the stored `parentRect`, so it must be up to date before positions are
 * converted.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace keepward {
namespace {

Rect AnchorsOf(Anchor preset) {
  const int index = static_cast<int>(preset);
  if (preset < Anchor::Stretch) {
    // Row by row from the top left: TopLeft is 0 and gives (0, 1), BottomRight is 8 and gives (1,
    // 0). The enum's order must stay as it is.
    const Vec2 point = Vec2(index % 3, 2 - index / 3) * 0.5f;
    return {point, point};
  }
  if (preset == Anchor::Stretch) return {{0, 0}, {1, 1}};
  if (preset < Anchor::StretchLeft) {
    // StretchTop lies two before StretchBottom, so y is 1; StretchMiddle gives 0.5.
    const float y = static_cast<float>(static_cast<int>(Anchor::StretchBottom) - index) / 2;
    return {{0, y}, {1, y}};
  }
  const float x = static_cast<float>(index - static_cast<int>(Anchor::StretchLeft)) / 2;
  return {{x, 0}, {x, 1}};
}

bool IsInInterface(const SceneObject& object) {
  return object.GetComponentInParent<UiRect>() || object.GetComponentInParent<Canvas>();
}

}  // namespace

Ref<UiRect> UiRect::Of(const Ref<SceneObject>& object) {
  if (Ref<UiRect> existing = object->GetComponent<UiRect>()) return existing;
  return object->AddComponent<UiRect>(Anchor::Stretch);
}

Vec2 UiRect::AnchorMin() const { return anchorMin.value_or(AnchorsOf(anchor).min); }
Vec2 UiRect::AnchorMax() const { return anchorMax.value_or(AnchorsOf(anchor).max); }
Vec2 UiRect::Pivot() const { return pivot.value_or(AnchorsOf(anchor).Center()); }

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  BeginChange();
  anchorMin = min;
  anchorMax = max;
  Place(parentRect);
}

void UiRect::SetAnchor(Anchor preset) {
  BeginChange();
  anchor = preset;
  anchorMin = anchorMax = pivot = std::nullopt;
  Place(parentRect);
}

void UiRect::SetPivot(Vec2 value) {
  BeginChange();
  pivot = value;
  Place(parentRect);
}

Vec2 UiRect::AnchoredPosition() {
  Refresh();
  // Of() may add a rectangle to a parent that has none but lies within the interface.
  AdoptObjectPosition();
  return position + MarginShift();
}

void UiRect::SetAnchoredPosition(Vec2 value) {
  BeginChange();
  position = value;
  Place(parentRect);
}

Vec2 UiRect::SizeDelta() {
  Refresh();
  Vec2 delta = size - margin.Total();
  // On an axis that a layout group has sized, the delta is worked out from that length, not from
  // `size`.
  for (const LayoutAxis axis : kLayoutAxes) {
    if (laidOutSize[axis]) delta[axis] = *laidOutSize[axis] - AnchorSpan()[axis];
  }
  return delta;
}

void UiRect::SetSizeDelta(Vec2 value) {
  BeginChange();
  if (size == value) return;
  size = value;
  laidOutSize = {};
  Place(parentRect);
  Layout::MarkDirty(Owner());
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Offsets of 10 and -30 with a pivot of 0.5 give a size delta of -40 and a position of 10 - 20 =
  // -10.
  SetAnchoredPosition(min + (max - min) * Pivot());
}

const Rect& UiRect::LocalRect() {
  Refresh();
  return rect;
}

void UiRect::SetSize(Vec2 value) {
  for (const LayoutAxis axis : kLayoutAxes) SetSize(axis, value[axis]);
}

void UiRect::SetSize(LayoutAxis axis, float value) {
  BeginChange();
  const float delta = value - AnchorSpan()[axis];
  // Asking for the size it already has leaves a group's length in force and starts no new layout.
  if (size[axis] == delta) return;
  size[axis] = delta;
  laidOutSize[axis].reset();
  Place(parentRect);
  Layout::MarkDirty(Owner());
}

std::array<Vec2, 4> UiRect::WorldCorners() {
  // This comes before the world transform is read, because refreshing can move the object.
  const Rect local = LocalRect();
  const Affine& world = Owner().WorldTransform();
  return {world.Point(local.min), world.Point({local.min.x, local.max.y}), world.Point(local.max),
          world.Point({local.max.x, local.min.y})};
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) {
  Refresh();
  const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
  const Vec2 world = canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint;
  return Owner().WorldTransform().Inverse().Point(world);
}

Vec2 UiRect::LocalToScreen(Vec2 localPoint) {
  Refresh();
  const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
  const Vec2 world = Owner().WorldTransform().Point(localPoint);
  return canvas ? canvas->WorldToScreen(world) : world;
}

void UiRect::PlaceInParent(LayoutAxis axis, float inset, float length) {
  BeginChange();
  // Vertical insets count down from the top while y points up. In a parent from -50 to 50, an
  // inset of 10 and a length of 20 give a low edge of 20.
  const float low =
      axis == kHorizontal ? parentRect.min.x + inset : parentRect.max.y - inset - length;
  // `size` is left alone, so OwnSize can still tell the group what the object itself wants.
  laidOutSize[axis] = length;
  position[axis] = low + length * Pivot()[axis] - AnchorPoint()[axis];
  Place(parentRect);
}

float UiRect::OwnSize(LayoutAxis axis) const {
  if (AnchorMin()[axis] != AnchorMax()[axis]) return 0;
  return std::max(0.0f, size[axis] - margin.Total()[axis]);
}

void UiRect::OnEnable() {
  following = false;
  Refresh();
}

void UiRect::OnParentChanged() {
  following = false;
  Refresh();
}

void UiRect::Refresh() {
  if (following && IsActiveAndEnabled()) return;
  const Ref<SceneObject> parent = Owner().Parent();
  const Rect outerRect = parent && IsInInterface(*parent) ? Of(parent)->LocalRect() : Rect{};
  // Set before Place runs, so that neither the object's position nor a group's placement is
  // converted from the old parent's rectangle.
  if (!placed || placedUnder != parent) {
    // A position given by code is meant in the new parent's terms.
    parentRect = outerRect;
    placedUnder = parent;
    laidOutSize = {};
  }
  following = true;
  Place(outerRect);
}

void UiRect::Place(const Rect& parent) {
  // Must happen while `parentRect` is still the one that the position was stored against.
  AdoptObjectPosition();
  const bool parentResized = parentRect.Size() != parent.Size();
  // What a layout group has placed keeps its distance from the parent's top left corner.
  const auto cornerToAnchor = [this] {
    return AnchorPoint() - Vec2(parentRect.min.x, parentRect.max.y);
  };
  const Vec2 before = cornerToAnchor();
  parentRect = parent;
  for (const LayoutAxis axis : kLayoutAxes) {
    // If a centred parent grows from 100 to 200 wide, its left edge moves from -50 to -100. A
    // centre anchor is then 100 instead of 50 from it, so the position drops by 50.
    if (laidOutSize[axis]) position[axis] += (before - cornerToAnchor())[axis];
  }
  placedAt = AnchorPoint() + position + MarginShift();
  Owner().SetLocalPosition(placedAt);

  Vec2 newSize = glm::max(AnchorSpan() + size - margin.Total(), 0.0f);
  for (const LayoutAxis axis : kLayoutAxes)
    newSize[axis] = laidOutSize[axis].value_or(newSize[axis]);
  // The pivot is the origin: 200 wide with a pivot of 0.5 runs from -100 to 100.
  const Rect newRect{-newSize * Pivot(), newSize * (1.0f - Pivot())};
  const bool changed = !std::exchange(placed, true) || newRect != rect;
  rect = newRect;
  if (changed || parentResized) Layout::MarkDirty(Owner());
  // Children depend on this rectangle alone; if the object has merely moved, they stay right.
  if (!changed) return;

  for (int i = 0; i < Owner().ChildCount(); ++i) {
    const Ref<UiRect> child = Owner().Child(i)->GetComponent<UiRect>();
    if (child && child->placedUnder == GetObject()) child->Place(rect);
  }
}

// Folds the margin into position and size without moving the rectangle. The position goes first,
// since its shift is computed from the margin that the next line clears.
void UiRect::BeginChange() {
  Refresh();
  AdoptObjectPosition();
  position += MarginShift();
  size -= std::exchange(margin, {}).Total();
}

void UiRect::AdoptObjectPosition() {
  if (Owner().LocalPosition() == placedAt) return;
  placedAt = Owner().LocalPosition();
  // The reverse of the sum in Place, so a move made by other code survives the next placement.
  position = placedAt - AnchorPoint() - MarginShift();
}

Vec2 UiRect::AnchorPoint() const {
  // Anchors at 0.2 and 0.6 with a pivot of 0.5 meet at 0.4 of the parent.
  return parentRect.min + parentRect.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot());
}

Vec2 UiRect::MarginShift() const {
  return Vec2(margin.left, margin.bottom) - margin.Total() * Pivot();
}

}  // namespace keepward
