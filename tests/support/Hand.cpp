/*
 * Turns the gestures of a person into device events. Each event goes through `Send`, which feeds
 * it and runs one frame before the next, so the world sees a press and its release in separate
 * frames.
 */
#include "support/Hand.h"

#include "engine/devices/Devices.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/UiRect.h"
#include "support/WorldTest.h"

namespace keepward {

Hand::Spot::Spot(Ref<SceneObject> object, Vec2 within) {
  if (const Ref<UiRect> rect = object->GetComponent<UiRect>()) {
    // Measured from the rectangle's lower corner, so (0.5, 0.5) is its middle wherever the pivot
    // lies.
    point = rect->LocalToScreen(rect->LocalRect().min + rect->Size() * within);
  } else {
    point = Camera::Main()->WorldToScreen(object->Position());
  }
}

void Hand::Click(Spot spot) {
  MoveTo(spot);
  Down();
  Up();
}

void Hand::Drag(Spot from, Spot to) {
  constexpr int kMovingFrames = 4;
  constexpr int kRestingFrames = 20;
  MoveTo(from);
  Down();
  for (int frame = 1; frame <= kMovingFrames + kRestingFrames; ++frame) {
    // Frame 4 reaches `to` with 4 / 4 = 1. The later frames pass 1.25 up to 6, so the pointer
    // rests there only as long as `Lerp` holds at its end.
    MoveTo(Lerp(from.point, to.point, static_cast<float>(frame) / kMovingFrames));
  }
  Up();
}

void Hand::Touch(TouchPhase phase, Spot spot, int finger) {
  Send(TouchEvent{phase, spot.point, finger});
}

void Hand::Tap(Spot spot) {
  Touch(TouchPhase::Began, spot);
  Touch(TouchPhase::Ended, spot);
}

void Hand::Press(Key key) {
  Send(KeyEvent{key, true});
  Send(KeyEvent{key, false});
}

void Hand::Press(GamepadButton button) {
  if (World::Get<Devices>().AllOf(DeviceKind::Gamepad).empty()) Send(PadConnectedEvent{});
  Send(PadButtonEvent{button, 1});
  Send(PadButtonEvent{button, 0});
}

void Hand::Send(const DeviceEvent& event) {
  World::Get<Devices>().Feed(event);
  World::Current().RunFrame(WorldTest::kFrame);
}

}  // namespace keepward
