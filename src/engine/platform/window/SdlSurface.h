#pragma once

#include "engine/graphics/Bitmap.h"

struct SDL_Surface;

namespace keepward {

/// A copy of a bitmap in the form that SDL takes icons and cursors in.
class SdlSurface {
 public:
  explicit SdlSurface(const Bitmap& picture);
  ~SdlSurface();
  SdlSurface(const SdlSurface&) = delete;
  SdlSurface& operator=(const SdlSurface&) = delete;

  SDL_Surface* Get() const { return surface; }

 private:
  Bitmap pixels;
  SDL_Surface* surface;
};

}  // namespace keepward
