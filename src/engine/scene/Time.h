#pragma once

#include <cstdint>

namespace keepward {

/// The clocks of the current world, in seconds. Game time follows the time scale; real time does
/// not.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  /// A longer frame counts as this long, so that a stall does not fast-forward the game.
  static constexpr float kLongestFrame = 0.25f;

  /// Game time of this frame; inside a fixed step, of that step.
  static float Delta() { return clock.delta; }
  static float RealDelta() { return clock.realDelta; }
  /// Game time since the world began.
  static float Now() { return static_cast<float>(clock.now); }
  static float RealNow() { return static_cast<float>(clock.realNow); }
  static int64_t Frame() { return clock.frame; }

  static float Scale() { return clock.scale; }
  /// 0 pauses the game. It takes effect from the next frame or fixed step.
  static void SetScale(float scale) { clock.scale = scale > 0 ? scale : 0; }

 private:
  friend class World;
  friend class RoutineScheduler;

  /// The clocks of the world, as of this frame or fixed step.
  struct Clock {
    double now;
    double realNow;
    double unstepped;
    float delta;
    float realDelta;
    float scale;
    int64_t frame;
  };
  static inline constinit Clock clock{.scale = 1};
};

}  // namespace keepward
