#pragma once

#include <array>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/gl/PictureStore.h"
#include "engine/graphics/gl/Shaders.h"

namespace keepward {

/// A corner as the shaders get it. The material travels with it, which is why materials do not
/// break batches.
struct PaintVertex {
  std::array<float, 2> position{};
  std::array<float, 2> texel{};
  std::array<float, 4> multiply{};
  std::array<float, 3> add{};
  std::array<float, 3> hueRow{1, 0, 0};
  std::array<float, 2> shine{};
  std::array<float, 4> limits{};
  std::array<float, 4> rimColor{};
  std::array<float, 3> rim{};
};

/// How many floats each member of PaintVertex has.
inline constexpr std::array kPaintVertexLayout{2, 2, 4, 3, 3, 2, 4, 4, 3};

/// Appends the four corners of an entry, and returns the cheapest shader that can draw them.
ShaderTier AppendVertices(const DrawList::Entry& entry, const MaterialProperties& material,
                          const PictureStore::Place& place, std::vector<PaintVertex>& vertices);

}  // namespace keepward
