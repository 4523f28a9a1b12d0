#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace keepward {

/// How a sprite fills its renderer: at its own size, or over `size` by nine-slicing or repeating.
enum class SpriteDrawMode { Simple, Sliced, Tiled };
BOOST_DESCRIBE_ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

/// Shows one sprite in the world, with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
 public:
  Rect Bounds() const override;
  void Draw(DrawList& list) const override;

  Sprite sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  /// In world units; for the sliced and tiled modes.
  Vec2 size{1};

 private:
  Rect LocalBounds() const;
  Affine Placement() const;

  DESIGNER_FIELDS(SpriteRenderer, sprite, color, flipX, flipY, drawMode, size)
};

}  // namespace keepward
