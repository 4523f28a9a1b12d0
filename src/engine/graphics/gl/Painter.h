#pragma once

#include <array>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/gl/Batch.h"
#include "engine/graphics/gl/PaintVertex.h"
#include "engine/graphics/gl/PictureStore.h"

namespace keepward {

/// Turns draw lists into as few draw calls as is worth while. Needs a current context for all of
/// its life.
class Painter {
 public:
  /// A block of a framebuffer, in pixels from its bottom left corner.
  struct Surface {
    unsigned framebuffer = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  Painter();
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  static void Clear(const Surface& surface, Color color);
  /// Paints the list so that its view fills the surface. Returns the number of draw calls.
  int Paint(const DrawList& list, const Surface& surface);

  PictureStore& Pictures() { return pictures; }

 private:
  /// False when the atlas ran out of room.
  bool BuildMesh(const DrawList& list);
  void UploadMesh();
  unsigned ProgramOf(ShaderTier tier);

  PictureStore pictures;
  std::array<unsigned, kShaderTierCount> programs{};
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  std::size_t indexedQuads = 0;
  std::vector<PaintVertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace keepward
