#pragma once

#include "engine/graphics/Bitmap.h"

namespace keepward {

/// Pages of pixels on the graphics card. Even a lone picture is an array of one page, so that the
/// shaders know a single kind of sampler.
class GpuTexture {
 public:
  GpuTexture(int width, int height, int pageCount = 1);
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  unsigned Id() const { return id; }
  int Width() const { return width; }
  int Height() const { return height; }

  void Upload(const Bitmap& pixels, int page, int x, int y) const;
  /// A framebuffer that draws into the first page.
  unsigned Framebuffer();

 private:
  int width;
  int height;
  unsigned id = 0;
  unsigned framebuffer = 0;
};

}  // namespace keepward
