#pragma once

#include <memory>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Object.h"

namespace keepward {

class Camera;
class Painter;

/// What drawing one frame took.
struct DrawStatistics {
  int drawCalls = 0;
  int quads = 0;
  int atlasPages = 0;
};

/// Draws the current world, at `Screen::Size()`, in the course of each of its frames. An OpenGL ES
/// 3.0 context must be current for all of its life, and it serves only the world that it was made
/// in. Whoever owns the window swaps the buffers after `World::RunFrame`.
class FrameRenderer final : public Object {
 public:
  FrameRenderer();
  ~FrameRenderer() override;

  /// While switched off, frames pass without being drawn.
  void SetEnabled(bool value) { enabled = value; }
  /// 0, the default, is the window's.
  void SetFramebuffer(unsigned value) { framebuffer = value; }

  /// Draws the world as it is now.
  void Draw();
  /// What was last drawn. For a window, ask before the buffers are swapped.
  Bitmap ReadPixels() const;
  const DrawStatistics& LastFrame() const { return statistics; }

 private:
  void DrawView(const Camera& camera);

  std::unique_ptr<Painter> painter;
  DrawList list;
  DrawStatistics statistics;
  unsigned framebuffer = 0;
  bool enabled = true;
};

}  // namespace keepward
