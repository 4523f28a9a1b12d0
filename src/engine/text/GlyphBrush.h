#pragma once

#include <array>

#include "engine/graphics/DrawList.h"
#include "engine/text/GlyphAtlas.h"

namespace keepward {

/// Turns the glyphs of one text into quads, from pictures painted at the size they will be seen.
class GlyphBrush {
 public:
  GlyphBrush(DrawList& list, const Affine& transform, float fontSize, bool sharp);

  /// Draws `glyph` with its ink between `corners`, grown by `outline` and moved by `offset`.
  void Draw(const ShapedText::Glyph& glyph, const std::array<Vec2, 4>& corners, float outline,
            Vec2 offset, Color color) const;

 private:
  void DrawOnPixels(GlyphRequest request, Vec2 origin, Color color) const;

  DrawList& list;
  GlyphAtlas& atlas;
  Affine transform;
  float fontSize;
  bool sharp;
  float pixelsPerEm;
};

}  // namespace keepward
