#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/devices/Device.h"
#include "engine/devices/DeviceEvent.h"
#include "engine/devices/Touch.h"
#include "engine/scene/Event.h"
#include "engine/scene/World.h"

namespace keepward {

/// Every input device and what it is doing in this frame. Events are queued by `Feed` and applied
/// in order as a frame begins. One that would hide an earlier one (the release of a key pressed in
/// the same frame, a move after a click) waits for the next frame, so polling misses nothing.
class Devices final : public System {
 public:
  /// A stick reads zero inside the inner radius and is fully pushed from the outer one.
  static constexpr float kInnerDeadZone = 0.15f;
  static constexpr float kOuterDeadZone = 0.925f;
  /// A trigger lets go lower than it presses, so that it does not chatter.
  static constexpr float kPressPoint = 0.5f;
  static constexpr float kReleasePoint = 0.375f;

  Devices();

  void Feed(const DeviceEvent& event) { queue.push_back(event); }

  // The plain queries. They work whether or not any action is enabled.
  bool IsKeyHeld(Key key) const { return Keyboard().IsPressed(key); }
  bool WasKeyPressed(Key key) const { return Keyboard().WasPressedThisFrame(key); }
  bool WasKeyReleased(Key key) const { return Keyboard().WasReleasedThisFrame(key); }
  /// A key, a mouse or controller button or a finger went down in this frame.
  bool WasAnyKeyPressed() const { return anyKeyPressed; }
  /// Where the real mouse or a finger was last. Virtual mice do not count.
  Vec2 PointerPosition() const { return pointerPosition; }
  /// Since the mouse left the window or the window lost the focus, until the pointer next moves.
  bool IsPointerAway() const { return pointerAway; }
  /// The notches that the wheel turned in this frame; up is positive.
  float WheelScroll() const { return wheelScroll; }
  /// The fingers on the screen in the order they came down, with those lifted in this frame.
  const std::vector<Touch>& Touches() const { return touches; }

  Device& Keyboard() const { return *keyboard; }
  Device& Mouse() const { return *mouse; }
  /// There is none until the first touch.
  Ref<Device> Touchscreen() const { return touchscreen; }
  /// In the order they were added; the real keyboard and mouse are always there.
  std::vector<Ref<Device>> All() const;
  std::vector<Ref<Device>> AllOf(DeviceKind kind) const;

  /// Adds a device that the game writes itself, such as the mouse "VirtualMouse".
  Ref<Device> AddDevice(DeviceKind kind, std::string name);
  /// Releases what it holds first. The real keyboard and mouse can only be disabled.
  void RemoveDevice(Ref<Device> device);
  /// A disabled device holds nothing and reports nothing.
  void SetEnabled(Ref<Device> device, bool enabled);

  // Writes take effect, and fire actions, at once.
  void Write(Ref<Device> device, int control, Vec2 value);
  void WriteMousePosition(Ref<Device> device, Vec2 position);
  void WriteMouseDelta(Ref<Device> device, Vec2 delta);
  void WriteMouseButton(Ref<Device> device, MouseButton button, bool pressed);
  /// Lets an on-screen control stand in for the one at `path` ("<Joystick>/stick"), on a device
  /// of that kind named "OnScreen". A button's value is its x.
  void DriveControl(std::string_view path, Vec2 value);

  /// While set, it is asked about each press of real hardware, with how far it is pressed. A press
  /// that it claims is never reported, nor is its release.
  using PressFilter = std::function<bool(const Device&, int control, float amount)>;
  void SetPressFilter(PressFilter filter) { pressFilter = std::move(filter); }

  /// What a prompt shows for a control. Keys are named by the player's keyboard layout.
  std::string_view DisplayName(DeviceKind kind, int control) const;
  void SetKeyLabel(Key key, std::string label) { keyLabels[controls::Of(key)] = std::move(label); }

  Event<Ref<Device>> OnDeviceAdded;
  /// Raised while the device still exists.
  Event<Ref<Device>> OnDeviceRemoved;
  /// A button went down or up, or another control took a new value.
  Event<Ref<Device>, int> OnControlChanged;
  /// Raised in every frame once its events are applied, before any component updates.
  Event<> OnAfterInput;

 private:
  void Run(Phase phase) override;
  void ApplyQueuedEvents();
  void ForgetLastFrame();
  bool MustWait(const DeviceEvent& event) const;

  void Apply(const KeyEvent& event);
  void Apply(const MouseMoveEvent& event);
  void Apply(const MouseButtonEvent& event);
  void Apply(const MouseWheelEvent& event);
  void Apply(const PadConnectedEvent& event);
  void Apply(const PadDisconnectedEvent& event);
  void Apply(const PadButtonEvent& event);
  void Apply(const PadStickEvent& event);
  void Apply(const TouchEvent& event);
  void Apply(const FocusLostEvent& event);
  void Apply(const PointerLeftEvent& event);

  Ref<Device> Add(DeviceKind kind, std::string name, bool native, int pad = -1);
  Ref<Device> FindPad(int pad) const;
  /// Changes a control without telling anyone; true if there is something to tell.
  bool Store(Device& device, int control, Vec2 value);
  void Release(Ref<Device> device);
  void BeginTouch(const TouchEvent& event);
  void PublishTouch(Touch touch);

  std::deque<DeviceEvent> queue;
  std::vector<std::unique_ptr<Device>> devices;
  Ref<Device> keyboard;
  Ref<Device> mouse;
  Ref<Device> touchscreen;
  std::vector<Touch> touches;
  int lastTouchId = 0;
  Vec2 pointerPosition{};
  bool pointerAway = false;
  float wheelScroll = 0;
  bool anyKeyPressed = false;
  PressFilter pressFilter;
  std::vector<std::string> keyLabels;
};

}  // namespace keepward
