/*
 * Fit records the whole shape, so Update refits when either the size or the safe area changes.
 */
#include "input/screen/FixedAspectRatio.h"

#include "engine/graphics/Camera.h"

namespace keepward {

Rect FixedAspectRatio::ViewportFor(float screenAspect, float targetAspect) {
  if (screenAspect <= targetAspect) return {Vec2(0), Vec2(1)};
  // A 2400 x 1080 screen against 16:9 gives width 0.8 and left 0.1, so x runs from 0.1 to 0.9.
  const float width = targetAspect / screenAspect;
  const float left = (1 - width) / 2;
  return {{left, 0}, {left + width, 1}};
}

void FixedAspectRatio::Fit() {
  fittedTo = ScreenShape::Now();
  if (const Ref<Camera> camera = GetComponent<Camera>()) {
    camera->viewport = ViewportFor(fittedTo->Aspect(), targetAspect);
  }
}

void FixedAspectRatio::Update() {
  if (fittedTo != ScreenShape::Now()) Fit();
}

}  // namespace keepward
