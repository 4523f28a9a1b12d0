/*
 * Adds up the held keys, pads and sticks into one vector, reduces it to one of four directions and
 * times its repeats. Submit and cancel are separate checks for presses made in this frame and keep
 * no state.
 */
#include "engine/ui/events/NavigationInput.h"

#include "engine/devices/Devices.h"

namespace keepward {
namespace {

constexpr float kStickThreshold = 0.5f;

bool WasPressedOnAny(const Devices& devices, DeviceKind kind, int control) {
  return std::ranges::any_of(devices.AllOf(kind), [&](const Ref<Device>& device) {
    return device->WasPressedThisFrame(control);
  });
}

Vec2 HeldVector(const Devices& devices) {
  const auto key = [&](Key arrow, Key letter) {
    // An arrow and its letter count once together, and opposite keys cancel out.
    return float(devices.IsKeyHeld(arrow) || devices.IsKeyHeld(letter));
  };
  Vec2 sum(key(Key::RightArrow, Key::D) - key(Key::LeftArrow, Key::A),
           key(Key::UpArrow, Key::W) - key(Key::DownArrow, Key::S));
  for (const Ref<Device>& pad : devices.AllOf(DeviceKind::Gamepad)) {
    // Virtual pads do not steer the menus, though their south and east buttons still submit and
    // cancel.
    if (!pad->IsNative()) continue;
    const auto button = [&](GamepadButton which) { return float(pad->IsPressed(which)); };
    sum += pad->Value(Stick::Left);
    sum += Vec2(button(GamepadButton::DpadRight) - button(GamepadButton::DpadLeft),
                button(GamepadButton::DpadUp) - button(GamepadButton::DpadDown));
  }
  for (const Ref<Device>& joystick : devices.AllOf(DeviceKind::Joystick)) {
    // An on-screen stick is for playing, not for the menus.
    if (joystick->IsNative()) sum += joystick->Value(controls::kJoystickStick);
  }
  return sum;
}

std::optional<MoveDirection> DirectionOf(Vec2 vector) {
  // The length of the whole sum counts: (0.3, 0.3) is about 0.42 and gives nothing. At (0.5, 0.5)
  // neither axis is larger, and the tie goes to Up.
  if (Length(vector) <= kStickThreshold) return std::nullopt;
  if (std::abs(vector.x) > std::abs(vector.y)) {
    return vector.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  }
  return vector.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

bool NavigationInput::WasSubmitPressed(const Devices& devices) {
  return devices.WasKeyPressed(Key::Enter) || devices.WasKeyPressed(Key::NumpadEnter) ||
         WasPressedOnAny(devices, DeviceKind::Gamepad, controls::Of(GamepadButton::South)) ||
         WasPressedOnAny(devices, DeviceKind::Joystick, controls::kJoystickTrigger);
}

bool NavigationInput::WasCancelPressed(const Devices& devices) {
  return devices.WasKeyPressed(Key::Escape) ||
         WasPressedOnAny(devices, DeviceKind::Gamepad, controls::Of(GamepadButton::East));
}

std::optional<MoveDirection> NavigationInput::NextMove(const Devices& devices) {
  const std::optional<MoveDirection> direction = DirectionOf(HeldVector(devices));
  // A new direction moves at once and restarts the delay. Letting go also lands here and returns
  // nothing.
  if (direction != held) {
    held = direction;
    untilRepeat = kRepeatDelay;
    return held;
  }
  untilRepeat -= Time::RealDelta();
  if (untilRepeat > 0) return std::nullopt;
  // Set afresh rather than added to, so a long frame yields one move and no burst. Held steadily,
  // a direction moves at 0, then after about 0.45 and 0.55 seconds.
  untilRepeat = kRepeatInterval;
  return held;
}

}  // namespace keepward
