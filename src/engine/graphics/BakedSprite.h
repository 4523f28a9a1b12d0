#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace keepward {

/// What the baker tells the game about one sprite: a line of a baked folder's index. Lengths are
/// in SVG units, with y up.
struct BakedSprite {
  /// One picture of the mipmap chain, and where its compressed pixels lie in `file`.
  struct Level {
    int width = 0;
    int height = 0;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
  };

  static constexpr std::string_view kIndexFile = "sprites.index";

  std::string name;
  std::string file;  ///< Relative to the baked folder.
  float width = 0;
  float height = 0;
  float pivotX = 0;  ///< From the bottom left corner.
  float pivotY = 0;
  float sheetX = 0;  ///< From the sheet's pivot to this part's.
  float sheetY = 0;
  float borderLeft = 0;
  float borderTop = 0;
  float borderRight = 0;
  float borderBottom = 0;
  std::vector<Level> levels;  ///< Finest first, each half the size of the one before.

  std::string ToLine() const;
  /// Throws if the line is damaged.
  static BakedSprite FromLine(const std::string& line);
  /// Reads no more of a line than the sprite's name.
  static std::string_view NameInLine(std::string_view line);

  /// Compresses `pixels` onto the end of `contents`, the bytes of `file`, as the next level.
  void AddLevel(const Bitmap& pixels, std::string& contents);
  /// Throws if the file is missing or damaged.
  Bitmap ReadLevel(const std::filesystem::path& folder, std::size_t level) const;
};

}  // namespace keepward
