/*
 * Wraps an unpremultiplied copy of a bitmap in an SDL surface that borrows its memory, so the
 * pixels must outlive the surface.
 */
#include "engine/platform/window/SdlSurface.h"

#include <SDL.h>

namespace keepward {

SdlSurface::SdlSurface(const Bitmap& picture)
    : pixels(picture.Unpremultiplied()),
      surface(SDL_CreateRGBSurfaceWithFormatFrom(
          pixels.Data(), pixels.Width(), pixels.Height(), 8 * sizeof(Pixel),
          pixels.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32)) {}

SdlSurface::~SdlSurface() { SDL_FreeSurface(surface); }

}  // namespace keepward
