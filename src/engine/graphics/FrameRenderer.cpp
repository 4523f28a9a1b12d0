/*
 * Lists what each camera sees and then the overlays, and paints those lists in that order unless
 * the frame repeats the last one. `Draw` runs from the stage's event or by a direct call;
 * `ListView` prepares one camera's list, its surface and its clearing colour.
 */
#include "engine/graphics/FrameRenderer.h"

#include <epoxy/gl.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/gl/Painter.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

namespace keepward {

FrameRenderer::FrameRenderer() : painter(std::make_unique<Painter>()) {
  World::Get<Stage>().OnDraw.Subscribe(this, [this] {
    if (enabled) Draw();
  });
}

// Defined here because the header only declares `Painter`, which `unique_ptr` must know in full to
// delete.
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw() {
  const std::vector<Ref<Camera>> cameras = Camera::InDrawingOrder();
  // Must come before the views are made, as they point into `lists` and resizing could move its
  // elements.
  lists.resize(cameras.size() + 1);
  views.clear();
  for (std::size_t i = 0; i < cameras.size(); ++i) views.push_back(ListView(*cameras[i], lists[i]));
  World::Get<Stage>().ListOverlays(lists.back());
  const Painter::Surface screen{framebuffer, 0, 0, Screen::Width(), Screen::Height()};
  views.push_back({.surface = screen, .list = &lists.back()});

  painted = !skipsRepeats || !memory.Repeats(views);
  // The statistics keep describing the last frame that was painted.
  if (!painted) return;
  statistics = {};
  // Covers the parts of the screen that no camera clears.
  Painter::Clear(screen, Color::Black());
  for (const FrameMemory::View& view : views) {
    if (view.clear) Painter::Clear(view.surface, *view.clear);
    statistics.drawCalls += painter->Paint(*view.list, view.surface);
    statistics.quads += static_cast<int>(view.list->Entries().size());
  }
  statistics.atlasPages = painter->Pictures().AtlasPageCount();
  painter->Pictures().EndFrame();
  statistics.largePictures = painter->Pictures().LargePictureCount();
}

FrameMemory::View FrameRenderer::ListView(const Camera& camera, DrawList& list) {
  const RenderTexture* texture = camera.targetTexture.Get();
  const Vec2Int corner = camera.PixelViewport().min;
  const Vec2Int size = camera.PixelViewport().Size();
  FrameMemory::View view{
      .surface = {texture ? painter->Pictures().TargetOf(*texture).Framebuffer() : framebuffer,
                  corner.x, corner.y, size.x, size.y},
      .list = &list};
  // A texture takes the background as it is, alpha included. On the screen, an alpha of 0 leaves
  // what earlier cameras painted, and any above it clears to the opaque colour.
  if (texture) {
    view.clear = camera.background;
  } else if (camera.background.a > 0) {
    view.clear = camera.background.WithAlpha(1);
  }
  World::Get<Stage>().ListView(camera, list);
  return view;
}

Bitmap FrameRenderer::ReadPixels() const {
  Bitmap pixels(Screen::Width(), Screen::Height());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
  // OpenGL hands over the bottom row first.
  pixels.FlipVertically();
  return pixels;
}

}  // namespace keepward
