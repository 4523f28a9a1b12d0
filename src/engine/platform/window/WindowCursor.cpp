#include "engine/platform/window/WindowCursor.h"

#include <SDL.h>

#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/window/SdlSurface.h"
#include "engine/scene/World.h"

namespace keepward {

WindowCursor::WindowCursor(SDL_Window* window) : window(window) {
  auto& cursor = World::Get<HardwareCursor>();
  cursor.OnPictureChanged.Subscribe(this, [this] { pictureChanged = true; });
  cursor.OnWarp.Subscribe(this, &WindowCursor::Warp);
}

WindowCursor::~WindowCursor() { SDL_FreeCursor(shape); }

void WindowCursor::Follow() {
  const auto& cursor = World::Get<HardwareCursor>();
  if (std::exchange(pictureChanged, false)) ShowPicture();
  // A locked pointer is only hidden and held in the window, so that it still reports where it is.
  // SDL's relative mode would hear nothing from a pointer that is placed rather than nudged (a
  // tablet, a remote desktop, a virtual machine's mouse), and would put the pointer back where it
  // was locked when let go, far from where the player then clicks.
  const bool shown = cursor.IsVisible() && cursor.LockMode() != CursorLockMode::Locked;
  if (std::exchange(visible, shown) != shown) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  const bool held = cursor.LockMode() != CursorLockMode::None;
  if (std::exchange(grabbed, held) != held) {
    SDL_SetWindowMouseGrab(window, held ? SDL_TRUE : SDL_FALSE);
  }
}

Vec2 WindowCursor::UnitsPerPixel() const {
  Vec2Int size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  return Vec2(size) / Vec2(Screen::Size());
}

void WindowCursor::ShowPicture() {
  const auto& cursor = World::Get<HardwareCursor>();
  SDL_Cursor* next = nullptr;
  if (const Bitmap& picture = cursor.Picture(); !picture.IsEmpty()) {
    const Vec2 scale = UnitsPerPixel();
    const Vec2Int size = glm::max(glm::round(Vec2(picture.Width(), picture.Height()) * scale), 1.f);
    const Vec2Int hotspot = glm::clamp(Vec2Int(cursor.Hotspot() * scale), Vec2Int(0), size - 1);
    const SdlSurface surface(picture.Resized(size.x, size.y));
    next = SDL_CreateColorCursor(surface.Get(), hotspot.x, hotspot.y);
    if (!next) Log::Warning("The cursor's picture cannot be shown: {}", SDL_GetError());
  }
  SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
  SDL_FreeCursor(std::exchange(shape, next));
}

void WindowCursor::Warp(Vec2 position) {
  const Vec2Int point = Vec2(position.x, Screen::Height() - position.y) * UnitsPerPixel();
  SDL_WarpMouseInWindow(window, point.x, point.y);
}

}  // namespace keepward
