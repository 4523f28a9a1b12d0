#pragma once

#include <variant>

#include "engine/devices/Buttons.h"
#include "engine/math/Math.h"

// What the player's hardware reports, free of any window system. The window, the tests and the
// playtester all hand these to Devices::Feed. Positions are screen pixels with y up.

namespace keepward {

/// A key of the keyboard went down or up.
struct KeyEvent {
  Key key;
  bool pressed;
};

/// The mouse pointer is now at `position`.
struct MouseMoveEvent {
  Vec2 position;
};

/// A mouse button went down or up where the pointer last was.
struct MouseButtonEvent {
  MouseButton button;
  bool pressed;
};

/// One notch of the wheel is 1; up and right are positive.
struct MouseWheelEvent {
  Vec2 scroll;
};

/// `pad` is any number that tells this controller from the others plugged in.
struct PadConnectedEvent {
  int pad = 0;
  DeviceKind kind = DeviceKind::Gamepad;
};

/// The controller `pad` was unplugged.
struct PadDisconnectedEvent {
  int pad = 0;
};

/// `value` is 0 or 1, and anything between for a trigger. South is a joystick's only button.
struct PadButtonEvent {
  GamepadButton button;
  float value;
  int pad = 0;
};

/// Where the stick is before the dead zone: -1 to 1 on each axis, y up. Left is a joystick's stick.
struct PadStickEvent {
  Stick stick;
  Vec2 value;
  int pad = 0;
};

/// `finger` is any number that stays the same from Began to Ended.
struct TouchEvent {
  TouchPhase phase;
  Vec2 position;
  long long finger = 0;
};

/// The window will not hear of releases any more, so whatever is held counts as let go, and the
/// pointer is away until it next moves.
struct FocusLostEvent {};

/// The mouse left the window: its last position stays, but nobody is pointing there.
struct PointerLeftEvent {};

using DeviceEvent = std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, MouseWheelEvent,
                                 PadConnectedEvent, PadDisconnectedEvent, PadButtonEvent,
                                 PadStickEvent, TouchEvent, FocusLostEvent, PointerLeftEvent>;

}  // namespace keepward
