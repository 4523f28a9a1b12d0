#include "FrameClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "core/scenes/Loader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

/// From the loader's start until its screen is gone.
bool UnderLoadingScreen() { return Loader::IsLoading() || Scenes().Find("LoadingScreen"); }

double Milliseconds(double seconds) { return seconds * 1000; }

/// The processor time of this thread: what the frame cost, whatever else the machine was doing,
/// and without the waits for the disk, in which the thread sleeps.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

void FrameClock::Run(World& world, float seconds, const std::function<std::string()>& where) {
  const bool loadingBefore = UnderLoadingScreen();
  const double began = ThreadSeconds();
  world.RunFrame(seconds);
  const double took = ThreadSeconds() - began;
  if (loadingBefore || UnderLoadingScreen()) return;

  SlowFrame frame{.seconds = took, .gameSeconds = Time::Now()};
  if (frame.seconds > kBudget) ++overBudget;
  if (std::ssize(slowest) == kKept && frame.seconds <= slowest.back().seconds) return;

  frame.where = where();
  slowest.insert(
      std::ranges::upper_bound(slowest, frame.seconds, std::greater(), &SlowFrame::seconds),
      std::move(frame));
  if (std::ssize(slowest) > kKept) slowest.pop_back();
}

std::string FrameClock::Summary() const {
  std::string text =
      fmt::format("slowest frames ({} over {:.0f} ms):", overBudget, Milliseconds(kBudget));
  for (const SlowFrame& frame : slowest) {
    text += fmt::format("{} {:.1f} ms at {:.1f} s ({})", &frame == slowest.data() ? "" : ",",
                        Milliseconds(frame.seconds), frame.gameSeconds, frame.where);
  }
  return text;
}

}  // namespace keepward
