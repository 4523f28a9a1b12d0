/*
 * Each frame places its object over a base point and adds a sine wave to the height. The Show
 * calls only record what to follow and reveal the sprite; BasePoint works out the place anew in
 * Update, so a moving target is followed. ResetIndicator hides the sprite and clears the recorded
 * state.
 */
#include "menus/feedback/GenericIndicator.h"

#include <cmath>

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/UiRect.h"

namespace keepward {

void GenericIndicator::Awake() {
  Instance = this;
  if (const auto sprite = Owner().GetComponentInChildren<SpriteRenderer>(Inactive::Include)) {
    indicator = sprite->GetObject();
    indicator->SetActive(false);
  }
}

void GenericIndicator::ShowIndicatorPosition(Vec2 point) {
  if (indicator) indicator->SetActive(true);
  position = point;
}

void GenericIndicator::ShowIndicatorTransform(Ref<SceneObject> newTarget, Vec2 offset) {
  if (indicator) indicator->SetActive(true);
  target = newTarget;
  offsetVector = offset;
}

void GenericIndicator::ShowIndicatorUITransform(Ref<SceneObject> newTarget, Vec2 offset) {
  ShowIndicatorTransform(newTarget, offset);
  isUI = true;
}

void GenericIndicator::ResetIndicator() {
  if (indicator) indicator->SetActive(false);
  target = nullptr;
  offsetVector = Vec2(0);
  position = Vec2(0);
  isUI = false;
}

// An interface element is found on the screen and brought back into the world through the camera.
Vec2 GenericIndicator::BasePoint() const {
  // The offset belongs to targets and is not added to a plain point.
  if (!target) return position;
  Vec2 point = target->Position();
  const Ref<Camera> camera = Camera::Main();
  if (isUI && camera) {
    // Without a camera or a rectangle, the target's own position is used instead.
    if (const Ref<UiRect> rect = UiRect::Of(target)) {
      const Vec2 screen = rect->LocalToScreen(rect->LocalRect().Center());
      point = camera->ViewportToWorld(camera->ScreenToViewport(screen));
    }
  }
  return point + offsetVector;
}

void GenericIndicator::Update() {
  const Vec2 base = BasePoint();
  // With an offset of 2 and a bounce height of 1, the marker swings between 1 and 3 above the
  // base.
  Owner().SetPosition(
      {base.x, base.y + yOffset + bounceHeight * std::sin(Time::Now() * bounceSpeed)});
}

}  // namespace keepward
