#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace keepward {

class ContentReader;
struct ContentNode;

/// The numbers of a material, with the names that content and the game call them by.
enum class MaterialFloat : std::uint8_t {
  Alpha,                  ///< "_Alpha" (1): opacity.
  HsvBright,              ///< "_HsvBright" (1): multiplies the brightness.
  HsvShift,               ///< "_HsvShift" (0): turns the hue, in degrees.
  FadeBurnTransition,     ///< "_FadeBurnTransition" (0): dye; none up to 0.25, full at 1.
  OutlineAlpha,           ///< "_OutlineAlpha" (0): opacity of a line around the ink.
  OutlineWidth,           ///< "_OutlineWidth" (4): that line's width in SVG units.
  InnerOutlineThickness,  ///< "_InnerOutlineThickness" (0): a line inside the ink, in such widths.
  Glow,                   ///< "_Glow" (0): lights the picture up in its own colours.
  HitEffectGlow,          ///< "HitEffectGlow" (0): flashes towards white; half way at 150.
  ShineGlow,              ///< "_ShineGlow" (0): strength of a band of light across the picture.
  ShineRotate,            ///< "_ShineRotate" (0): turns that band, in radians.
  Additive,               ///< "_Additive" (0): at 1 adds light instead of covering.
  TextureRepeat,          ///< "_TextureRepeat" (1): at 0 an offset picture slides out for good.
};

/// The colours of a material. All start white.
enum class MaterialColor : std::uint8_t {
  Tint,      ///< "_Color": multiplies the picture.
  FadeBurn,  ///< "_FadeBurnColor": the dye.
  Outline,   ///< "_OutlineColor": both outlines.
};

/// Named values that change how a picture is drawn. A plain value: a copy is a material of one's
/// own. It remembers which values were set, so that it can be laid over another.
class MaterialProperties {
 public:
  /// A map from names to values; "_MainTex" takes the texture offset.
  static MaterialProperties FromContent(const ContentNode& node, const ContentReader& reader);
  static std::optional<MaterialFloat> FindFloat(std::string_view name);
  static std::optional<MaterialColor> FindColor(std::string_view name);

  float Get(MaterialFloat property) const { return floats[static_cast<std::size_t>(property)]; }
  Color Get(MaterialColor property) const { return colors[static_cast<std::size_t>(property)]; }
  void Set(MaterialFloat property, float value);
  void Set(MaterialColor property, Color value);

  /// The same by name. An unknown name throws.
  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, Color value);

  /// "_MainTex": slides the picture left and down within its frame, in fractions of its size.
  Vec2 TextureOffset() const { return textureOffset; }
  void SetTextureOffset(Vec2 offset);

  /// Whether nothing was set.
  bool IsEmpty() const { return assigned == 0; }
  /// These values, except for those that were set in `overrides`.
  MaterialProperties OverriddenBy(const MaterialProperties& overrides) const;

  bool operator==(const MaterialProperties&) const = default;

 private:
  static constexpr std::size_t kFloatCount = 13;
  static constexpr std::size_t kColorCount = 3;
  static constexpr std::size_t kOffsetBit = kFloatCount + kColorCount;

  std::array<float, kFloatCount> floats{1, 1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 1};
  std::array<Color, kColorCount> colors{};
  Vec2 textureOffset{0, 0};
  std::uint32_t assigned = 0;
};

}  // namespace keepward
