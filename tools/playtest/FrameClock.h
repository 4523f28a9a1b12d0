#pragma once

#include <functional>
#include <string>
#include <vector>

namespace keepward {

class World;

/// A frame that took long, and what the game was doing then.
struct SlowFrame {
  /// Of the processor: a frame's cost, whatever else the machine runs, and without the disk.
  double seconds = 0;
  /// When it came, in game time.
  double gameSeconds = 0;
  /// The scene, the run's phase, the map and the wave.
  std::string where;
};

/// Times each frame of a play in processor time and keeps the slowest few. The frames under the
/// loading screen are left out, and so is the time spent waiting for the disk to keep a save: a
/// frame is slow for what the game does in it, not for the disk it runs on nor for the other
/// programs that share the machine.
class FrameClock {
 public:
  static constexpr int kKept = 5;
  /// What a frame may take at most: half of a frame at 60 frames a second.
  static constexpr double kBudget = 0.008;

  /// Runs a frame of `seconds`. `where` is asked only of a frame slow enough to be kept.
  void Run(World& world, float seconds, const std::function<std::string()>& where);

  /// The slowest first.
  const std::vector<SlowFrame>& Slowest() const { return slowest; }
  /// The frames that took longer than `kBudget`.
  int OverBudget() const { return overBudget; }
  /// As the playtester prints it: "slowest frames (2 over 8 ms): 9.1 ms at 61.2 s (Run, Level,
  /// map 1, wave 2), 8.3 ms at ...".
  std::string Summary() const;

 private:
  std::vector<SlowFrame> slowest;
  int overBudget = 0;
};

}  // namespace keepward
