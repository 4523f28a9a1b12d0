#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/devices/Buttons.h"

namespace keepward {

enum class ControlType {
  Button,     ///< 0 to 1 in x; pressed from half way.
  Direction,  ///< A stick or a d-pad, at most 1 long.
  Position,   ///< A point on the screen.
  Motion,     ///< Adds up during a frame and is zero again in the next.
};

/// One control that every device of a kind has.
struct ControlInfo {
  std::string name;  ///< As in a control path. Empty for a key code that no keyboard here has.
  std::string displayName;
  ControlType type = ControlType::Button;
  std::string usage = {};  ///< The role that a path such as "*/{Submit}" asks for.
  bool derived = false;    ///< A stick's direction: it reads like a button, but is none.
};

/// The controls of a kind of device; a control's index is its place here.
std::span<const ControlInfo> ControlLayout(DeviceKind kind);
std::string_view DeviceKindName(DeviceKind kind);

/// Indexes into the layouts. A stick is followed by its up, down, left and right buttons.
namespace controls {

constexpr int Of(Key key) { return static_cast<int>(key); }
constexpr int Of(MouseButton button) { return static_cast<int>(button); }
constexpr int Of(GamepadButton button) { return static_cast<int>(button); }

constexpr int kMousePosition = Of(MouseButton::Back) + 1;
constexpr int kMouseDelta = kMousePosition + 1;
constexpr int kMouseScroll = kMouseDelta + 1;

constexpr int kControlsPerStick = 5;
constexpr int kDpad = Of(GamepadButton::DpadRight) + 1;
constexpr int Of(Stick stick) { return kDpad + 1 + static_cast<int>(stick) * kControlsPerStick; }

constexpr int kJoystickTrigger = 0;
constexpr int kJoystickStick = 1;

constexpr int kTouchPress = 0;
constexpr int kTouchPosition = 1;
constexpr int kMaxTouches = 10;
constexpr int TouchPress(int slot) { return 2 + 2 * slot; }
constexpr int TouchPosition(int slot) { return 3 + 2 * slot; }

}  // namespace controls

}  // namespace keepward
