#pragma once

#include <array>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"

namespace keepward {

/// The texture coordinates of a whole picture: (0, 0) is its bottom left corner.
inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// A corner of a quad: where it is, which point of the picture it shows, and its tint.
struct QuadCorner {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};
  Color color{1, 1, 1, 1};
};

/// Bottom left, bottom right, top right, top left. A triangle repeats its last corner.
using Quad = std::array<QuadCorner, 4>;

/// The quad that shows `uv` of a picture in `rect`, placed by `transform`.
Quad MakeQuad(const Rect& rect, const Affine& transform, Color color,
              const Rect& uv = kWholePicture);

/// The smallest rectangle around a quad.
Rect BoundsOf(const Quad& quad);

/// Appends what is left of `quad` when one member of its corners (the position or the texture
/// coordinates) is kept within `limits`.
void CutQuad(const Quad& quad, Vec2 QuadCorner::*member, const Rect& limits,
             std::vector<Quad>& pieces);

/// One side of a line.
struct HalfPlane {
  Vec2 point{0, 0};
  Vec2 inward{0, 0};

  float DepthOf(Vec2 position) const { return glm::dot(position - point, inward); }
};

/// Appends what lies of `quad` on that side, fading out over a width of `softness` around the line.
void CutQuad(const Quad& quad, const HalfPlane& side, float softness, std::vector<Quad>& pieces);

}  // namespace keepward
