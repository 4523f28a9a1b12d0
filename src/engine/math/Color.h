/*
 * A small value type for colours, with arithmetic that treats all four channels alike and can be
 * evaluated at compile time.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keepward {

/// An sRGB colour with straight alpha, each channel from 0 to 1. White by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  /// From 0xRRGGBB.
  static constexpr Color FromRgb(uint32_t rgb) {
    // Shifts bind tighter than the mask, so 0xFF8000 gives 255, 128 and 0 before the division.
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
  }
  /// From "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // None of these operators clamps, and alpha takes part in each: White() + White() has alpha 2,
  // and White() * 0.5f is half transparent as well as grey.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

}  // namespace keepward
