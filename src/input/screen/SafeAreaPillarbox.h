#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "input/screen/ScreenShape.h"

namespace keepward {

class UiRect;

/// On a screen wider than `targetAspect`, narrows the panel that holds the interface to that
/// shape in the middle of the screen, and widens the side bars to fill what is left on each side.
/// It first fits a frame after it starts, once the canvas has its size, and again whenever the
/// screen changes; the on-screen sticks then seat their knobs anew.
class SafeAreaPillarbox final : public Component {
 public:
  Ref<UiRect> safeAreaPanel;
  /// Either may be missing.
  Ref<UiRect> leftBar;
  Ref<UiRect> rightBar;
  float targetAspect = 1.7777778f;

  /// Fits now, from the values the panel and the bars were given before the first fitting.
  void Fit();

 private:
  /// Where a rectangle was placed before it was first fitted.
  struct Placing {
    Vec2 anchorMin{0};
    Vec2 anchorMax{0};
    Vec2 pivot{0};
    Vec2 position{0};
    Vec2 sizeDelta{0};
  };

  void Start() override { waitsAFrame = true; }
  void Update() override;
  static std::optional<Placing> Remember(const Ref<UiRect>& rect);
  static void Restore(const Ref<UiRect>& rect, const std::optional<Placing>& placing);
  /// Canvas units across the whole screen.
  float CanvasWidth() const;

  bool waitsAFrame = false;
  std::optional<ScreenShape> fittedTo;
  std::optional<Placing> authoredPanel;
  std::optional<Placing> authoredLeftBar;
  std::optional<Placing> authoredRightBar;

  DESIGNER_FIELDS(SafeAreaPillarbox, safeAreaPanel, leftBar, rightBar, targetAspect)
};

}  // namespace keepward
