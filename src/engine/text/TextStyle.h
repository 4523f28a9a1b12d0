#pragma once

#include "engine/content/Fields.h"
#include "engine/math/Color.h"
#include "engine/text/Alignment.h"
#include "engine/text/Typeface.h"

namespace keepward {

/// How a text looks, its colour apart. Lengths are in the units of whatever it is drawn in.
struct TextStyle {
  static constexpr Color kInk = Color::FromRgb(0x2b2233);

  Typeface typeface = Typeface::Body;
  float fontSize = 28;
  /// Above 0, the text shrinks as far as this to fit its box.
  float minFontSize = 0;
  bool bold = false;
  Alignment align = Alignment::Center;
  bool wrap = true;
  float lineSpacing = 1;
  /// The width of a line around the letters.
  float outline = 0;
  /// Where a shadow in the outline's colour falls; (0, 0) for none.
  Vec2 shadow{0};
  Color outlineColor = kInk;

  bool operator==(const TextStyle&) const = default;

  DESIGNER_FIELDS(TextStyle, typeface, fontSize, minFontSize, bold, align, wrap, lineSpacing,
                  outline, shadow, outlineColor)
};

}  // namespace keepward
