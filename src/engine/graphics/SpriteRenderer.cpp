/*
 * Places a sprite by its object's transform and hands it to the DrawList in the way that drawMode
 * asks for. Bounds and Draw share Placement, so culling sees the same flips as drawing.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/DrawList.h"

namespace keepward {

Rect SpriteRenderer::LocalBounds() const {
  // An empty sprite must leave here, as its size of zero would be a divisor below.
  if (!sprite || drawMode == SpriteDrawMode::Simple) return sprite.Bounds();
  // The pivot keeps its relative place: with a size of (4, 2) and a pivot in the sprite's middle,
  // the corner is (-2, -1).
  const Vec2 corner = -size * sprite.Pivot() / sprite.Size();
  return {corner, corner + size};
}

Affine SpriteRenderer::Placement() const {
  Affine placement = Owner().WorldTransform();
  // The pivot is the local origin, so turning an axis round mirrors the sprite about its pivot.
  if (flipX) placement.xAxis = -placement.xAxis;
  if (flipY) placement.yAxis = -placement.yAxis;
  return placement;
}

Rect SpriteRenderer::Bounds() const { return Placement().Bounds(LocalBounds()); }

void SpriteRenderer::Draw(DrawList& list) const {
  if (!sprite) return;
  constexpr float kUnitLength = 1 / kSvgUnitsPerWorldUnit;
  switch (drawMode) {
    case SpriteDrawMode::Simple:
      return list.AddSprite(sprite, Placement(), color);
    case SpriteDrawMode::Sliced:
      return list.AddSliced(sprite, LocalBounds(), Placement(), color, kUnitLength);
    case SpriteDrawMode::Tiled:
      return list.AddTiled(sprite, LocalBounds(), Placement(), color, kUnitLength);
  }
}

}  // namespace keepward
