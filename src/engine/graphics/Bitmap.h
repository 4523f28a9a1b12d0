#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace keepward {

/// One pixel. Its colour is premultiplied by its alpha unless a function says otherwise.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A block of pixels, counted from the top left corner of a bitmap.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

/// A picture in main memory: premultiplied RGBA bytes, rows from top to bottom.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsEmpty() const { return pixels.empty(); }

  Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
  const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }
  Pixel* Data() { return pixels.data(); }
  const Pixel* Data() const { return pixels.data(); }
  std::size_t ByteCount() const { return pixels.size() * sizeof(Pixel); }

  /// Copies `source` in with its top left corner at (x, y). Throws if it does not fit.
  void Paste(const Bitmap& source, int x, int y);
  /// A copy of a block. Throws if the block reaches outside.
  Bitmap Cropped(PixelRect block) const;
  /// A bilinear resize. When shrinking, the filter widens so that no source pixel is skipped.
  Bitmap Resized(int newWidth, int newHeight) const;
  /// The same picture with straight alpha, as cursors, icons and picture files want it.
  Bitmap Unpremultiplied() const;
  void FlipVertically();

  bool operator==(const Bitmap&) const = default;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
  }
  void RequireInside(PixelRect block) const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace keepward
