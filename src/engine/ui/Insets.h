#pragma once

#include "engine/math/Rect.h"

namespace keepward {

struct ContentNode;
class ContentReader;

/// Room left inside the four edges of a rectangle. In content: one number for all edges,
/// `[sides, ends]` or `[left, top, right, bottom]`.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static Insets FromContent(const ContentNode& node, const ContentReader& reader);

  /// Left plus right, and top plus bottom.
  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const {
    return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
  }

  bool operator==(const Insets&) const = default;
};

}  // namespace keepward
