#pragma once

#include "engine/devices/DeviceEvent.h"
#include "engine/scene/SceneObject.h"

namespace keepward {

/// Plays the current world as a person does: only through device events, a frame for each.
class Hand {
 public:
  /// A screen point, or the middle of an object of the interface or of the world.
  struct Spot {
    Spot(Vec2 point) : point(point) {}
    Spot(float x, float y) : point(x, y) {}
    /// `within` runs from (0, 0) at the bottom left of the object's rectangle to (1, 1).
    Spot(Ref<SceneObject> object, Vec2 within = Vec2(0.5f));

    Vec2 point;
  };

  void MoveTo(Spot spot) { Send(MouseMoveEvent{spot.point}); }
  void Down() { Send(MouseButtonEvent{MouseButton::Left, true}); }
  void Up() { Send(MouseButtonEvent{MouseButton::Left, false}); }
  void Click(Spot spot);
  /// Lets go only once the pointer has come to rest, so nothing is flicked.
  void Drag(Spot from, Spot to);
  /// Up is positive.
  void TurnWheel(float notches) { Send(MouseWheelEvent{{0, notches}}); }

  void Touch(TouchPhase phase, Spot spot, int finger = 0);
  void Tap(Spot spot);

  /// Presses and releases.
  void Press(Key key);
  /// The same on a gamepad, which is plugged in if there is none.
  void Press(GamepadButton button);

  void Send(const DeviceEvent& event);
};

}  // namespace keepward
