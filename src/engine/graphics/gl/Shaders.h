#pragma once

#include <cstdint>

namespace keepward {

/// The three programs, cheapest first. Each draws everything that the one before it can, and
/// draws it the same. A software rasteriser runs both sides of every branch, so the costly
/// features are compiled out rather than skipped.
enum class ShaderTier : std::uint8_t {
  Plain,     ///< Tint, dye, flash and glow: one multiplication and one addition.
  Coloured,  ///< Also the hue shift and the shine.
  Outlined,  ///< Also the outlines, which look at eight more texels.
};

constexpr int kShaderTierCount = 3;

/// Compiles and links a tier's program in the current context. Throws with the driver's message.
unsigned BuildProgram(ShaderTier tier);

}  // namespace keepward
