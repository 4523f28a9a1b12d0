#pragma once

#include <memory>

#include "engine/graphics/FrameRenderer.h"
#include "engine/graphics/OffscreenContext.h"

namespace keepward {

class GpuTexture;

/// Takes pictures of the current world, at `Screen::Size()`, without a window. Frames that nobody
/// asks to see are not drawn, and so cost nothing.
class OffscreenView {
 public:
  OffscreenView();
  ~OffscreenView();

  /// The world as it is now, between two frames.
  Bitmap Capture();
  /// Runs one frame of the world and returns what the player would see of it, including what
  /// lasts only to the end of a frame.
  Bitmap CaptureFrame(float realSeconds);
  /// Draws the world as it is now and waits until that is done, for measuring.
  void Draw();

  const DrawStatistics& LastFrame() const { return renderer.LastFrame(); }

 private:
  void FitScreen();

  OffscreenContext context;
  std::unique_ptr<GpuTexture> screen;
  FrameRenderer renderer;
};

}  // namespace keepward
