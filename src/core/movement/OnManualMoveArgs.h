#pragma once

#include "engine/math/Math.h"

namespace keepward {

/// A step of a walk that is not along a path: the player's direct movement, or the scripted walk
/// between two maps.
struct OnManualMoveArgs {
  /// Of unit length, or zero once the walk stops.
  Vec2 target{0};
};

}  // namespace keepward
