#pragma once

namespace keepward {

/// A key by its place on the keyboard, named after what a US keyboard prints on it. The values
/// are the USB usage codes, which is also how the window system numbers keys.
enum class Key {
  // clang-format off
  A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Enter, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
  Semicolon = 51, Quote, Backquote, Comma, Period, Slash, CapsLock,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  PrintScreen, ScrollLock, Pause, Insert, Home, PageUp, Delete, End, PageDown,
  RightArrow, LeftArrow, DownArrow, UpArrow,
  NumLock, NumpadDivide, NumpadMultiply, NumpadMinus, NumpadPlus, NumpadEnter,
  Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9, Numpad0,
  NumpadPeriod, IntlBackslash, ContextMenu,
  LeftCtrl = 224, LeftShift, LeftAlt, LeftMeta, RightCtrl, RightShift, RightAlt, RightMeta,
  // clang-format on
};

enum class MouseButton { Left, Right, Middle, Forward, Back };

/// The face buttons go by the compass, because every maker prints something else on them.
enum class GamepadButton {
  South,
  East,
  West,
  North,
  LeftShoulder,
  RightShoulder,
  LeftTrigger,
  RightTrigger,
  LeftStickPress,
  RightStickPress,
  Start,
  Select,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
};

enum class Stick { Left, Right };

/// A joystick is a controller without a known layout: one stick and one button.
enum class DeviceKind { Keyboard, Mouse, Gamepad, Joystick, Touchscreen };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace keepward
