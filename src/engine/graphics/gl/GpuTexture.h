#pragma once

#include "engine/graphics/Bitmap.h"

namespace keepward {

/// A plain two-dimensional texture on the graphics card. Every picture is one, so that the shaders
/// know a single kind of sampler; an array of textures would be simpler to fill, but a software
/// rasteriser samples one at half the speed.
class GpuTexture {
 public:
  GpuTexture(int width, int height);
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  /// The largest width or height that the graphics card takes.
  static int MaximumSize();

  unsigned Id() const { return id; }
  int Width() const { return width; }
  int Height() const { return height; }

  void Upload(const Bitmap& pixels, int x, int y) const;
  /// A framebuffer that draws into it.
  unsigned Framebuffer();

 private:
  int width;
  int height;
  unsigned id = 0;
  unsigned framebuffer = 0;
};

}  // namespace keepward
