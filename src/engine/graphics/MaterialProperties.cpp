/*
 * Stores material properties by enumeration and maps their content names to those values.
 * `FromContent` and the accessors by name look a name up and then use the typed `Set` and `Get`. A
 * bit in `assigned` records each property that was set, and `OverriddenBy` goes by those bits when
 * it lays one set over another.
 */
#include "engine/graphics/MaterialProperties.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/FieldCodec.h"
#include "engine/platform/Failure.h"

namespace keepward {
namespace {

// Both in the order of their enumerations.
constexpr auto kFloatNames = std::to_array<std::string_view>(
    {"_Alpha", "_HsvBright", "_HsvShift", "_FadeBurnTransition", "_OutlineAlpha", "_OutlineWidth",
     "_InnerOutlineThickness", "_Glow", "HitEffectGlow", "_ShineGlow", "_ShineRotate", "_Additive",
     "_TextureRepeat"});
constexpr auto kColorNames =
    std::to_array<std::string_view>({"_Color", "_FadeBurnColor", "_OutlineColor"});

// The place in the table becomes the enumeration's value, so "_OutlineWidth", the sixth name,
// gives 5. Reordering a table without its enumeration would silently swap properties.
template <class Property>
std::optional<Property> FindIn(const auto& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Property>(found - names.begin());
}

std::string NoSuchProperty(std::string_view name) {
  return fmt::format("there is no material property '{}'", name);
}

// For callers that name a property in code: an unknown name throws, whereas `FindFloat` and
// `FindColor` return nothing.
template <class Property>
Property Require(std::optional<Property> property, std::string_view name) {
  if (!property) throw Failure(NoSuchProperty(name));
  return *property;
}

}  // namespace

MaterialProperties MaterialProperties::FromContent(const ContentNode& node,
                                                   const ContentReader& /*reader*/) {
  MaterialProperties properties;
  for (const ContentNode& entry : node.AsMap()) {
    if (const auto number = FindFloat(entry.key)) {
      properties.Set(*number, entry.AsFloat());
    } else if (const auto color = FindColor(entry.key)) {
      properties.Set(*color, ReadAs<Color>(entry));
    } else if (entry.key == "_MainTex") {
      properties.SetTextureOffset(ReadAs<Vec2>(entry));
    } else {
      // Fails on the entry itself, so a misspelt key is not passed over.
      entry.Fail(NoSuchProperty(entry.key));
    }
  }
  return properties;
}

std::optional<MaterialFloat> MaterialProperties::FindFloat(std::string_view name) {
  // Catches a name left out of the table, though not one in the wrong place.
  static_assert(kFloatNames.size() == kFloatCount);
  return FindIn<MaterialFloat>(kFloatNames, name);
}

std::optional<MaterialColor> MaterialProperties::FindColor(std::string_view name) {
  static_assert(kColorNames.size() == kColorCount);
  return FindIn<MaterialColor>(kColorNames, name);
}

void MaterialProperties::Set(MaterialFloat property, float value) {
  const auto index = static_cast<std::size_t>(property);
  floats[index] = value;
  // Setting a property counts even if the value equals the default, so it will still override.
  assigned |= 1U << index;
}

void MaterialProperties::Set(MaterialColor property, Color value) {
  const auto index = static_cast<std::size_t>(property);
  colors[index] = value;
  // The bits of the colours follow those of the floats: with 13 floats, the third colour has bit
  // 15.
  assigned |= 1U << (kFloatCount + index);
}

float MaterialProperties::GetFloat(std::string_view name) const {
  return Get(Require(FindFloat(name), name));
}

Color MaterialProperties::GetColor(std::string_view name) const {
  return Get(Require(FindColor(name), name));
}

void MaterialProperties::SetFloat(std::string_view name, float value) {
  Set(Require(FindFloat(name), name), value);
}

void MaterialProperties::SetColor(std::string_view name, Color value) {
  Set(Require(FindColor(name), name), value);
}

void MaterialProperties::SetTextureOffset(Vec2 offset) {
  textureOffset = offset;
  assigned |= 1U << kOffsetBit;
}

// Neither operand changes. If this has an alpha of 0.5 and a glow of 1, and the overrides set just
// an alpha of 0, the result has an alpha of 0 and a glow of 1: the bit decides, not the value.
MaterialProperties MaterialProperties::OverriddenBy(const MaterialProperties& overrides) const {
  if (overrides.IsEmpty()) return *this;
  const auto overridden = [&](std::size_t bit) { return (overrides.assigned >> bit & 1U) != 0; };
  MaterialProperties result = *this;
  for (std::size_t i = 0; i < kFloatCount; ++i) {
    if (overridden(i)) result.floats[i] = overrides.floats[i];
  }
  for (std::size_t i = 0; i < kColorCount; ++i) {
    if (overridden(kFloatCount + i)) result.colors[i] = overrides.colors[i];
  }
  if (overridden(kOffsetBit)) result.textureOffset = overrides.textureOffset;
  // The result counts as assigned whatever either side had assigned, so it can serve as an
  // override in turn.
  result.assigned |= overrides.assigned;
  return result;
}

}  // namespace keepward
