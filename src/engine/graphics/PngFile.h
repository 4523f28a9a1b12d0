#pragma once

#include <filesystem>

#include "engine/graphics/Bitmap.h"

namespace keepward {

/// Saves a picture as a PNG file. Throws if it cannot.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace keepward
