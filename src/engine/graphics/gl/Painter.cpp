/*
 * Draws a list in three steps: BuildMesh turns the entries into vertices and batches in list
 * order, UploadMesh sends the vertices to the card, and Paint issues one draw call for each batch
 * that JoinBatches leaves. Every quad takes four vertices and six indices, and the index pattern
 * is kept between lists. Colours are premultiplied throughout, in the vertices, the blending and
 * the clear colour.
 */
#include "engine/graphics/gl/Painter.h"

#include <epoxy/gl.h>

#include <bit>

namespace keepward {
namespace {

/// Extra draw calls that one list may spend on giving its quads the cheapest shader.
constexpr std::size_t kShaderSwitchBudget = 19;
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

/// OpenGL takes offsets into its buffers as pointers.
const void* BufferOffset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

// Measures the bounding box, so a turned quad counts for more than it covers: a unit square at 45
// degrees counts as 2.
float AreaInView(const Quad& quad, const Rect& view) {
  const Rect seen = BoundsOf(quad).Intersection(view);
  return seen.Width() * seen.Height();
}

void Bind(const Painter::Surface& surface) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(surface.x, surface.y, surface.width, surface.height);
  glScissor(surface.x, surface.y, surface.width, surface.height);
  // glClear ignores the viewport, so without the scissor Clear would wipe the whole framebuffer.
  glEnable(GL_SCISSOR_TEST);
}

}  // namespace

Painter::Painter() {
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  GLuint location = 0;
  std::size_t offset = 0;
  // The vertex array records these pointers along with the buffer bound now. Offsets add up from
  // the layout, with texel at byte 8 and multiply at 16, so the layout must match the order of the
  // members of PaintVertex.
  for (const int floats : kPaintVertexLayout) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(PaintVertex),
                          BufferOffset(offset));
    offset += static_cast<std::size_t>(floats) * sizeof(float);
  }
}

Painter::~Painter() {
  // Tiers that were never used still hold 0, which glDeleteProgram ignores.
  for (const unsigned program : programs) glDeleteProgram(program);
  glDeleteBuffers(1, &indexBuffer);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
}

void Painter::Clear(const Surface& surface, Color color) {
  Bind(surface);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// When the atlas is full, the mesh is built anew after each MakeRoom. This ends, because repeated
// calls in one frame enlarge the atlas until the list fits or MakeRoom throws.
int Painter::Paint(const DrawList& list, const Surface& surface) {
  if (list.Entries().empty()) return 0;
  while (!BuildMesh(list)) pictures.MakeRoom();
  UploadMesh();

  Bind(surface);
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Maps the view to OpenGL's range of -1 to 1. For a view from x = 10 to 30 the scale is 0.1 and
  // the offset -2, so 10 lands on -1 and 30 on 1.
  const Vec2 scale = 2.0f / list.View().Size();
  const Vec2 offset = -1.0f - list.View().min * scale;
  int drawCalls = 0;
  std::size_t firstIndex = 0;
  for (const Batch& batch : JoinBatches(batches, kShaderSwitchBudget)) {
    const unsigned program = ProgramOf(batch.tier);
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "view"), scale.x, scale.y, offset.x, offset.y);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    const std::size_t indexCount = batch.quadCount * kQuadIndices.size();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(GLuint)));
    // The next batch starts where this one ends, so joined batches must still hold the quads in
    // list order and without gaps.
    firstIndex += indexCount;
    ++drawCalls;
  }
  return drawCalls;
}

bool Painter::BuildMesh(const DrawList& list) {
  const float pixelsPerUnit = list.PixelsPerUnit();
  // A failed attempt leaves vertices that point into the emptied atlas, so nothing of it may be
  // kept.
  vertices.clear();
  batches.clear();
  for (const DrawList::Entry& entry : list.Entries()) {
    const auto place = pictures.Find(entry.picture, entry.unitLength * pixelsPerUnit);
    if (!place) return false;
    const ShaderTier tier =
        AppendVertices(entry, list.Materials()[entry.material], *place, vertices);
    if (batches.empty() || batches.back().texture != place->texture ||
        batches.back().tier != tier) {
      batches.push_back({.texture = place->texture, .tier = tier});
    }
    ++batches.back().quadCount;
    batches.back().pixels += AreaInView(entry.quad, list.View()) * pixelsPerUnit * pixelsPerUnit;
  }
  return true;
}

void Painter::UploadMesh() {
  // The binding of the index buffer belongs to the vertex array, so this also selects the target
  // of the index upload below.
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PaintVertex)),
               vertices.data(), GL_STREAM_DRAW);

  const std::size_t quadCount = vertices.size() / 4;
  if (quadCount <= indexedQuads) return;
  // The pattern is the same for every list, so the buffer only ever grows. Rounding up to a power
  // of two makes that rare: 100 quads reserve room for 128.
  indexedQuads = std::bit_ceil(quadCount);
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < indexedQuads; ++quad) {
    for (const GLuint corner : kQuadIndices) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
}

unsigned Painter::ProgramOf(ShaderTier tier) {
  unsigned& program = programs[static_cast<std::size_t>(tier)];
  // If the build throws, the entry stays 0 and the next call tries again.
  if (program == 0) program = BuildProgram(tier);
  return program;
}

}  // namespace keepward
