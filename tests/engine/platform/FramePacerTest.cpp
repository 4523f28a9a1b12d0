/*
 * Drives FramePacer with a made-up clock, so no test really sleeps: BeginFrame takes the current
 * time and returns the frame's game time, and TimeToRest says how long to wait.
 */
#include <gmock/gmock.h>

#include "engine/platform/FramePacer.h"

namespace keepward {
namespace {

TEST(FramePacerTest, HoldsTheRateEvenWhenTheDisplayNeverWaits) {
  const std::pair<FramePacer::Limits, double> cases[] = {
      {{.frameLimit = 30}, 30},
      {{.frameLimit = 120, .vSyncCount = 0}, 120},
      {{.frameLimit = 120, .refreshRate = 60}, 62},
      {{.vSyncCount = 2, .refreshRate = 144}, 74},
      {{.vSyncCount = 0}, FramePacer::kFastestRate},
      {{.vSyncCount = 0, .hidden = true}, FramePacer::kHiddenRate},
  };
  for (const auto& [limits, rate] : cases) {
    FramePacer pacer;
    double now = 100;
    double gameTime = 0;
    for (int frame = 0; frame < 10 * rate; ++frame) {
      gameTime += pacer.BeginFrame(now, limits);
      now += 0.001;                           // The frame's work.
      // Uncorrected, the overshoot would add 1200 * 0.0003 = 0.36 seconds at 120 frames per
      // second, well beyond the tolerance.
      now += pacer.TimeToRest(now) + 0.0003;  // Sleep always overshoots.
    }
    EXPECT_NEAR(now - 100, 10, 0.1) << rate;
    EXPECT_NEAR(gameTime, now - 100, 0.05) << rate;
  }
}

TEST(FramePacerTest, EvensOutJitterButReportsAStallAndDoesNotRushAfterIt) {
  FramePacer pacer;
  const FramePacer::Limits limits;
  double now = 0;
  for (int frame = 0; frame < 100; ++frame) {
    // Odd frames come 3 ms late, so the raw gaps alternate between about 19.7 and 13.7 ms.
    now = frame / 60.0 + (frame % 2) * 0.003;
    EXPECT_NEAR(pacer.BeginFrame(now, limits), 1 / 60.0, 0.0003);
  }
  EXPECT_NEAR(pacer.BeginFrame(now + 0.2, limits), 0.2, 1e-6);
  EXPECT_GT(pacer.TimeToRest(now + 0.2), 0.015);
}

}  // namespace
}  // namespace keepward
