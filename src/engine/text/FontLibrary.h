#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/ShapedText.h"
#include "engine/text/Typeface.h"

namespace keepward {

/// Everything that decides how a text is shaped.
struct ShapingRequest {
  std::string markup;
  Typeface typeface = Typeface::Body;
  bool bold = false;
  std::optional<float> wrapWidth;  ///< In ems; without it, only line breaks end a line.

  bool operator==(const ShapingRequest&) const = default;
};

/// Everything that decides the pixels of a glyph.
struct GlyphRequest {
  GlyphId id;
  float pixelsPerEm = 0;
  float outlinePixels = 0;  ///< How far the glyph is grown on every side.
  float shiftPixels = 0;    ///< How far right of a pixel's edge it starts.

  bool operator==(const GlyphRequest&) const = default;
};

/// The coverage of a glyph, a byte for each pixel, top row first.
struct GlyphBitmap {
  int left = 0;  ///< Of the first column, right of the glyph's origin.
  int top = 0;   ///< Of the first row, above the baseline.
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

/// The door to Pango and Cairo: shapes texts and paints glyphs, remembering neither.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();

  /// The characters of `text` that none of the game's fonts has, each once, in the order met.
  /// Spaces and other characters that are never drawn are left out.
  static std::vector<char32_t> Uncovered(std::string_view text);

  ShapedText Shape(const ShapingRequest& request);
  GlyphBitmap Paint(const GlyphRequest& request) const;

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts;
};

}  // namespace keepward
