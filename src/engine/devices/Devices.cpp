/*
 * Turns queued hardware events into control states and notices. In the Devices phase, Run clears
 * the last frame's marks and then applies events until one must wait; the AfterInput phase raises
 * OnAfterInput. The Apply overloads translate events into Write calls, which game code may also
 * make directly; Write stores through Store and then raises OnControlChanged. Listeners run in the
 * middle of this and may remove devices, so refs are tested again after a notice.
 */
#include "engine/devices/Devices.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/devices/ControlPath.h"

namespace keepward {
namespace {

constexpr std::string_view kOnScreenName = "OnScreen";

Vec2 ButtonValue(bool pressed) { return {pressed ? 1.f : 0.f, 0.f}; }

// Rescales the length between the two radii to 0 to 1 and keeps the direction, so the stick does
// not jump at the inner edge. A raw length of 0.5375 gives 0.3875 / 0.775 = 0.5. The early return
// also keeps a centred stick from dividing by zero.
Vec2 WithDeadZone(Vec2 raw) {
  const float length = Length(raw);
  if (length <= Devices::kInnerDeadZone) return {};
  const float travel = Devices::kOuterDeadZone - Devices::kInnerDeadZone;
  return raw / length * std::min((length - Devices::kInnerDeadZone) / travel, 1.f);
}

bool IsDpadButton(const Device& device, int control) {
  return device.Kind() == DeviceKind::Gamepad && control >= controls::Of(GamepadButton::DpadUp) &&
         control <= controls::Of(GamepadButton::DpadRight);
}

// Opposite buttons cancel out, and a diagonal is shortened to length 1: up and right give about
// (0.71, 0.71).
Vec2 DpadDirection(const Device& pad) {
  const Vec2 sum(pad.IsPressed(GamepadButton::DpadRight) - pad.IsPressed(GamepadButton::DpadLeft),
                 pad.IsPressed(GamepadButton::DpadUp) - pad.IsPressed(GamepadButton::DpadDown));
  return Normalized(sum);
}

// The d-pad is a Direction too, but four buttons do not follow it in the layout. Treated as a
// stick, it would overwrite the stick controls that come next.
bool IsStick(const Device& device, int control) {
  return device.Info(control).type == ControlType::Direction &&
         !(device.Kind() == DeviceKind::Gamepad && control == controls::kDpad);
}

// Has to pass before a button's index is used on a pad, since a joystick's layout has other
// controls at those places.
bool HasControlFor(const Ref<Device>& pad, GamepadButton button) {
  return pad && (pad->Kind() == DeviceKind::Gamepad || button == GamepadButton::South);
}

// True if the button already went the other way in this frame, so that applying the event now
// would leave both marks set at once.
bool FlipsAgain(const Device& device, auto button, bool pressed) {
  return pressed ? device.WasReleasedThisFrame(button) : device.WasPressedThisFrame(button);
}

// Lifted touches stay listed until the next frame, so they are skipped in case their finger number
// is already in use again.
auto FindFinger(auto& touches, long long finger) {
  return std::ranges::find_if(
      touches, [=](const Touch& touch) { return touch.finger == finger && touch.IsPressed(); });
}

}  // namespace

Devices::Devices()
    : System({Phase::Devices, Phase::AfterInput}),
      keyLabels(ControlLayout(DeviceKind::Keyboard).size()) {
  keyboard = Add(DeviceKind::Keyboard, "Keyboard", true);
  mouse = Add(DeviceKind::Mouse, "Mouse", true);
}

std::vector<Ref<Device>> Devices::All() const {
  std::vector<Ref<Device>> all;
  for (const auto& device : devices) all.emplace_back(device.get());
  return all;
}

std::vector<Ref<Device>> Devices::AllOf(DeviceKind kind) const {
  auto all = All();
  std::erase_if(all, [=](const Ref<Device>& device) { return device->kind != kind; });
  return all;
}

Ref<Device> Devices::AddDevice(DeviceKind kind, std::string name) {
  return Add(kind, std::move(name), false);
}

// The returned ref can be empty, if a listener of OnDeviceAdded removes the device at once.
Ref<Device> Devices::Add(DeviceKind kind, std::string name, bool native, int pad) {
  const Ref<Device> device =
      devices.emplace_back(std::make_unique<Device>(kind, std::move(name), native)).get();
  device->pad = pad;
  OnDeviceAdded.Raise(device);
  return device;
}

void Devices::RemoveDevice(Ref<Device> device) {
  if (!device) return;
  if (device == keyboard || device == mouse) {
    throw std::invalid_argument("the real keyboard and mouse cannot be removed");
  }
  // The releases are reported while the device still exists. A listener may remove it during them,
  // hence the second test below.
  Release(device);
  if (device) OnDeviceRemoved.Raise(device);
  std::erase_if(devices, [&](const auto& owned) { return owned.get() == device.Get(); });
}

void Devices::SetEnabled(Ref<Device> device, bool enabled) {
  // Released before the flag changes, because Write ignores a disabled device.
  if (!enabled) Release(device);
  if (device) device->enabled = enabled;
}

Ref<Device> Devices::FindPad(int pad) const {
  for (const auto& device : devices) {
    if (device->pad == pad) return device.get();
  }
  return {};
}

bool Devices::Store(Device& device, int control, Vec2 value) {
  Device::ControlState& state = device.states.at(control);
  const ControlInfo& info = device.Info(control);
  // Sticks, positions and motion have no press; a new value is all there is to report.
  if (info.type != ControlType::Button) return std::exchange(state.value, value) != value;

  // Once held or swallowed, a button stays down until it falls below 0.375. A trigger at 0.45
  // therefore stays pressed on its way up from the finger, but does not count as a press on its
  // way down.
  const bool down = value.x >= (state.pressed || state.swallowed ? kReleasePoint : kPressPoint);
  // A claimed press stays silent through its release; after that, the next press is offered to the
  // filter again.
  if (state.swallowed) {
    state.swallowed = down;
    return false;
  }
  // Asked just at the moment of the press, and not for devices that the game writes, which also
  // leave anyKeyPressed alone.
  if (down && !state.pressed && device.native) {
    state.swallowed = pressFilter && pressFilter(device, control, value.x);
    if (state.swallowed) return false;
    if (!info.derived) anyKeyPressed = true;
  }
  // Kept even if the button does not flip, so a trigger's travel can be polled though no notice is
  // raised for it.
  state.value = value;
  if (down == state.pressed) return false;
  state.pressed = down;
  (down ? state.wentDown : state.wentUp) = true;
  return true;
}

void Devices::Write(Ref<Device> device, int control, Vec2 value) {
  if (!device || !device->enabled) return;
  // Everything that follows from the write is stored before anyone hears of any of it.
  std::vector<int> changed;
  const auto store = [&](int index, Vec2 stored) {
    if (Store(*device, index, stored)) changed.push_back(index);
  };
  if (IsStick(*device, control)) {
    const Vec2 stick = WithDeadZone(value);
    store(control, stick);
    // The amounts follow the layout's order: up, down, left, right. A stick at (0.6, -0.8) stores
    // 0, 0.8, 0 and 0.6, so down and right are both pressed.
    int direction = control;
    for (const float amount : {stick.y, -stick.y, -stick.x, stick.x}) {
      store(++direction, {std::max(amount, 0.f), 0.f});
    }
  } else {
    store(control, value);
    // Computed from the pressed states, so the button itself must be stored first.
    if (IsDpadButton(*device, control)) store(controls::kDpad, DpadDirection(*device));
  }
  for (const int index : changed) {
    if (device) OnControlChanged.Raise(device, index);
  }
}

void Devices::WriteMousePosition(Ref<Device> device, Vec2 position) {
  Write(device, controls::kMousePosition, position);
}

void Devices::WriteMouseDelta(Ref<Device> device, Vec2 delta) {
  Write(device, controls::kMouseDelta, delta);
}

void Devices::WriteMouseButton(Ref<Device> device, MouseButton button, bool pressed) {
  Write(device, controls::Of(button), ButtonValue(pressed));
}

// A path that fits several controls drives the first one. The "OnScreen" device of that kind is
// made on first use and shared by later calls.
void Devices::DriveControl(std::string_view path, Vec2 value) {
  const auto place = ControlPath(path).FirstPlace();
  if (!place) throw std::invalid_argument(fmt::format("no control has the path '{}'", path));
  const auto found = std::ranges::find_if(devices, [&](const auto& device) {
    return device->kind == place->kind && device->name == kOnScreenName;
  });
  const Ref<Device> device = found != devices.end()
                                 ? Ref<Device>(found->get())
                                 : AddDevice(place->kind, std::string(kOnScreenName));
  Write(device, place->index, value);
}

void Devices::Release(Ref<Device> device) {
  // Marked before the controls are written, so listeners to those releases already find the
  // touches canceled.
  if (device && device == touchscreen) {
    for (Touch& touch : touches) {
      if (touch.IsPressed()) touch.phase = TouchPhase::Canceled;
    }
  }
  for (int control = 0; device && control < std::ssize(device->states); ++control) {
    // Positions are kept, as zero would be a real point on the screen. Writing zero also ends a
    // swallowed press.
    if (device->Info(control).type != ControlType::Position) Write(device, control, {});
  }
}

std::string_view Devices::DisplayName(DeviceKind kind, int control) const {
  if (kind == DeviceKind::Keyboard && !keyLabels[control].empty()) return keyLabels[control];
  return ControlLayout(kind)[control].displayName;
}

void Devices::Run(Phase phase) {
  if (phase == Phase::Devices) {
    // Must precede the events: it clears the marks that made an event wait, and run later it would
    // wipe the new ones.
    ForgetLastFrame();
    ApplyQueuedEvents();
  } else {
    OnAfterInput.Raise();
  }
}

void Devices::ApplyQueuedEvents() {
  // Motion starts each frame at zero, on virtual mice as well. It goes through Write, so listeners
  // hear of the return to zero.
  for (const Ref<Device>& device : AllOf(DeviceKind::Mouse)) {
    Write(device, controls::kMouseDelta, {});
    Write(device, controls::kMouseScroll, {});
  }
  // The first event that must wait also holds back everything behind it, which keeps the order.
  while (!queue.empty() && !MustWait(queue.front())) {
    // Copied and popped before it is applied, so the queue is consistent if a listener feeds it
    // another event.
    const DeviceEvent event = queue.front();
    queue.pop_front();
    std::visit([this](const auto& one) { Apply(one); }, event);
  }
}

void Devices::ForgetLastFrame() {
  anyKeyPressed = false;
  wheelScroll = 0;
  for (const auto& device : devices) {
    for (Device::ControlState& state : device->states) state.wentDown = state.wentUp = false;
  }
  std::erase_if(touches, [](const Touch& touch) { return !touch.IsPressed(); });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
}

bool Devices::MustWait(const DeviceEvent& event) const {
  if (const auto* key = std::get_if<KeyEvent>(&event)) {
    return FlipsAgain(*keyboard, key->key, key->pressed);
  }
  if (const auto* click = std::get_if<MouseButtonEvent>(&event)) {
    return FlipsAgain(*mouse, click->button, click->pressed);
  }
  // Once a mouse button flipped, the pointer stays put for the rest of the frame, so code that
  // polls the click finds the place where it happened.
  if (std::holds_alternative<MouseMoveEvent>(event)) {
    return std::ranges::any_of(mouse->states,
                               [](const auto& state) { return state.wentDown || state.wentUp; });
  }
  if (const auto* press = std::get_if<PadButtonEvent>(&event)) {
    const Ref<Device> pad = FindPad(press->pad);
    // Judged by the release point: a held trigger easing from 0.8 to 0.4 is still down and need
    // not wait as a release would.
    return HasControlFor(pad, press->button) &&
           FlipsAgain(*pad, press->button, press->value >= kReleasePoint);
  }
  if (const auto* news = std::get_if<TouchEvent>(&event)) {
    const auto touch = FindFinger(touches, news->finger);
    // A finger not yet listed has nothing in this frame that could be hidden.
    if (touch == touches.end()) return false;
    // A flick must be seen moving before it ends, or it would pass for a tap.
    return touch->phase == TouchPhase::Began ||
           (touch->phase == TouchPhase::Moved && news->phase == TouchPhase::Ended);
  }
  return false;
}

void Devices::Apply(const KeyEvent& event) {
  Write(keyboard, controls::Of(event.key), ButtonValue(event.pressed));
}

void Devices::Apply(const MouseMoveEvent& event) {
  pointerPosition = event.position;
  pointerAway = false;
  // The delta needs the old position, so it is written first. Moves within a frame add up: from 10
  // to 14 to 20 gives 4, then 10.
  WriteMouseDelta(mouse, mouse->Delta() + event.position - mouse->Position());
  WriteMousePosition(mouse, event.position);
}

void Devices::Apply(const MouseButtonEvent& event) {
  // A touch may have moved the pointer elsewhere, so a click brings it back to the mouse. A
  // disabled mouse has an outdated position, since its writes are dropped.
  pointerPosition = mouse->enabled ? mouse->Position() : pointerPosition;
  WriteMouseButton(mouse, event.button, event.pressed);
}

void Devices::Apply(const MouseWheelEvent& event) {
  // Counted apart from the mouse's scroll control, and so also while the mouse is disabled.
  wheelScroll += event.scroll.y;
  Write(mouse, controls::kMouseScroll, mouse->Scroll() + event.scroll);
}

void Devices::Apply(const PadConnectedEvent& event) {
  if (!FindPad(event.pad)) {
    Add(event.kind, std::string(DeviceKindName(event.kind)), true, event.pad);
  }
}

void Devices::Apply(const PadDisconnectedEvent& event) { RemoveDevice(FindPad(event.pad)); }

void Devices::Apply(const PadButtonEvent& event) {
  // Lets a joystick's trigger share the index of South in the write below.
  static_assert(controls::Of(GamepadButton::South) == controls::kJoystickTrigger);
  const Ref<Device> pad = FindPad(event.pad);
  if (HasControlFor(pad, event.button)) Write(pad, controls::Of(event.button), {event.value, 0.f});
}

void Devices::Apply(const PadStickEvent& event) {
  const Ref<Device> pad = FindPad(event.pad);
  if (!pad) return;
  if (pad->kind == DeviceKind::Gamepad) {
    Write(pad, controls::Of(event.stick), event.value);
  } else if (event.stick == Stick::Left) {
    Write(pad, controls::kJoystickStick, event.value);
  }
}

void Devices::Apply(const TouchEvent& event) {
  if (!touchscreen) touchscreen = Add(DeviceKind::Touchscreen, "Touchscreen", true);
  // Tested after Add, whose listeners may have removed or disabled the new device.
  if (!touchscreen || !touchscreen->enabled) return;
  const auto touch = FindFinger(touches, event.finger);
  if (touch == touches.end()) {
    // Moves and ends of an unlisted finger are dropped, for instance after a lost focus canceled
    // its touch or when no slot was free for it.
    if (event.phase == TouchPhase::Began) BeginTouch(event);
    return;
  }
  if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
    touch->phase = event.phase;
  } else if (event.position != touch->position) {
    touch->phase = TouchPhase::Moved;
  }
  // Adds up over the frame's moves, and needs the old position, which the next line replaces.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  PublishTouch(*touch);
}

void Devices::BeginTouch(const TouchEvent& event) {
  // Takes the lowest free slot. With slot 0 forgotten and slot 1 still held, a new finger gets 0.
  // A touch lifted in this frame still occupies its slot, and an eleventh finger is ignored.
  int slot = 0;
  while (std::ranges::count(touches, slot, &Touch::slot) > 0) ++slot;
  if (slot >= controls::kMaxTouches) return;
  touches.push_back(
      {.id = ++lastTouchId, .position = event.position, .finger = event.finger, .slot = slot});
  PublishTouch(touches.back());
}

// Takes a copy, because listeners to the writes may change the list of touches. Positions go
// first, so whoever hears the press reads the right place.
void Devices::PublishTouch(Touch touch) {
  pointerPosition = touch.position;
  pointerAway = false;
  Write(touchscreen, controls::kTouchPosition, touch.position);
  Write(touchscreen, controls::TouchPosition(touch.slot), touch.position);
  // Stays down until the last finger lifts, whichever finger this call is about.
  Write(touchscreen, controls::kTouchPress,
        ButtonValue(std::ranges::any_of(touches, &Touch::IsPressed)));
  Write(touchscreen, controls::TouchPress(touch.slot), ButtonValue(touch.IsPressed()));
}

void Devices::Apply(const FocusLostEvent&) {
  for (const Ref<Device>& device : All()) {
    // Devices that the game writes keep their state, as they do not depend on the window's focus.
    // The ref is tested because an earlier release may have removed the device.
    if (device && device->native) Release(device);
  }
  pointerAway = true;
}

void Devices::Apply(const PointerLeftEvent&) { pointerAway = true; }

}  // namespace keepward
