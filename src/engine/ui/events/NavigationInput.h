#pragma once

#include <optional>

#include "engine/ui/events/Notices.h"

namespace keepward {

class Devices;

/// Reads the keys and buttons that work the interface without a pointer. They cannot be rebound,
/// so no binding can lock a player out of the menus.
class NavigationInput {
 public:
  /// A held direction repeats after the delay, then at the interval; seconds of real time.
  static constexpr float kRepeatDelay = 0.45f;
  static constexpr float kRepeatInterval = 0.1f;

  static bool WasSubmitPressed(const Devices& devices);
  static bool WasCancelPressed(const Devices& devices);
  /// The move of this frame, if any. Call it once in every frame.
  std::optional<MoveDirection> NextMove(const Devices& devices);

 private:
  std::optional<MoveDirection> held;
  float untilRepeat = 0;
};

}  // namespace keepward
