#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace keepward {

/// One picture of one font of the `FontLibrary`.
struct GlyphId {
  std::uint32_t font = 0;
  std::uint32_t index = 0;

  bool operator==(const GlyphId&) const = default;
};

/// A text broken into lines of glyphs. Lengths are in ems (fractions of the font size), so one
/// shaping serves every font size and every window.
struct ShapedText {
  /// A glyph that leaves ink; spaces and line breaks have none.
  struct Glyph {
    GlyphId id;
    float x = 0;                                                    ///< From the start of its line.
    float y = 0;                                                    ///< Above the baseline.
    float inkLeft = 0, inkBottom = 0, inkWidth = 0, inkHeight = 0;  ///< Around (x, y).
    int line = 0;
    int character = 0;  ///< Counts every character of the text, spaces too, but no tags.
    std::optional<std::uint32_t> rgba;
  };

  float Height(float lineSpacing = 1) const {
    if (lineWidths.empty()) return 0;
    return lineHeight * (1 + lineSpacing * static_cast<float>(lineWidths.size() - 1));
  }

  std::vector<Glyph> glyphs;
  std::vector<float> lineWidths;
  float width = 0;  ///< Of the longest line.
  float lineHeight = 0;
  float baseline = 0;  ///< Below the top of a line.
  int characterCount = 0;
  bool splitsWord = false;  ///< A word was longer than a line and had to be cut.
};

}  // namespace keepward
