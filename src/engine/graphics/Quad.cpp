/*
 * Builds quads and cuts them against rectangles or a soft-edged line. A cut turns the quad into a
 * polygon, clips that against one edge after another, and splits the rest into quads appended to
 * the caller's list. Nothing is appended when nothing remains.
 */
#include "engine/graphics/Quad.h"

#include <algorithm>

namespace keepward {
namespace {

/// A convex outline. Each of four cuts adds at most one corner to a convex quad; the rest of the
/// room is for twisted ones.
struct Polygon {
  std::array<QuadCorner, 20> corners;
  std::size_t count = 0;
};

// Position, texture coordinates and tint move together, so a cut does not shift the picture.
QuadCorner Between(const QuadCorner& a, const QuadCorner& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

/// Keeps the part of a polygon where `depthOf` is not negative.
Polygon Keep(const Polygon& polygon, const auto& depthOf) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.count; ++i) {
    const QuadCorner& from = polygon.corners[i];
    const QuadCorner& to = polygon.corners[(i + 1) % polygon.count];
    const float fromDepth = depthOf(from);
    const float toDepth = depthOf(to);
    if (fromDepth >= 0) kept.corners[kept.count++] = from;
    // Strictly less than zero: a corner exactly on the edge is already kept and must not be added
    // twice. Depths of 3 and -1 cross at 3 / 4 of the way.
    if (fromDepth * toDepth < 0) {
      kept.corners[kept.count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
    }
  }
  return kept;
}

void AppendAsQuads(const Polygon& polygon, std::vector<Quad>& pieces) {
  const auto& corners = polygon.corners;
  // A fan around corner 0: five corners give (0, 1, 2, 3) and (0, 3, 4, 4), the repeated corner
  // making a triangle. Fewer than three corners give nothing.
  for (std::size_t i = 1; i + 1 < polygon.count; i += 2) {
    pieces.push_back(
        {corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]});
  }
}

}  // namespace

Quad MakeQuad(const Rect& rect, const Affine& transform, Color color, const Rect& uv) {
  const Vec2 low = rect.min;
  const Vec2 high = rect.max;
  const Vec2 uvLow = uv.min;
  const Vec2 uvHigh = uv.max;
  return {{{transform.Point(low), uvLow, color},
           {transform.Point({high.x, low.y}), {uvHigh.x, uvLow.y}, color},
           {transform.Point(high), uvHigh, color},
           {transform.Point({low.x, high.y}), {uvLow.x, uvHigh.y}, color}}};
}

Rect BoundsOf(const Quad& quad) {
  const auto& [a, b, c, d] = quad;
  // A transform may turn or mirror the quad, so no corner can be assumed to be the lowest or
  // leftmost.
  const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
  const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
  return {{left, bottom}, {right, top}};
}

void CutQuad(const Quad& quad, Vec2 QuadCorner::*member, const Rect& limits,
             std::vector<Quad>& pieces) {
  Polygon polygon;
  for (const QuadCorner& corner : quad) polygon.corners[polygon.count++] = corner;
  for (const int axis : {0, 1}) {
    const float low = limits.min[axis];
    const float high = limits.max[axis];
    polygon = Keep(polygon, [&](const QuadCorner& corner) { return (corner.*member)[axis] - low; });
    polygon =
        Keep(polygon, [&](const QuadCorner& corner) { return high - (corner.*member)[axis]; });
  }
  AppendAsQuads(polygon, pieces);
}

void CutQuad(const Quad& quad, const HalfPlane& side, float softness, std::vector<Quad>& pieces) {
  // 0 where the quad has faded out, 1 where it is whole.
  const auto coverOf = [&](const QuadCorner& corner) {
    // With a softness of 2, depths of -1, 0 and 1 give 0, 0.5 and 1. `softness` must not be 0, and
    // it is a true width only if `inward` has length 1.
    return side.DepthOf(corner.position) / softness + 0.5f;
  };
  const auto isWhole = [&](const QuadCorner& corner) { return coverOf(corner) >= 1; };
  if (std::ranges::all_of(quad, isWhole)) return pieces.push_back(quad);

  Polygon polygon;
  for (const QuadCorner& corner : quad) polygon.corners[polygon.count++] = corner;
  // Cover stops rising at 1, which blending between the quad's own corners could not show, so the
  // whole part and the fading rim become separate pieces. For a quad from x = 0 to 4, faded around
  // x = 2 with softness 2, they are 3 to 4 and 1 to 3.
  AppendAsQuads(Keep(polygon, [&](const QuadCorner& corner) { return coverOf(corner) - 1; }),
                pieces);
  Polygon rim =
      Keep(Keep(polygon, coverOf), [&](const QuadCorner& corner) { return 1 - coverOf(corner); });
  for (std::size_t i = 0; i < rim.count; ++i) {
    // Clamped because rounding can put a cut corner slightly outside 0 to 1.
    rim.corners[i].color.a *= Clamp01(coverOf(rim.corners[i]));
  }
  AppendAsQuads(rim, pieces);
}

}  // namespace keepward
