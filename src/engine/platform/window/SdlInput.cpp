/*
 * Translates SDL events into the game's device events and feeds them to the current world's
 * `Devices`. `Handle` deals with keys, mouse, touch and window changes directly. Controllers are
 * opened by `Connect` and kept under SDL's instance id, by which `HandleController` finds them
 * again. Positions come in from the top left of the window and go out in screen pixels from the
 * bottom left. Keys and buttons without a counterpart are dropped.
 */
#include "engine/platform/window/SdlInput.h"

#include <SDL.h>

#include <optional>

#include "engine/devices/Devices.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"

namespace keepward {
namespace {

void Feed(const DeviceEvent& event) { World::Get<Devices>().Feed(event); }

/// From shares of the window, counted from its top left.
Vec2 ToScreen(Vec2 share) { return Vec2(share.x, 1 - share.y) * Vec2(Screen::Size()); }

/// The middle of the pixel, so that the rim of the window is still inside the screen.
Vec2 ToScreen(int x, int y, Vec2 windowSize) { return ToScreen((Vec2(x, y) + 0.5f) / windowSize); }

// The raw range is lopsided, from -32768 to 32767, so the lowest value would come out just below
// -1 without the clamp.
float AxisValue(Sint16 raw) { return std::max(raw / float{SDL_JOYSTICK_AXIS_MAX}, -1.f); }

std::optional<Key> KeyOf(SDL_Scancode scancode) {
  // A scancode is cast straight to a `Key`, so the two numberings must agree. This checks two of
  // the keys at compile time.
  static_assert(controls::Of(Key::ContextMenu) == SDL_SCANCODE_APPLICATION &&
                controls::Of(Key::RightMeta) == SDL_SCANCODE_RGUI);
  const auto keys = ControlLayout(DeviceKind::Keyboard);
  // The table may have gaps: a code past its end, or one whose entry has no name, is no key of the
  // game.
  if (scancode >= std::ssize(keys) || keys[scancode].name.empty()) return std::nullopt;
  return static_cast<Key>(scancode);
}

std::optional<MouseButton> MouseButtonOf(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    case SDL_BUTTON_X1:
      return MouseButton::Back;
    case SDL_BUTTON_X2:
      return MouseButton::Forward;
    default:
      return std::nullopt;
  }
}

// Maps by place on the pad, not by label: SDL's A is the lowest of the four face buttons. This
// relies on the button label hint that the constructor turns off.
std::optional<GamepadButton> GamepadButtonOf(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Select;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStickPress;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DpadRight;
    default:
      return std::nullopt;
  }
}

/// A laptop's touchpad reports fingers too, but they are not on the screen.
bool IsTouchpad(SDL_TouchID device) {
  // With no touch device listed there is no type to look up, and the finger then counts as being
  // on the screen.
  return SDL_GetNumTouchDevices() > 0 && SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
}

void FeedFinger(const SDL_TouchFingerEvent& finger) {
  if (IsTouchpad(finger.touchId)) return;
  const TouchPhase phase = finger.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : finger.type == SDL_FINGERUP ? TouchPhase::Ended
                                                         : TouchPhase::Moved;
  // SDL gives finger positions as shares of the window already, so no window size is needed here,
  // unlike for the mouse.
  Feed(TouchEvent{phase, ToScreen({finger.x, finger.y}), finger.fingerId});
}

}  // namespace

/// An open controller: a gamepad if SDL knows its layout, otherwise a plain joystick.
struct SdlInput::Controller {
  // The index is only good for opening the device; afterwards it is known by its instance id. The
  // joystick is opened for a gamepad too, since that id is read from it.
  explicit Controller(int deviceIndex)
      : joystick(SDL_JoystickOpen(deviceIndex), SDL_JoystickClose),
        gamepad(SDL_IsGameController(deviceIndex) ? SDL_GameControllerOpen(deviceIndex) : nullptr,
                SDL_GameControllerClose) {}

  /// SDL reports a stick one axis at a time. Reading both spares the game the corner in between.
  Vec2 StickValue(Stick stick) const {
    // The vertical axis directly follows the horizontal one in SDL's numbering. On a plain
    // joystick the left stick is therefore raw axes 0 and 1.
    const int first = stick == Stick::Left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
    const auto read = [&](int axis) {
      return AxisValue(gamepad
                           ? SDL_GameControllerGetAxis(gamepad.get(), SDL_GameControllerAxis(axis))
                           : SDL_JoystickGetAxis(joystick.get(), axis));
    };
    // SDL counts downwards as positive, the game upwards: a stick pushed fully up reads -32768,
    // which becomes -1 and then 1.
    return {read(first), -read(first + 1)};
  }

  std::unique_ptr<SDL_Joystick, void (*)(SDL_Joystick*)> joystick;
  // Declared after the joystick, so it is closed before it. Null for a plain joystick, in which
  // case nothing is closed.
  std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> gamepad;
};

SdlInput::SdlInput() {
  // Without these two hints SDL would also report a finger as a mouse, and a mouse as a finger,
  // and each press would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // Must be set before the subsystem starts, which is when SDL looks for joysticks.
  SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
  // A failure costs only the controllers; keyboard, mouse and touch do not depend on this
  // subsystem.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning("Gamepads will not work: {}", SDL_GetError());
  }
}

SdlInput::~SdlInput() {
  // Members are destroyed after this body has run, so the controllers are closed by hand while the
  // subsystem is still up.
  controllers.clear();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::ReadKeyboardLayout() {
  for (int code = SDL_SCANCODE_A; code <= SDL_SCANCODE_NONUSBACKSLASH; ++code) {
    // Digit0 comes after Digit9 in this numbering, as on the keyboard, so the range from Digit1 to
    // Digit0 below covers all ten.
    const std::optional<Key> key = KeyOf(SDL_Scancode(code));
    // The row of digits keeps its names, even where they take Shift to type.
    if (!key || (*key >= Key::Digit1 && *key <= Key::Digit0)) continue;
    // The scancode is the key's place, the symbol what the layout puts there: on a French layout
    // the key at Q gives `a`, and its label becomes "A".
    const SDL_Keycode symbol = SDL_GetKeyFromScancode(SDL_Scancode(code));
    // Codes up to the space, and Delete, are control characters; keys that type nothing, such as
    // F1, carry the mask bit. Both kinds get an empty label.
    const bool printable = symbol > ' ' && symbol != SDLK_DELETE && !(symbol & SDLK_SCANCODE_MASK);
    World::Get<Devices>().SetKeyLabel(*key, printable ? SDL_GetKeyName(symbol) : "");
  }
}

// `windowSize` must be in the units of SDL's mouse positions, and not zero, since they are divided
// by it.
void SdlInput::Handle(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key sends repeated presses; only the first is passed on.
      if (const auto key = KeyOf(event.key.keysym.scancode); key && !event.key.repeat) {
        Feed(KeyEvent{*key, event.type == SDL_KEYDOWN});
      }
      break;
    case SDL_KEYMAPCHANGED:
      ReadKeyboardLayout();
      break;
    case SDL_MOUSEMOTION:
      // With a 960 x 540 window and a 1920 x 1080 screen, the top left pixel (0, 0) becomes (1,
      // 1079).
      Feed(MouseMoveEvent{ToScreen(event.motion.x, event.motion.y, windowSize)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = MouseButtonOf(event.button.button)) {
        Feed(MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN});
      }
      break;
    case SDL_MOUSEWHEEL:
      // The precise values keep the fractions of a notch that smooth wheels and touchpads report.
      Feed(MouseWheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      FeedFinger(event.tfinger);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Feed(FocusLostEvent{});
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) Feed(PointerLeftEvent{});
      break;
    case SDL_JOYDEVICEADDED:
      // In this event `which` is a device index; in the removal below, and in the events of an
      // open controller, it is the instance id.
      Connect(event.jdevice.which);
      break;
    case SDL_JOYDEVICEREMOVED:
      // A device that was never opened is not in the map, so no disconnection is reported for it.
      if (controllers.erase(event.jdevice.which)) Feed(PadDisconnectedEvent{event.jdevice.which});
      break;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_JOYAXISMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      HandleController(event);
      break;
  }
}

void SdlInput::Connect(int deviceIndex) {
  auto controller = std::make_unique<Controller>(deviceIndex);
  // Only the joystick is essential. If just the gamepad fails to open, the device carries on as a
  // plain joystick.
  if (!controller->joystick) {
    Log::Warning("A controller cannot be opened: {}", SDL_GetError());
    return;
  }
  const int pad = SDL_JoystickInstanceID(controller->joystick.get());
  Feed(PadConnectedEvent{pad, controller->gamepad ? DeviceKind::Gamepad : DeviceKind::Joystick});
  controllers[pad] = std::move(controller);
}

void SdlInput::HandleController(const SDL_Event& event) {
  // All of these events name their device in the same place.
  const int pad = event.jdevice.which;
  // Events of a device that could not be opened, or is already gone, end here.
  const auto found = controllers.find(pad);
  if (found == controllers.end()) return;
  const Controller& controller = *found->second;
  // Reads the stick's present state rather than the value in the event, so that both axes belong
  // together.
  const auto feedStick = [&](Stick stick) {
    Feed(PadStickEvent{stick, controller.StickValue(stick), pad});
  };

  if (event.type == SDL_CONTROLLERAXISMOTION) {
    // Axes 0 and 1 are the left stick, 2 and 3 the right; the triggers come after them.
    if (event.caxis.axis < SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
      feedStick(event.caxis.axis < SDL_CONTROLLER_AXIS_RIGHTX ? Stick::Left : Stick::Right);
    } else {
      const bool left = event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
      // A trigger is a button with a strength: SDL reports it from 0 to 32767, which becomes 0 to
      // 1.
      Feed(PadButtonEvent{left ? GamepadButton::LeftTrigger : GamepadButton::RightTrigger,
                          AxisValue(event.caxis.value), pad});
    }
  } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
    if (const auto button = GamepadButtonOf(event.cbutton.button)) {
      Feed(PadButtonEvent{*button, event.cbutton.state == SDL_PRESSED ? 1.f : 0.f, pad});
    }
  } else if (controller.gamepad) {
    return;  // A gamepad reports everything a second time, as a joystick.
  } else if (event.type == SDL_JOYAXISMOTION) {
    // Which control a further axis belongs to is not known on a plain joystick, so only the first
    // two are used.
    if (event.jaxis.axis < 2) feedStick(Stick::Left);
  } else if (event.jbutton.button == 0) {
    // Of a plain joystick's buttons only the first is passed on, as the South button.
    Feed(PadButtonEvent{GamepadButton::South, event.jbutton.state == SDL_PRESSED ? 1.f : 0.f, pad});
  }
}

}  // namespace keepward
