#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/graphics/gl/Shaders.h"

namespace keepward {

/// Consecutive quads that one draw call can paint.
struct Batch {
  unsigned texture = 0;
  ShaderTier tier = ShaderTier::Plain;
  std::size_t quadCount = 0;
  float pixels = 0;  ///< Roughly how many it covers.
};

/// Joins neighbouring batches of one texture under the costlier of their two shaders, until no
/// more than `budget` such neighbours are left. The joins that waste the least go first, so a
/// background never pays for the outline of a unit that stands on it.
std::vector<Batch> JoinBatches(std::span<const Batch> batches, std::size_t budget);

}  // namespace keepward
