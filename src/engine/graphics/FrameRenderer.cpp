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

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw() {
  statistics = {};
  const Painter::Surface screen{framebuffer, 0, 0, Screen::Width(), Screen::Height()};
  Painter::Clear(screen, Color::Black());
  for (const Ref<Camera>& camera : Camera::InDrawingOrder()) DrawView(*camera);

  World::Get<Stage>().ListOverlays(list);
  statistics.drawCalls += painter->Paint(list, screen);
  statistics.quads += static_cast<int>(list.Entries().size());
  statistics.atlasPages = painter->Pictures().AtlasPageCount();
  painter->Pictures().EndFrame();
}

void FrameRenderer::DrawView(const Camera& camera) {
  const RenderTexture* texture = camera.targetTexture.Get();
  const Vec2Int corner = camera.PixelViewport().min;
  const Vec2Int size = camera.PixelViewport().Size();
  const Painter::Surface surface{
      texture ? painter->Pictures().TargetOf(*texture).Framebuffer() : framebuffer, corner.x,
      corner.y, size.x, size.y};
  if (texture) {
    Painter::Clear(surface, camera.background);
  } else if (camera.background.a > 0) {
    Painter::Clear(surface, camera.background.WithAlpha(1));
  }
  World::Get<Stage>().ListView(camera, list);
  statistics.drawCalls += painter->Paint(list, surface);
  statistics.quads += static_cast<int>(list.Entries().size());
}

Bitmap FrameRenderer::ReadPixels() const {
  Bitmap pixels(Screen::Width(), Screen::Height());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
  pixels.FlipVertically();
  return pixels;
}

}  // namespace keepward
