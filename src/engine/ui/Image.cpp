/*
 * Draws a sprite over its rectangle, and shows a partial fill by clipping the whole picture to
 * convex pieces, so that the sprite is uncovered and not squeezed as the amount changes.
 */
#include "engine/ui/Image.h"

#include "engine/graphics/DrawList.h"

namespace keepward {
namespace {

using Outline = std::vector<Vec2>;

Outline FilledBand(Rect area, FillMethod method, float amount) {
  // With an amount of 0.25, an area 200 wide hides 150, and filling from the left pulls the right
  // edge in to leave 50.
  const Vec2 hidden = area.Size() * (1 - amount);
  if (method == FillMethod::FromLeft) area.max.x -= hidden.x;
  if (method == FillMethod::FromRight) area.min.x += hidden.x;
  if (method == FillMethod::FromBottom) area.max.y -= hidden.y;
  if (method == FillMethod::FromTop) area.min.y += hidden.y;
  return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
}

/// A wedge of at most half a turn that reaches past the area. Angles run from 12 o'clock.
Outline Wedge(const Rect& area, float fromDegrees, float toDegrees) {
  Outline wedge{area.Center()};
  for (const float share : {0.0f, 0.5f, 1.0f}) {
    const Vec2 direction = Rotated({0, 2}, Lerp(fromDegrees, toDegrees, share));
    // Scaling by the area's size makes an eighth of a turn point at a corner even when the area is
    // not square. The double length keeps the straight edges between the three points clear of the
    // corners: over a quarter turn, a corner lies only halfway to the edge.
    wedge.push_back(area.Center() + direction * area.Size());
  }
  return wedge;
}

/// The filled part of an area, in convex pieces.
std::vector<Outline> FilledPieces(const Rect& area, FillMethod method, float amount) {
  if (method != FillMethod::Clockwise && method != FillMethod::Anticlockwise) {
    return {FilledBand(area, method, amount)};
  }
  const float turn = method == FillMethod::Clockwise ? -360 : 360;
  // A wedge of more than half a turn would not be convex, so it is split: 0.75 clockwise gives 0
  // to -180 and -180 to -270 degrees.
  if (amount <= 0.5f) return {Wedge(area, 0, turn * amount)};
  return {Wedge(area, 0, turn / 2), Wedge(area, turn / 2, turn * amount)};
}

}  // namespace

Rect Image::Area() const {
  const Rect rect = GetRect()->LocalRect();
  if (!preserveAspect || !sprite) return rect;
  const Vec2 scales = rect.Size() / sprite.Size();
  return Rect::FromCenter(rect.Center(), sprite.Size() * std::min(scales.x, scales.y));
}

void Image::Draw(DrawList& list, const Placement& placement) const {
  const Rect area = Area();
  if (area.Width() <= 0 || area.Height() <= 0) return;
  if (fill == FillMethod::None || fillAmount >= 1) return DrawWhole(list, area, placement);
  if (fillAmount <= 0) return;
  for (const Outline& piece : FilledPieces(area, fill, fillAmount)) {
    list.PushClip(piece, placement.transform);
    DrawWhole(list, area, placement);
    list.PopClip();
  }
}

void Image::DrawWhole(DrawList& list, const Rect& area, const Placement& placement) const {
  if (preserveAspect) {
    list.AddRect(sprite, area, placement.transform, placement.color);
  } else {
    list.AddSliced(sprite, area, placement.transform, placement.color, borderScale);
  }
}

SizeRequest Image::Measure(LayoutAxis axis) const {
  const SpriteBorder border = sprite.Border();
  // A sprite with a border asks only for the room of its two rims, since the middle can stretch.
  const float rim = axis == kHorizontal ? border.left + border.right : border.top + border.bottom;
  return {.preferred = rim > 0 ? rim * borderScale : sprite.Size()[axis]};
}

}  // namespace keepward
