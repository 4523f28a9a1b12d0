/*
 * Describes a box by two opposite corners and derives everything else from them, counting the
 * edges as inside. Nothing puts the corners in order, so a box may come out with `min` above
 * `max`, and such a box contains no point.
 */
#pragma once

#include "engine/math/Math.h"

namespace keepward {

/// An axis-aligned rectangle; y points up.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromCenter(Vec2 center, Vec2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }

  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }
  Rect Expanded(float margin) const { return {min - margin, max + margin}; }
  Rect Union(const Rect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  Rect Intersection(const Rect& other) const {
    // Rectangles that lie apart give an inverted result: x spans 0 to 2 and 5 to 6 yield a width
    // of -3.
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace keepward
