#pragma once

#include "engine/math/Rect.h"

namespace keepward {

/// The surface that the game is drawn on, in pixels from the bottom left. It has a size even
/// without a window: 1920 x 1080 at first.
class Screen {
 public:
  static Vec2Int Size();
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  /// The area that no notch or rounded corner covers.
  static Rect SafeArea();

  /// Called by whoever owns the surface. The safe area becomes all of it.
  static void SetSize(Vec2Int size);
  static void SetSafeArea(const Rect& area);
};

}  // namespace keepward
