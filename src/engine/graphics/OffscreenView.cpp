/*
 * Draws the world into a texture as large as the screen and reads the pixels back.
 */
#include "engine/graphics/OffscreenView.h"

#include <epoxy/gl.h>

#include "engine/graphics/gl/GpuTexture.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

namespace keepward {

OffscreenView::OffscreenView() { renderer.SetEnabled(false); }

// Members go in reverse order, renderer, texture, then context, so the context outlives what was
// made in it. `GpuTexture` is a complete type only here.
OffscreenView::~OffscreenView() = default;

void OffscreenView::FitScreen() {
  if (screen && Vec2Int(screen->Width(), screen->Height()) == Screen::Size()) return;
  screen = std::make_unique<GpuTexture>(Screen::Width(), Screen::Height());
  renderer.SetFramebuffer(screen->Framebuffer());
}

void OffscreenView::Draw() {
  FitScreen();
  renderer.Draw();
  glFinish();
}

Bitmap OffscreenView::Capture() {
  Draw();
  return renderer.ReadPixels();
}

Bitmap OffscreenView::CaptureFrame(float realSeconds) {
  // The frame draws inside `RunFrame`, so its target must fit beforehand.
  FitScreen();
  renderer.SetEnabled(true);
  World::Current().RunFrame(realSeconds);
  renderer.SetEnabled(false);
  // The frame itself changed the resolution.
  if (Vec2Int(screen->Width(), screen->Height()) != Screen::Size()) Draw();
  return renderer.ReadPixels();
}

}  // namespace keepward
