#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "input/screen/ScreenShape.h"

namespace keepward {

class Camera;

/// Lowers the viewport of the main camera to `targetAspectRatio` on a narrower screen, with bars
/// above and below, and gives it the whole screen otherwise; again whenever the screen changes.
class AspectRatioEnforcer final : public Component {
 public:
  float targetAspectRatio = 1.7777778f;
  /// The main camera when not set.
  Ref<Camera> mainCamera;

  /// The viewport, in fractions of the screen, that a camera gets on a screen of this shape.
  static Rect ViewportFor(float screenAspect, float targetAspect);
  void Fit();

 private:
  void Start() override;
  void Update() override;

  std::optional<Vec2Int> fittedTo;

  DESIGNER_FIELDS(AspectRatioEnforcer, targetAspectRatio, mainCamera)
};

}  // namespace keepward
