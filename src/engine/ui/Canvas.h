#pragma once

#include "engine/graphics/Overlay.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Graphic.h"

namespace keepward {

/// Draws the graphics on and under its object, parents first and siblings in order.
///
/// An overlay covers the screen and the cameras' pictures, by `sortingOrder`; its world
/// coordinates are screen pixels. A world canvas is a renderer like any other. A canvas inside
/// another has that one's mode, but its own place in the order, and escapes the masks above it.
class Canvas final : public Renderer, public Overlay {
 public:
  enum class Mode { Overlay, World };
  BOOST_DESCRIBE_NESTED_ENUM(Mode, Overlay, World)

  /// An overlay is at least this large on both axes, whatever the shape of the screen.
  static constexpr Vec2 kReferenceSize{1920, 1080};

  explicit Canvas(Mode mode = Mode::Overlay);

  /// The outermost canvas around this one, or itself.
  Ref<Canvas> Root() const;
  bool IsOverlay() const { return Root()->mode == Mode::Overlay; }
  Ref<UiRect> GetRect() const { return UiRect::Of(GetObject()); }
  /// Pixels for each canvas unit of an overlay.
  static float ScaleFactor();

  /// Between screen pixels and the world coordinates of this canvas's objects.
  Vec2 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec2 worldPoint) const;

  /// The ray cast targets of all canvases under a screen point, the foremost first.
  static std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint);

  Rect Bounds() const override;
  void Draw(DrawList& list) const override;
  int OverlayOrder() const override { return sortingOrder; }
  void DrawOverlay(DrawList& list) const override { Draw(list); }

 private:
  friend class CanvasRegistry;

  void Awake() override { FitScreen(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void FitScreen();
  void CollectHits(Vec2 worldPoint, std::vector<Ref<Graphic>>& hits) const;

  Mode mode;

  DESIGNER_FIELDS(Canvas, mode)
};

}  // namespace keepward
