#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/math/Math.h"
#include "engine/scene/Event.h"
#include "engine/scene/System.h"

namespace keepward {

enum class CursorLockMode {
  None,
  Locked,    ///< Held in the window and hidden. Moving the mouse is still reported.
  Confined,  ///< Free inside the window.
};

/// The system's own mouse pointer. The window, if there is one, follows what is set here.
class HardwareCursor final : public System {
 public:
  /// `hotspot` is in pixels from the picture's top left. An empty picture is the system's arrow.
  void SetPicture(Bitmap shape, Vec2 hotspot);
  const Bitmap& Picture() const { return picture; }
  Vec2 Hotspot() const { return clickPoint; }

  void SetVisible(bool value) { visible = value; }
  bool IsVisible() const { return visible; }
  void SetLockMode(CursorLockMode mode) { lockMode = mode; }
  CursorLockMode LockMode() const { return lockMode; }

  /// Moves the pointer to a point of the screen, where the next frame finds it.
  void Warp(Vec2 position);

  // For the window.
  Event<> OnPictureChanged;
  Event<Vec2> OnWarp;

 private:
  Bitmap picture;
  Vec2 clickPoint{0};
  bool visible = true;
  CursorLockMode lockMode = CursorLockMode::None;
};

}  // namespace keepward
