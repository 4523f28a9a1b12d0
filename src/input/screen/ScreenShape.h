#pragma once

#include "engine/math/Rect.h"

namespace keepward {

/// What a fitting to the screen depends on: its size and the part that no notch covers. A
/// component that fits something to the screen remembers the shape it fitted to, and fits again
/// from its authored values when the shape is no longer that.
struct ScreenShape {
  Vec2Int size{0};
  Rect safeArea;

  static ScreenShape Now();
  float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
  bool operator==(const ScreenShape&) const = default;
};

}  // namespace keepward
