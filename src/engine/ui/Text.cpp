/*
 * Keeps a plain or localised string and its style, and hands them to a cached TextBlock only when
 * someone asks for it. Setters just mark the text stale or the layout dirty. Block() then brings
 * the cache up to date, so measuring, drawing and glyph access all go through it first.
 */
#include "engine/ui/Text.h"

namespace keepward {

Text::Text() {
  SetColor(TextStyle::kInk);
  SetRaycastTarget(false);
}

void Text::SetText(std::string value) {
  // While localised, `text` is empty, so SetText("") would look unchanged; the first test makes it
  // end the binding all the same.
  if (!localized && text == value) return;
  text = std::move(value);
  localized = {};
  Invalidate();
}

void Text::SetLocalized(LocalizedString entry, LocalizedString::Arguments withArguments) {
  text.clear();
  localized = std::move(entry);
  arguments = std::move(withArguments);
  if (IsActiveAndEnabled()) FollowLocale();
  Invalidate();
}

TextStyle Text::Style() const {
  return {typeface, fontSize,    minFontSize, bold,   align,
          wrap,     lineSpacing, outline,     shadow, outlineColor};
}

void Text::SetStyle(const TextStyle& style) {
  if (style == Style()) return;
  typeface = style.typeface;
  fontSize = style.fontSize;
  minFontSize = style.minFontSize;
  bold = style.bold;
  align = style.align;
  wrap = style.wrap;
  lineSpacing = style.lineSpacing;
  outline = style.outline;
  shadow = style.shadow;
  outlineColor = style.outlineColor;
  MarkLayoutDirty();
}

// Only the string is cached behind a flag. Style and box are passed on at every call, which is why
// SetStyle need not touch `blockHasText`.
const TextBlock& Text::Block() const {
  // A text that has never been shown does not yet hear of changes of language.
  if (!std::exchange(blockHasText, true) || (localized && !followsLocale)) {
    block.SetText(localized ? localized.Get(arguments) : text);
  }
  block.SetStyle(Style());
  block.SetBox(GetRect()->LocalRect());
  return block;
}

std::span<TextBlock::Glyph> Text::RebuildGlyphs() {
  Block();
  return block.RebuildGlyphs();
}

void Text::Draw(DrawList& list, const Placement& placement) const {
  Block().Draw(list, placement.transform, placement.color,
               placement.onPixels ? TextBlock::Finish::Sharp : TextBlock::Finish::Smooth);
}

SizeRequest Text::Measure(LayoutAxis axis) const {
  const bool shrinks = minFontSize > 0;
  if (axis == kHorizontal) {
    const float width = Block().NaturalWidth();
    // With a natural width of 300, wrapping or shrinking text asks for 0 to 300, other text for
    // 300 at least.
    return {.min = wrap || shrinks ? 0 : width, .preferred = width};
  }
  // The height follows from the current width, so the width must be settled first.
  const float height = Block().HeightAt(GetRect()->Width());
  return {.min = shrinks ? 0 : height, .preferred = height};
}

void Text::OnEnable() {
  Graphic::OnEnable();
  FollowLocale();
}

void Text::FollowLocale() {
  if (!localized || std::exchange(followsLocale, true)) return;
  // The language may have changed since the block was last filled.
  blockHasText = false;
  LocalizationTables::OnLocaleChanged().Subscribe(this, &Text::Invalidate);
}

void Text::Invalidate() {
  blockHasText = false;
  MarkLayoutDirty();
}

}  // namespace keepward
