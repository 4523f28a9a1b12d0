#include "FrameClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/scenes/Loader.h"
#include "core/scenes/LoadingScreen.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"

namespace keepward {
namespace {

bool UnderLoadingScreen() { return Loader::IsLoading() || FindOfType<LoadingProgressBar>(); }

double Milliseconds(double seconds) { return seconds * 1000; }

}  // namespace

void FrameClock::Run(World& world, float seconds, const std::function<std::string()>& where) {
  const bool loadingBefore = UnderLoadingScreen();
  const double syncedBefore = Files::SecondsSyncing();
  const auto began = std::chrono::steady_clock::now();
  world.RunFrame(seconds);
  const double took =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  if (loadingBefore || UnderLoadingScreen()) return;

  const double diskWait = Files::SecondsSyncing() - syncedBefore;
  SlowFrame frame{.seconds = took - diskWait, .gameSeconds = Time::Now()};
  if (std::ssize(slowest) == kKept && frame.seconds <= slowest.back().seconds) return;

  frame.where = where();
  if (diskWait > 0)
    frame.where += fmt::format("; {:.1f} ms more for the disk", Milliseconds(diskWait));
  slowest.insert(
      std::ranges::upper_bound(slowest, frame.seconds, std::greater(), &SlowFrame::seconds),
      std::move(frame));
  if (std::ssize(slowest) > kKept) slowest.pop_back();
}

std::string FrameClock::Summary() const {
  std::string text = "slowest frames:";
  for (const SlowFrame& frame : slowest) {
    text += fmt::format("{} {:.1f} ms at {:.1f} s ({})", &frame == slowest.data() ? "" : ",",
                        Milliseconds(frame.seconds), frame.gameSeconds, frame.where);
  }
  return text;
}

}  // namespace keepward
