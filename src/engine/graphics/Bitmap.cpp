/*
 * Holds pixels row by row in one vector and copies, scales and converts them. Paste and Cropped
 * check their block once and then copy whole rows, while Resized works out the weights for each
 * axis beforehand and combines them for each new pixel.
 */
#include "engine/graphics/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace keepward {
namespace {

/// The source pixels that make one resized pixel along one axis.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

/// Each new pixel averages the source over its own footprint, which is never narrower than one
/// source pixel. That is bilinear filtering when growing and a box filter when shrinking.
std::vector<Taps> TapsFor(int from, int to) {
  const double step = static_cast<double>(from) / to;
  const double reach = std::max(step, 1.0) / 2;
  std::vector<Taps> all;
  for (int i = 0; i < to; ++i) {
    const double centre = (i + 0.5) * step;
    const double low = std::max(centre - reach, 0.0);
    const double high = std::min(centre + reach, static_cast<double>(from));
    Taps& taps = all.emplace_back();
    taps.first = static_cast<int>(low);
    for (int source = taps.first; source < high; ++source) {
      const double covered = std::min<double>(source + 1, high) - std::max<double>(source, low);
      // Dividing by the clipped footprint keeps the sum of the weights at 1, so edges do not
      // darken. From 4 pixels to 2, the first covers 0 to 2 with weights 0.5 and 0.5. From 2 to 4,
      // the second covers 0.25 to 1.25 with weights 0.75 and 0.25.
      taps.weights.push_back(static_cast<float>(covered / (high - low)));
    }
  }
  return all;
}

std::uint8_t ToByte(float value) {
  // Adding a half rounds to the nearest whole number. The cap keeps 255.5 from leaving the range
  // of a byte; there is no lower limit, so the value must not be negative.
  return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f));
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("A bitmap's size cannot be negative");
  // Index(0, height) is width times height, multiplied as size_t so that large sizes do not
  // overflow an int.
  pixels.assign(Index(0, height), fill);
}

void Bitmap::RequireInside(PixelRect block) const {
  if (block.x < 0 || block.y < 0 || block.x + block.width > width ||
      block.y + block.height > height) {
    throw std::out_of_range("The block reaches outside the bitmap");
  }
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  RequireInside({x, y, source.width, source.height});
  // An empty bitmap has no first pixel for At to refer to.
  if (source.IsEmpty()) return;
  for (int row = 0; row < source.height; ++row) {
    std::copy_n(&source.At(0, row), source.width, &At(x, y + row));
  }
}

Bitmap Bitmap::Cropped(PixelRect block) const {
  RequireInside(block);
  Bitmap result(block.width, block.height);
  if (result.IsEmpty()) return result;
  for (int row = 0; row < block.height; ++row) {
    std::copy_n(&At(block.x, block.y + row), block.width, &result.At(0, row));
  }
  return result;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  Bitmap result(newWidth, newHeight);
  if (IsEmpty() || result.IsEmpty()) return result;
  const std::vector<Taps> columns = TapsFor(width, newWidth);
  int y = 0;
  for (const Taps& row : TapsFor(height, newHeight)) {
    int x = 0;
    for (const Taps& column : columns) {
      std::array<float, 4> sum{};
      int sourceY = row.first;
      for (const float rowWeight : row.weights) {
        // Walks along one row. TapsFor clips at the source's edge, so the pointer is not read past
        // the row's end.
        const Pixel* source = &At(column.first, sourceY++);
        for (const float columnWeight : column.weights) {
          const float weight = rowWeight * columnWeight;
          sum[0] += weight * source->r;
          sum[1] += weight * source->g;
          sum[2] += weight * source->b;
          sum[3] += weight * source->a;
          ++source;
        }
      }
      result.At(x++, y) = {ToByte(sum[0]), ToByte(sum[1]), ToByte(sum[2]), ToByte(sum[3])};
    }
    ++y;
  }
  return result;
}

Bitmap Bitmap::Unpremultiplied() const {
  Bitmap result = *this;
  for (Pixel& pixel : result.pixels) {
    // Zero alpha would divide by zero, and full alpha changes nothing.
    if (pixel.a == 0 || pixel.a == 255) continue;
    const float scale = 255.0f / pixel.a;
    // A red of 64 with alpha 128 becomes 127.5, which rounds to 128.
    pixel = {ToByte(pixel.r * scale), ToByte(pixel.g * scale), ToByte(pixel.b * scale), pixel.a};
  }
  return result;
}

void Bitmap::FlipVertically() {
  if (IsEmpty()) return;
  // With an odd height the middle row stays: of 5 rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
  }
}

}  // namespace keepward
