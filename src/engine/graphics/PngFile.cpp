/*
 * Writes a bitmap through libpng's simplified API, turning failure into an exception.
 */
#include "engine/graphics/PngFile.h"

#include <fmt/format.h>
#include <png.h>

#include <stdexcept>

namespace keepward {

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.Width());
  image.height = static_cast<png_uint_32>(bitmap.Height());
  image.format = PNG_FORMAT_RGBA;
  // PNG stores colour not multiplied by alpha: half-transparent red held as (128, 0, 0, 128) must
  // be written as (255, 0, 0, 128).
  const Bitmap straight = bitmap.Unpremultiplied();
  if (png_image_write_to_file(&image, file.c_str(), 0, straight.Data(), 0, nullptr) == 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), image.message));
  }
}

}  // namespace keepward
