#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Insets.h"
#include "engine/ui/layout/SizeRequest.h"

namespace keepward {

/// The usual pairs of anchors, each with a pivot to match: nine points of the parent, all of it,
/// three bands across it and three bands down it.
enum class Anchor {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
  Stretch,
  StretchTop,
  StretchMiddle,
  StretchBottom,
  StretchLeft,
  StretchCenter,
  StretchRight,
};
BOOST_DESCRIBE_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
                    BottomRight, Stretch, StretchTop, StretchMiddle, StretchBottom, StretchLeft,
                    StretchCenter, StretchRight)

/// The rectangle of an interface object, tied by two anchors to its parent's. The object's own
/// position is the rectangle's pivot: this component sets it, and follows when other code does.
class UiRect final : public Component {
 public:
  UiRect() = default;
  explicit UiRect(Anchor anchor) : anchor(anchor) {}

  /// The object's rectangle. One that has none is given one that fills its parent.
  static Ref<UiRect> Of(const Ref<SceneObject>& object);

  /// In fractions of the parent's rectangle, from its bottom left corner. Changing them keeps the
  /// anchored position and the size delta.
  Vec2 AnchorMin() const;
  Vec2 AnchorMax() const;
  void SetAnchors(Vec2 min, Vec2 max);
  /// Sets the pivot too.
  void SetAnchor(Anchor preset);
  /// In fractions of this rectangle.
  Vec2 Pivot() const;
  void SetPivot(Vec2 value);

  /// From the point between the anchors that matches the pivot, to the pivot.
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 value);
  /// How much larger the rectangle is than the area between its anchors.
  Vec2 SizeDelta();
  void SetSizeDelta(Vec2 value);
  /// From the lower anchor to the bottom left corner, and from the upper to the top right corner.
  Vec2 OffsetMin() { return AnchoredPosition() - SizeDelta() * Pivot(); }
  Vec2 OffsetMax() { return OffsetMin() + SizeDelta(); }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
  void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }

  /// The rectangle around the pivot, in the object's own units.
  const Rect& LocalRect();
  Vec2 Size() { return LocalRect().Size(); }
  float Width() { return Size().x; }
  float Height() { return Size().y; }
  /// These keep the anchors and the pivot where they are.
  void SetSize(Vec2 value);
  void SetSize(LayoutAxis axis, float value);
  void SetWidth(float value) { SetSize(kHorizontal, value); }
  void SetHeight(float value) { SetSize(kVertical, value); }

  /// Bottom left, top left, top right, bottom right. On an overlay canvas they are screen pixels.
  std::array<Vec2, 4> WorldCorners();
  Rect WorldBounds() { return Owner().WorldTransform().Bounds(LocalRect()); }
  /// These go through the main camera on a world canvas.
  Vec2 ScreenToLocal(Vec2 screenPoint);
  Vec2 LocalToScreen(Vec2 localPoint);
  bool ContainsScreenPoint(Vec2 point) { return LocalRect().Contains(ScreenToLocal(point)); }

  /// For layout groups: puts the rectangle `inset` from its parent's left or top edge.
  void PlaceInParent(LayoutAxis axis, float inset, float length);
  /// The size given by content or code, whatever a layout group made of it; 0 if it stretches.
  float OwnSize(LayoutAxis axis) const;

 protected:
  void Awake() override { Refresh(); }
  void OnEnable() override;
  void OnParentChanged() override;

 private:
  /// A running rectangle is kept up to date by its parent; any other must ask.
  void Refresh();
  void Place(const Rect& parent);
  /// Brings the fields into their plainest form before one of them is set.
  void BeginChange();
  void AdoptObjectPosition();
  Vec2 AnchorSpan() const { return parentRect.Size() * (AnchorMax() - AnchorMin()); }
  Vec2 AnchorPoint() const;
  Vec2 MarginShift() const;

  Anchor anchor = Anchor::Center;
  std::optional<Vec2> anchorMin;  // These three override the preset.
  std::optional<Vec2> anchorMax;
  std::optional<Vec2> pivot;
  Vec2 position{0};
  Vec2 size{0};
  Insets margin;
  /// The local position last given to the object; any other means that code has moved it. It is a
  /// listed field only so that a copy inherits it.
  Vec2 placedAt{0};

  std::array<std::optional<float>, 2> laidOutSize;
  Rect parentRect;
  Rect rect;
  Ref<SceneObject> placedUnder;
  bool placed = false;
  bool following = false;

  DESIGNER_FIELDS(UiRect, anchor, anchorMin, anchorMax, pivot, position, size, margin, placedAt)
};

}  // namespace keepward
