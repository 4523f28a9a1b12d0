#pragma once

#include <string>
#include <vector>

#include "engine/devices/ControlLayout.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace keepward {

/// The state of one keyboard, mouse, gamepad, joystick or touchscreen. `Devices` owns and writes
/// it; a `Ref` to it tests false once it is unplugged or removed.
class Device final : public Object {
 public:
  Device(DeviceKind kind, std::string name, bool native);

  DeviceKind Kind() const { return kind; }
  /// The kind's name ("Mouse") for real hardware, otherwise the name it was added under.
  const std::string& Name() const { return name; }
  /// Real hardware, as opposed to a device that the game added and writes itself.
  bool IsNative() const { return native; }
  bool IsEnabled() const { return enabled; }

  /// `control` is a `Key`, `MouseButton`, `GamepadButton` or `Stick`, or an index of the layout.
  Vec2 Value(auto control) const { return State(control).value; }
  bool IsPressed(auto control) const { return State(control).pressed; }
  bool WasPressedThisFrame(auto control) const { return State(control).wentDown; }
  bool WasReleasedThisFrame(auto control) const { return State(control).wentUp; }
  const ControlInfo& Info(int control) const { return ControlLayout(kind)[control]; }

  // Of a mouse.
  Vec2 Position() const { return Value(controls::kMousePosition); }
  Vec2 Delta() const { return Value(controls::kMouseDelta); }
  Vec2 Scroll() const { return Value(controls::kMouseScroll); }

 private:
  friend class Devices;

  /// One control's value, and what happened to it in this frame.
  struct ControlState {
    Vec2 value{};
    bool pressed = false;
    bool wentDown = false;
    bool wentUp = false;
    bool swallowed = false;  ///< Held, but its press was claimed and is reported to nobody.
  };

  const ControlState& State(int control) const { return states.at(control); }
  const ControlState& State(auto control) const { return State(controls::Of(control)); }

  DeviceKind kind;
  std::string name;
  bool native;
  bool enabled = true;
  int pad = -1;
  std::vector<ControlState> states;
};

}  // namespace keepward
