#pragma once

#include "engine/devices/Buttons.h"
#include "engine/math/Math.h"

namespace keepward {

/// One finger on the screen. It is seen for a frame as Began, and for a later frame as Ended or
/// Canceled, however brief the tap.
struct Touch {
  int id = 0;  ///< From 1, and never used again.
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};  ///< How far it moved in this frame.

  long long finger = 0;  ///< What the events call it.
  int slot = 0;          ///< The N of its "touchN" controls.

  bool IsPressed() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace keepward
