#pragma once

#include <memory>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/FrameMemory.h"
#include "engine/scene/Object.h"

namespace keepward {

class Camera;
class Painter;

/// What drawing one frame took.
struct DrawStatistics {
  int drawCalls = 0;
  int quads = 0;
  int atlasPages = 0;
  int largePictures = 0;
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
  /// For a window, which goes on showing its last picture: a frame that would paint just what
  /// the last one did is left out. Off at first.
  void SetSkipsRepeatedFrames(bool value) { skipsRepeats = value; }
  /// Whether the last frame was painted, and so is to be shown.
  bool LastFrameWasPainted() const { return painted; }
  /// Paints the next frame whatever it holds, as the window needs once its picture is lost.
  void Repaint() { memory.Forget(); }

  /// Draws the world as it is now.
  void Draw();
  /// What was last drawn. For a window, ask before the buffers are swapped.
  Bitmap ReadPixels() const;
  const DrawStatistics& LastFrame() const { return statistics; }

 private:
  FrameMemory::View ListView(const Camera& camera, DrawList& list);

  std::unique_ptr<Painter> painter;
  /// One for each camera, and the last for the overlays.
  std::vector<DrawList> lists;
  std::vector<FrameMemory::View> views;
  FrameMemory memory;
  DrawStatistics statistics;
  unsigned framebuffer = 0;
  bool enabled = true;
  bool skipsRepeats = false;
  bool painted = false;
};

}  // namespace keepward
