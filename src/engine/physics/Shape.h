#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/math/Rect.h"

namespace keepward {

/// A convex area of the world: a point, a segment or a parallelogram, grown by a radius. That one
/// form covers circles, capsules and boxes. Shapes that only touch count as overlapping.
class Shape {
 public:
  static Shape Circle(Vec2 center, float radius);
  static Shape Capsule(Vec2 from, Vec2 to, float radius);
  static Shape Box(Vec2 center, Vec2 size, float degrees = 0);
  /// The box whose sides lie at plus and minus `halfX` and `halfY` from its centre.
  static Shape Parallelogram(Vec2 center, Vec2 halfX, Vec2 halfY);

  Vec2 Center() const { return (low + high) * 0.5f; }
  Rect Bounds() const { return {low - Vec2(radius), high + Vec2(radius)}; }
  Shape Moved(Vec2 offset) const;

  /// The point of the area nearest to `point`: the point itself when it lies inside.
  Vec2 ClosestPoint(Vec2 point) const;
  /// The point of this shape that is nearest to `other`, or at which the two touch.
  Vec2 PointFacing(const Shape& other) const;
  bool Overlaps(const Shape& other) const;
  /// Whether this shape overlaps `other` anywhere on its way through `travel`, both ends included.
  bool OverlapsAlong(Vec2 travel, const Shape& other) const;
  /// The share of `travel` after which this shape first meets `other`; 0 if it does from the start.
  std::optional<float> Cast(Vec2 travel, const Shape& other) const;

 private:
  Shape(std::initializer_list<Vec2> points, float radius);

  std::span<const Vec2> Corners() const { return {corners.data(), cornerCount}; }

  std::array<Vec2, 4> corners{};
  size_t cornerCount;
  float radius;
  Vec2 low;  // The box around the corners, without the radius.
  Vec2 high;
  bool upright = false;  // The corners fill that box, so no general test is needed.
};

}  // namespace keepward
