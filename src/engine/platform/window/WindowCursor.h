#pragma once

#include "engine/platform/HardwareCursor.h"

struct SDL_Cursor;
struct SDL_Window;

namespace keepward {

/// Makes the pointer over a window do what the world's `HardwareCursor` says.
class WindowCursor final : public Object {
 public:
  explicit WindowCursor(SDL_Window* window);
  ~WindowCursor() override;

  /// Once a frame, so that a mode set and taken back within a frame never disturbs the pointer.
  void Follow();

 private:
  /// The window system's units in one pixel of the game's screen.
  Vec2 UnitsPerPixel() const;
  void ShowPicture();
  void Warp(Vec2 position);

  SDL_Window* window;
  SDL_Cursor* shape = nullptr;
  bool pictureChanged = true;
  bool visible = true;
  bool grabbed = false;
};

}  // namespace keepward
