#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace keepward {

/// What one run of the art baker did.
struct BakeReport {
  int baked = 0;
  int unchanged = 0;
  std::vector<std::string> errors;
};

/// Brings the folder `output` up to date with the SVG files under `source`, on every core. Only
/// drawings whose text changed are rasterised again.
BakeReport BakeArt(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace keepward
