#pragma once

#include "engine/content/LocalizedString.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace keepward {

/// Rich text in a rectangle. It starts out in ink, and lets the pointer through.
class Text final : public Graphic {
 public:
  Text();

  /// With its tags.
  const std::string& GetText() const { return Block().GetText(); }
  /// Ends any binding to a localised string.
  void SetText(std::string value);
  /// Shows the entry now and after every change of language.
  void SetLocalized(LocalizedString entry, LocalizedString::Arguments withArguments = {});

  TextStyle Style() const;
  void SetStyle(const TextStyle& style);

  /// The text as it is set in the rectangle: its measures, lines and glyphs.
  const TextBlock& Block() const;
  /// The glyphs, straightened again and ready to be bent.
  std::span<TextBlock::Glyph> RebuildGlyphs();
  int CharacterCount() const { return Block().CharacterCount(); }
  /// See `TextBlock::SetVisibleCharacters`.
  void SetVisibleCharacters(int count) { block.SetVisibleCharacters(count); }

  void Draw(DrawList& list, const Placement& placement) const override;
  SizeRequest Measure(LayoutAxis axis) const override;

 protected:
  void OnEnable() override;

 private:
  void FollowLocale();
  void Invalidate();

  std::string text;
  /// Wins over `text`.
  LocalizedString localized;
  LocalizedString::Arguments arguments;
  // These are explained in `TextStyle`.
  Typeface typeface = Typeface::Body;
  float fontSize = 28;
  float minFontSize = 0;
  bool bold = false;
  Alignment align = Alignment::Center;
  bool wrap = true;
  float lineSpacing = 1;
  float outline = 0;
  Vec2 shadow{0};
  Color outlineColor = TextStyle::kInk;

  mutable TextBlock block;
  mutable bool blockHasText = false;
  bool followsLocale = false;

  DESIGNER_FIELDS(Text, text, localized, arguments, typeface, fontSize, minFontSize, bold, align,
                  wrap, lineSpacing, outline, shadow, outlineColor)
};

}  // namespace keepward
