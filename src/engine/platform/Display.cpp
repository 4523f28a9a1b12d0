/*
 * Brings frame limits, sync counts and resolutions into a standard form as they are stored, so
 * that readers need not check them again.
 */
#include "engine/platform/Display.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace keepward {

void Display::SetFrameLimit(int framesPerSecond) {
  frameLimit = framesPerSecond > 0 ? framesPerSecond : kNoFrameLimit;
}

int Display::EffectiveFrameLimit() const {
  // No limit is 0 for the scene but -1 for the player, so a plain minimum would be wrong: of -1
  // and 30 it would give -1, where 30 holds.
  if (sceneFrameLimit <= 0) return frameLimit;
  return frameLimit > 0 ? std::min(frameLimit, sceneFrameLimit) : sceneFrameLimit;
}

void Display::SetVSyncCount(int count) { vSyncCount = std::max(count, 0); }

void Display::SetAvailableResolutions(std::vector<Resolution> offered) {
  std::ranges::sort(offered, std::greater(), [](const Resolution& resolution) {
    return std::tuple(resolution.width, resolution.height, resolution.refreshRate);
  });
  // `unique` only drops equal neighbours, which is why the sort compares all three fields.
  offered.erase(std::unique(offered.begin(), offered.end()), offered.end());
  resolutions = std::move(offered);
}

}  // namespace keepward
