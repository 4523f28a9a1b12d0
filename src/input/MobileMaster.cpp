#include "input/MobileMaster.h"

#include "core/scenes/DontDestroyOnLoadManager.h"
#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "engine/devices/Devices.h"

namespace keepward {

void MobileMaster::Awake() { BecomeUnique(Instance, this); }

void MobileMaster::Update() {
  if (!isMobile) return;
  isZoomingIn = isZoomingOut = isPressingScreen = false;
  const Devices& devices = World::Get<Devices>();
  if (!devices.Touchscreen()) return;

  // A finger on the interface belongs to the interface, and drops out of play if it slides there.
  std::vector<Touch> active;
  for (const Touch& touch : devices.Touches()) {
    if (touch.IsPressed() && !Helpers::IsPositionOverUI(touch.position)) active.push_back(touch);
  }
  std::erase_if(trackedActiveSingleTouches, [&](int id) {
    if (std::ranges::any_of(active, [id](const Touch& touch) { return touch.id == id; })) {
      return false;
    }
    // A finger that lifted without dragging tapped.
    if (!isDragging) isPressingScreen = true;
    isDragging = false;
    return true;
  });

  if (active.size() >= 2) {
    const float distance = Distance(active[0].position, active[1].position);
    // The first frame of a pinch only learns how far apart the fingers are.
    if (lastPinchDistance > 0) {
      isZoomingIn = distance < lastPinchDistance;
      isZoomingOut = distance > lastPinchDistance;
    }
    lastPinchDistance = distance;
    return;
  }
  lastPinchDistance = -1;
  if (active.empty()) return;
  const Touch& touch = active.front();
  if (touch.phase == TouchPhase::Began) {
    lastTouchPosition = touch.position;
    isDragging = false;
    trackedActiveSingleTouches.insert(touch.id);
  } else if (touch.phase == TouchPhase::Moved) {
    const Vec2 step = touch.position - lastTouchPosition;
    if (Length(step) > kDragThreshold) {
      moveCameraDirection = step;
      isDragging = true;
      trackedActiveSingleTouches.insert(touch.id);
      CustomDebug::Log("Dragging the camera by {}, {}", step.x, step.y);
    }
    lastTouchPosition = touch.position;
  }
}

}  // namespace keepward
