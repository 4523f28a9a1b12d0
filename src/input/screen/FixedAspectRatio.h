#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "input/screen/ScreenShape.h"

namespace keepward {

/// Narrows the viewport of the camera on its object to `targetAspect` on a wider screen, with
/// bars left and right, and gives it the whole screen otherwise; again whenever the screen
/// changes.
class FixedAspectRatio final : public Component {
 public:
  float targetAspect = 1.7777778f;

  /// The viewport, in fractions of the screen, that a camera gets on a screen of this shape.
  static Rect ViewportFor(float screenAspect, float targetAspect);
  void Fit();

 private:
  void Start() override { Fit(); }
  void Update() override;

  std::optional<ScreenShape> fittedTo;

  DESIGNER_FIELDS(FixedAspectRatio, targetAspect)
};

}  // namespace keepward
