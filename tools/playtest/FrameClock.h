#pragma once

#include <functional>
#include <string>
#include <vector>

namespace keepward {

class World;

/// A frame that took long on the clock, and what the game was doing then.
struct SlowFrame {
  /// On the clock, less the wait for the disk.
  double seconds = 0;
  /// When it came, in game time.
  double gameSeconds = 0;
  /// The scene, the run's phase, the map and the wave, and the wait for the disk if there was one.
  std::string where;
};

/// Times each frame of a play on the clock and keeps the slowest few. The frames under the loading
/// screen are left out, and so is the time spent waiting for the disk to keep a save: a frame is
/// slow for what the game does in it, not for the disk it runs on.
class FrameClock {
 public:
  static constexpr int kKept = 5;

  /// Runs a frame of `seconds`. `where` is asked only of a frame slow enough to be kept.
  void Run(World& world, float seconds, const std::function<std::string()>& where);

  /// The slowest first.
  const std::vector<SlowFrame>& Slowest() const { return slowest; }
  /// As the playtester prints it: "slowest frames: 3.1 ms at 61.2 s (Run, Level, map 1, wave 2),
  /// 2.9 ms at ...".
  std::string Summary() const;

 private:
  std::vector<SlowFrame> slowest;
};

}  // namespace keepward
