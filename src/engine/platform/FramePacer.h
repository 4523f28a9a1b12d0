#pragma once

namespace keepward {

/// Decides when the next frame may begin and how much time it stands for. It reads no clock
/// itself: all times are seconds handed in by the application loop.
class FramePacer {
 public:
  /// What holds the frame rate down at the moment.
  struct Limits {
    int frameLimit = -1;  ///< The player's limit; -1 for none.
    int vSyncCount = 1;
    int refreshRate = 60;
    bool hidden = false;  ///< Minimised: nothing is drawn, so nothing waits for the display.
  };

  /// Even "no limit" leaves the processor some rest.
  static constexpr int kFastestRate = 500;
  static constexpr int kHiddenRate = 20;

  /// Starts a frame and gives the time it stands for. Frames that keep to the expected beat all
  /// get exactly that beat, since the display shows them evenly however the clock jitters.
  float BeginFrame(double now, const Limits& limits);
  /// How long to sleep, once the frame is shown, before the next may begin.
  double TimeToRest(double now) const;

 private:
  double lastStart = -1;
  double nextStart = 0;
  double unspent = 0;  ///< Real time not yet given to the game; negative when it is ahead.
};

}  // namespace keepward
