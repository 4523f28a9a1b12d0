#pragma once

#include "engine/math/Rect.h"

namespace keepward {

/// A placement in the plane: where the two axes point, and where the origin lies.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  /// Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// The smallest rectangle around the placed one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = glm::abs(xAxis) * rect.Width() + glm::abs(yAxis) * rect.Height();
    return Rect::FromCenter(Point(rect.Center()), size);
  }

  /// A placement scaled to nothing has no inverse; it then maps everything to the origin.
  Affine Inverse() const {
    const float det = Determinant();
    if (std::abs(det) < 1e-30f) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / det, Vec2(-yAxis.x, xAxis.x) / det};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  /// First `inner`, then this.
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }

  bool operator==(const Affine&) const = default;
};

}  // namespace keepward
