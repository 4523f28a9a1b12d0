#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/text/TextBlock.h"

namespace keepward {

class Text;

/// The look and the flight of a floating number. Lengths are in SVG units: hundredths of a world
/// unit, or units of a canvas.
struct DamageNumberStyle {
  /// "-350", "+12", "87!".
  std::string Format(float number) const;

  Color color;
  Typeface typeface = Typeface::Body;
  float fontSize = 36;
  float outline = 4;
  std::string prefix;
  std::string suffix;
  /// Writes a plus before a number above 0.
  bool showPlus = false;

  float seconds = 0.8f;
  /// Where it floats to, and how far to either side of that it may stray.
  Vec2 travel{0, 60};
  float scatter = 25;
  /// Its size as it appears.
  float pop = 1.5f;
  /// Follows the game's speed and pauses with it.
  bool gameTime = false;

  DESIGNER_FIELDS(DamageNumberStyle, color, typeface, fontSize, outline, prefix, suffix, showPlus,
                  seconds, travel, scatter, pop, gameTime)
};

/// Draws the digits of a `DamageNumber` in the world, where it needs no canvas.
class NumberRenderer final : public Renderer {
 public:
  NumberRenderer();

  Rect Bounds() const override;
  void Draw(DrawList& list) const override;

  TextBlock block;
  Color color;

 private:
  Affine Placement() const;
};

/// A number that pops up, floats away and fades. A `DamageNumberPool` makes them.
class DamageNumber final : public Component {
 public:
  explicit DamageNumber(DamageNumberStyle style) : style(std::move(style)) {}

  /// `from` is a world position, or in the interface an anchored one.
  void Launch(float number, Vec2 from);

  bool IsShowing() const { return showing; }
  float Value() const { return value; }
  /// Where it was launched.
  Vec2 Origin() const { return origin; }

 private:
  void OnDisable() override { showing = false; }
  void Update() override;
  void Show(float progress);

  DamageNumberStyle style;
  Ref<NumberRenderer> worldLabel;
  Ref<Text> interfaceLabel;
  float value = 0;
  Vec2 origin{0};
  Vec2 travel{0};
  float age = 0;
  bool showing = false;
};

}  // namespace keepward
