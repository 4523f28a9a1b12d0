#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace keepward {
namespace {

/// With vertical sync the display sets the pace, and the pacer only steps in if the driver turns
/// out not to wait. It allows slightly more frames than the display does, so the two never fight.
constexpr double kSyncHeadroom = 0.97;
/// The share of a beat by which a frame may be early or late and still count as on the beat.
constexpr double kJitter = 0.3;
/// The share of the unspent time handed back in each frame, which keeps game time true.
constexpr double kCatchUp = 0.05;

/// How long a frame should take, and the least it may.
struct Beat {
  double expected;
  double shortest;
};

Beat BeatOf(const FramePacer::Limits& limits) {
  if (limits.hidden) return {1.0 / FramePacer::kHiddenRate, 1.0 / FramePacer::kHiddenRate};
  const double limited =
      1.0 / (limits.frameLimit > 0 ? limits.frameLimit : FramePacer::kFastestRate);
  const double synced = static_cast<double>(limits.vSyncCount) / std::max(limits.refreshRate, 1);
  if (synced >= limited) return {synced, synced * kSyncHeadroom};
  return {limited, limited};
}

}  // namespace

float FramePacer::BeginFrame(double now, const Limits& limits) {
  const Beat beat = BeatOf(limits);
  const double elapsed = lastStart < 0 ? beat.expected : now - lastStart;
  lastStart = now;

  // Counting from when the frame was due absorbs oversleeping; a real stall starts a new count.
  const bool onSchedule = std::abs(now - nextStart) < beat.shortest * kJitter;
  nextStart = (onSchedule ? nextStart : now) + beat.shortest;

  if (std::abs(elapsed - beat.expected) > beat.expected * kJitter) {
    return static_cast<float>(elapsed);
  }
  const double delta = beat.expected + unspent * kCatchUp;
  unspent += elapsed - delta;
  return static_cast<float>(delta);
}

double FramePacer::TimeToRest(double now) const { return std::max(0.0, nextStart - now); }

}  // namespace keepward
