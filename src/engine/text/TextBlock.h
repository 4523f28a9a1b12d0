#pragma once

#include <array>
#include <climits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextStyle.h"

namespace keepward {

class DrawList;

/// A rich text set in a box, ready to be measured and drawn anywhere: on a canvas or in the world.
/// It is set lazily, and again only after its text, style or box really changed.
class TextBlock {
 public:
  /// The place of one letter that leaves ink.
  struct Glyph {
    /// Of its ink: bottom left, top left, top right, bottom right. Move them to bend the text.
    std::array<Vec2, 4> corners;
    /// Counts every character, spaces too, but no tags.
    int character = 0;
  };

  /// `Sharp` sets letters on whole pixels, and is for upright text at rest in a list of pixels.
  /// `Smooth` lets them move, grow and turn without jitter.
  enum class Finish { Smooth, Sharp };

  const std::string& GetText() const { return markup; }
  void SetText(std::string_view value);
  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);
  /// At first the box is the origin alone. A box without width neither wraps nor shrinks the text,
  /// which is then aligned around it.
  void SetBox(const Rect& value);

  /// The width at full font size when no line wraps.
  float NaturalWidth() const;
  /// The height at full font size in a box of that width.
  float HeightAt(float width) const;
  /// The font size after shrinking, and the room that the lines then take.
  float FittedFontSize() const { return Setting().fontSize; }
  Vec2 FittedSize() const;
  int LineCount() const { return static_cast<int>(Setting().shaped->lineWidths.size()); }
  int CharacterCount() const { return Unwrapped()->characterCount; }

  std::span<const Glyph> Glyphs() const { return Setting().glyphs; }
  /// The glyphs, straightened again. Changes to them last until the text is next set.
  std::span<Glyph> RebuildGlyphs();

  /// Draws only the first `count` characters, in the places that they have in the whole text.
  void SetVisibleCharacters(int count) { visibleCharacters = count; }
  static constexpr int kAllCharacters = INT_MAX;

  /// A colour tag replaces `color` but for its alpha.
  void Draw(DrawList& list, const Affine& transform, Color color,
            Finish finish = Finish::Smooth) const;

 private:
  using Shaping = std::shared_ptr<const ShapedText>;
  /// The text shaped and placed for one width, with the size it was fitted at.
  struct Result {
    Shaping shaped;
    float fontSize = 0;
    std::vector<Glyph> glyphs;  ///< One for each of `shaped`.
  };

  const Shaping& Unwrapped() const;
  Shaping ShapeFor(float width, float fontSize) const;
  bool Fits(float fontSize) const;
  float LargestFittingSize() const;
  const Result& Setting() const;
  void PlaceGlyphs() const;

  std::string markup;
  TextStyle style;
  Rect box;
  int visibleCharacters = kAllCharacters;
  mutable Shaping unwrapped;
  mutable Result result;  ///< Out of date while it has no shaping.
};

}  // namespace keepward
