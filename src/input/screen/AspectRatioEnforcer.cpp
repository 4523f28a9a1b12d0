/*
 * Start finds a camera and calls Fit, which records the screen size; Update refits when that size
 * changes.
 */
#include "input/screen/AspectRatioEnforcer.h"

#include "engine/graphics/Camera.h"
#include "engine/platform/Log.h"

namespace keepward {

Rect AspectRatioEnforcer::ViewportFor(float screenAspect, float targetAspect) {
  if (screenAspect >= targetAspect) return {Vec2(0), Vec2(1)};
  // A 4:3 screen against 16:9 gives height 0.75 and bottom 0.125, so y runs from 0.125 to 0.875.
  const float height = screenAspect / targetAspect;
  const float bottom = (1 - height) / 2;
  return {{0, bottom}, {1, bottom + height}};
}

void AspectRatioEnforcer::Start() {
  if (!mainCamera) mainCamera = Camera::Main();
  if (!mainCamera) {
    Log::Error("{} has no camera to letterbox", GetObject()->Name());
    return;
  }
  Fit();
}

void AspectRatioEnforcer::Fit() {
  const ScreenShape shape = ScreenShape::Now();
  fittedTo = shape.size;
  if (mainCamera) mainCamera->viewport = ViewportFor(shape.Aspect(), targetAspectRatio);
}

void AspectRatioEnforcer::Update() {
  // Empty until the first Fit, so a Start without a camera leaves this idle.
  if (fittedTo && fittedTo != ScreenShape::Now().size) Fit();
}

}  // namespace keepward
