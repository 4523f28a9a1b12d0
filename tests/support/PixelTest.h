#pragma once

#include "engine/graphics/OffscreenView.h"
#include "support/WorldTest.h"

namespace keepward {

void PrintTo(const Pixel& pixel, std::ostream* out);

/// A picture of the screen, addressed as the screen is: in pixels from the bottom left.
struct Screenshot {
  Bitmap bitmap;

  Pixel At(Vec2 screenPoint) const;
  /// Through the main camera.
  Pixel AtWorld(Vec2 worldPoint) const;
  /// How many pixels are within `tolerance` of 0xRRGGBB on every channel.
  int Count(uint32_t rgb, int tolerance = 3) const;
  /// How many pixels differ by more than `tolerance` from those of a screenshot of the same size.
  int CountDifferent(const Screenshot& other, int tolerance = 3) const;
};

/// Matches a pixel that is within `tolerance` of 0xRRGGBB on every channel.
testing::Matcher<Pixel> IsColor(uint32_t rgb, int tolerance = 3);

/// A world that can be looked at. It needs no display. Set a small `Screen` size for speed.
/// When a test fails, its last screenshot is saved in the build folder.
class PixelTest : public WorldTest {
 protected:
  ~PixelTest() override;

  /// Runs one frame and returns what it showed.
  Screenshot Shoot();
  const DrawStatistics& LastFrame() const { return view.value().LastFrame(); }

 private:
  std::optional<OffscreenView> view;
  Bitmap last;
};

}  // namespace keepward
