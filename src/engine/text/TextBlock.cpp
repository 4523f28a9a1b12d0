/*
 * Lays a text out in a box and draws it, doing the work only when a result is asked for. Setters
 * clear the shapings they outdate, and a null shaping is the sign that makes the next query choose
 * a font size, shape the text and place its glyphs. Shapings are in ems, while boxes and corners
 * are in the caller's units.
 */
#include "engine/text/TextBlock.h"

#include "engine/scene/World.h"
#include "engine/text/GlyphBrush.h"
#include "engine/text/Typesetter.h"

namespace keepward {
namespace {

// In ems. A box sized to its text must not wrap it over a rounding error.
constexpr float kSlack = 0.01f;
// Shrinking tries this many sizes for each full font size, whatever the units.
constexpr float kShrinkSteps = 32;

// The tag's alpha is multiplied by the text's own, so coloured letters fade along with the rest.
Color ColorOf(const ShapedText::Glyph& glyph, Color plain) {
  if (!glyph.rgba) return plain;
  const float alpha = static_cast<float>(*glyph.rgba & 0xFF) / 255;
  return Color::FromRgb(*glyph.rgba >> 8).WithAlpha(alpha * plain.a);
}

}  // namespace

void TextBlock::SetText(std::string_view value) {
  if (markup == value) return;
  markup = value;
  unwrapped = result.shaped = nullptr;
}

void TextBlock::SetStyle(const TextStyle& value) {
  if (style == value) return;
  style = value;
  unwrapped = result.shaped = nullptr;
}

// The unwrapped shaping does not depend on the box and is kept.
void TextBlock::SetBox(const Rect& value) {
  if (box == value) return;
  box = value;
  result.shaped = nullptr;
}

float TextBlock::NaturalWidth() const { return Unwrapped()->width * style.fontSize; }

float TextBlock::HeightAt(float width) const {
  return ShapeFor(width, style.fontSize)->Height(style.lineSpacing) * style.fontSize;
}

Vec2 TextBlock::FittedSize() const {
  const ShapedText& shaped = *Setting().shaped;
  return Vec2(shaped.width, shaped.Height(style.lineSpacing)) * result.fontSize;
}

const TextBlock::Shaping& TextBlock::Unwrapped() const {
  if (!unwrapped) {
    unwrapped = World::Get<Typesetter>().Shape({markup, style.typeface, style.bold, std::nullopt});
  }
  return unwrapped;
}

// Wraps only when the unwrapped text is too wide. A width of 200 at font size 20 leaves room for
// 10 ems, plus the slack.
TextBlock::Shaping TextBlock::ShapeFor(float width, float fontSize) const {
  if (!style.wrap || width <= 0 || fontSize <= 0) return Unwrapped();
  const float room = width / fontSize + kSlack;
  if (Unwrapped()->width <= room) return Unwrapped();
  return World::Get<Typesetter>().Shape({markup, style.typeface, style.bold, room});
}

bool TextBlock::Fits(float fontSize) const {
  const Shaping shaped = ShapeFor(box.Width(), fontSize);
  const Vec2 room = box.Size() / fontSize + kSlack;
  return !shaped->splitsWord && shaped->width <= room.x &&
         shaped->Height(style.lineSpacing) <= room.y;
}

// Halves the range between a size taken as fitting and one known to be too large. From 32 down to
// a minimum of 16 it stops once they are 1 apart, after four halvings. The minimum itself is not
// tested, so text may still overflow at it.
float TextBlock::LargestFittingSize() const {
  const bool mayShrink = style.minFontSize > 0 && style.minFontSize < style.fontSize;
  if (!mayShrink || box.Width() <= 0 || Fits(style.fontSize)) return style.fontSize;
  float fitting = style.minFontSize;
  float tooLarge = style.fontSize;
  while (tooLarge - fitting > style.fontSize / kShrinkSteps) {
    const float middle = (fitting + tooLarge) / 2;
    (Fits(middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

const TextBlock::Result& TextBlock::Setting() const {
  if (!result.shaped) {
    result.fontSize = LargestFittingSize();
    // Needs the size chosen just above, and `PlaceGlyphs` in turn reads both.
    result.shaped = ShapeFor(box.Width(), result.fontSize);
    PlaceGlyphs();
  }
  return result;
}

// Fills `result.glyphs` in the order of the shaped glyphs, which `Draw` relies on to pair them by
// index. With y pointing up, a text 40 high centred in a box 100 high starts 30 below the box's
// top.
void TextBlock::PlaceGlyphs() const {
  const ShapedText& shaped = *result.shaped;
  const float em = result.fontSize;
  const Vec2 spare = SpareRoomBefore(style.align);
  const float top = box.max.y - (box.Height() - shaped.Height(style.lineSpacing) * em) * spare.y;
  const float lineStep = shaped.lineHeight * style.lineSpacing;

  result.glyphs.clear();
  for (const ShapedText::Glyph& glyph : shaped.glyphs) {
    const float lineWidth = shaped.lineWidths[static_cast<std::size_t>(glyph.line)] * em;
    const Vec2 lineStart(box.min.x + (box.Width() - lineWidth) * spare.x,
                         top - (shaped.baseline + lineStep * static_cast<float>(glyph.line)) * em);
    const Vec2 low = lineStart + Vec2(glyph.x + glyph.inkLeft, glyph.y + glyph.inkBottom) * em;
    const Vec2 high = low + Vec2(glyph.inkWidth, glyph.inkHeight) * em;
    // Corners run from bottom left to top left, top right and bottom right, the order `GlyphBrush`
    // expects.
    result.glyphs.push_back({{low, {low.x, high.y}, high, {high.x, low.y}}, glyph.character});
  }
}

// Places the glyphs again even when the layout is current, which undoes whatever a caller changed
// through an earlier span.
std::span<TextBlock::Glyph> TextBlock::RebuildGlyphs() {
  Setting();
  PlaceGlyphs();
  return result.glyphs;
}

void TextBlock::Draw(DrawList& list, const Affine& transform, Color color, Finish finish) const {
  if (markup.empty() || color.a <= 0) return;
  const Result& set = Setting();
  const GlyphBrush brush(list, transform, set.fontSize, finish == Finish::Sharp);
  const auto drawAll = [&](float outline, Vec2 offset, const auto& colorOf) {
    for (std::size_t i = 0; i < set.glyphs.size(); ++i) {
      // Hidden characters were still laid out, so revealing more of them does not move the ones
      // already shown.
      if (set.glyphs[i].character >= visibleCharacters) continue;
      const ShapedText::Glyph& glyph = set.shaped->glyphs[i];
      brush.Draw(glyph, set.glyphs[i].corners, outline, offset, colorOf(glyph));
    }
  };

  // Outlines overlap each other and lie under the letters, so they must fade sooner than those.
  const Color rim = style.outlineColor.WithAlpha(style.outlineColor.a * color.a * color.a);
  const auto rimColor = [rim](const ShapedText::Glyph&) { return rim; };
  // The shadow goes first, then the outline, then the letters, each pass over the whole text so
  // that no rim covers a neighbouring letter.
  if (style.shadow != Vec2(0)) drawAll(style.outline, style.shadow, rimColor);
  if (style.outline > 0) drawAll(style.outline, Vec2(0), rimColor);
  drawAll(0, Vec2(0), [color](const ShapedText::Glyph& glyph) { return ColorOf(glyph, color); });
}

}  // namespace keepward
