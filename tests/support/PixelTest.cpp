/*
 * Photographs the world through an offscreen view and compares pixels with a tolerance. `Shoot`
 * keeps a copy of its latest picture in `last`, which the destructor writes to a file if the test
 * has failed.
 */
#include "support/PixelTest.h"

#include "app/BuildInfo.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/PngFile.h"

namespace keepward {
namespace {

// Takes the channels from the top byte down: 0xFF8000 becomes 255, 128, 0, fully opaque.
Pixel PixelOf(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255}; }

// Alpha is not compared.
bool AreClose(Pixel a, Pixel b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

MATCHER_P2(IsCloseTo, rgb, tolerance, fmt::format("is within {} of #{:06x}", tolerance, rgb)) {
  return AreClose(arg, PixelOf(rgb), tolerance);
}

}  // namespace

void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

testing::Matcher<Pixel> IsColor(uint32_t rgb, int tolerance) { return IsCloseTo(rgb, tolerance); }

Pixel Screenshot::At(Vec2 screenPoint) const {
  const Vec2Int point = glm::floor(screenPoint);
  // Bitmap rows count from the top and screen points from the bottom: in a picture 100 high, y = 0
  // is row 99.
  return bitmap.Cropped({point.x, bitmap.Height() - 1 - point.y, 1, 1}).At(0, 0);
}

Pixel Screenshot::AtWorld(Vec2 worldPoint) const {
  return At(Camera::Main()->WorldToScreen(worldPoint));
}

int Screenshot::Count(uint32_t rgb, int tolerance) const {
  return std::count_if(bitmap.Data(), bitmap.Data() + ptrdiff_t{bitmap.Width()} * bitmap.Height(),
                       [&](Pixel pixel) { return AreClose(pixel, PixelOf(rgb), tolerance); });
}

int Screenshot::CountDifferent(const Screenshot& other, int tolerance) const {
  int count = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      count += !AreClose(bitmap.At(x, y), other.bitmap.At(x, y), tolerance);
    }
  }
  return count;
}

PixelTest::~PixelTest() {
  if (!HasFailure() || last.IsEmpty()) return;
  std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  // The names of parameterized tests contain '/', which in a path would mean a folder.
  std::ranges::replace(name, '/', '-');
  const auto file = BuildInfo::BinaryDir() / fmt::format("failed-{}.png", name);
  WritePng(last, file);
  fmt::print("The last screenshot is in {}\n", file.string());
}

Screenshot PixelTest::Shoot() {
  // The view is made for the first shot and kept for later ones, so `LastFrame` must not be called
  // before `Shoot`.
  if (!view) view.emplace();
  last = view->CaptureFrame(kFrame);
  return {last};
}

}  // namespace keepward
