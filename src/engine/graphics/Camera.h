#pragma once

#include <vector>

#include "engine/graphics/RenderTexture.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Looks straight at the world from its object's position, and draws what it sees on the screen
/// or into a render texture while it is enabled.
class Camera final : public Component {
 public:
  /// The enabled camera tagged "MainCamera", or else the first one that draws on the screen.
  static Ref<Camera> Main();
  /// The enabled cameras in the order they draw: those with a texture first, then by `depth`.
  static std::vector<Ref<Camera>> InDrawingOrder();

  /// `viewport` in whole pixels of the screen or the texture.
  Rect PixelViewport() const;
  /// Width over height.
  float Aspect() const;
  /// The part of the world that it sees.
  Rect View() const;

  /// Viewport points run from (0, 0) at the bottom left of the view to (1, 1).
  Vec2 WorldToViewport(Vec2 point) const;
  Vec2 ViewportToWorld(Vec2 point) const;
  /// Screen points are pixels from the bottom left.
  Vec2 ViewportToScreen(Vec2 point) const;
  Vec2 ScreenToViewport(Vec2 point) const;
  Vec2 WorldToScreen(Vec2 point) const { return ViewportToScreen(WorldToViewport(point)); }
  Vec2 ScreenToWorld(Vec2 point) const { return ViewportToWorld(ScreenToViewport(point)); }

  /// Jolts the picture by up to `amplitude` world units, dying away over `seconds` of real time.
  /// Only the picture moves: the object stays, and so does what the pointer points at.
  void Shake(float amplitude, float seconds, float frequency = 25);
  Vec2 ShakeOffset() const;
  Rect ShakenView() const;

  /// Half the height of the view, in world units.
  float orthographicSize = 5;
  /// Where it draws, in fractions of the screen or the texture.
  Rect viewport{{0, 0}, {1, 1}};
  /// A wholly transparent one keeps what earlier cameras drew on the screen.
  Color background = Color::FromRgb(0x2b2233);
  int depth = 0;
  LayerMask layers;
  Ref<RenderTexture> targetTexture;
  /// Scales every shake.
  float shakeMultiplier = 1;

 private:
  /// One shake, which dies away over its seconds.
  struct Jolt {
    float start = 0;
    float amplitude = 0;
    float seconds = 0;
    float frequency = 0;
  };

  void CheckContent() const override;

  std::vector<Jolt> jolts;

  DESIGNER_FIELDS(Camera, orthographicSize, viewport, background, depth, layers, targetTexture,
                  shakeMultiplier)
};

}  // namespace keepward
