/*
 * Lists the controls of each kind of device with their names, display texts and types. The
 * keyboard's entries are placed by key code, the others by their order here, so adding or moving
 * an entry shifts the places of those after it. All lists are built together on the first request
 * and then kept, so the spans handed out stay valid.
 */
#include "engine/devices/ControlLayout.h"

#include <fmt/format.h>

#include <initializer_list>
#include <vector>

namespace keepward {
namespace {

using Layout = std::vector<ControlInfo>;

Layout KeyboardLayout() {
  // RightMeta is the last key, so its index plus one is the size. Codes that no key has, such as
  // the one between Backslash and Semicolon, keep a default entry.
  Layout keys(controls::Of(Key::RightMeta) + 1);
  // Fills consecutive places, so a run must follow the order of `Key` and stop where its values
  // jump. One entry left out would give each later key of the run its neighbour's name. The copy
  // does not check that the run fits the table.
  const auto from = [&](Key first, std::initializer_list<ControlInfo> run) {
    std::ranges::copy(run, keys.begin() + controls::Of(first));
  };
  for (int i = 0; i < 26; ++i) {
    // The inner braces make strings of one character: "a" and "A" for 0, up to "z" and "Z" for 25.
    keys[controls::Of(Key::A) + i] = {{static_cast<char>('a' + i)}, {static_cast<char>('A' + i)}};
  }
  for (int i = 0; i < 10; ++i) {
    // Both digit rows run from 1 to 9 and end with 0: 0 gives "1", 8 gives "9", and 9 gives 10 %
    // 10, which is "0".
    const std::string digit = std::to_string((i + 1) % 10);
    keys[controls::Of(Key::Digit1) + i] = {digit, digit};
    keys[controls::Of(Key::Numpad1) + i] = {"numpad" + digit, "Num " + digit};
  }
  for (int i = 0; i < 12; ++i) {
    keys[controls::Of(Key::F1) + i] = {fmt::format("f{}", i + 1), fmt::format("F{}", i + 1)};
  }
  // clang-format off
  from(Key::Enter, {
      {"enter", "Enter", ControlType::Button, "Submit"},
      {"escape", "Escape", ControlType::Button, "Cancel"},
      {"backspace", "Backspace"}, {"tab", "Tab"}, {"space", "Space"}, {"minus", "-"},
      {"equals", "="}, {"leftBracket", "["}, {"rightBracket", "]"}, {"backslash", "\\"}});
  // A new run, because `Key` skips a value after Backslash.
  from(Key::Semicolon, {
      {"semicolon", ";"}, {"quote", "'"}, {"backquote", "`"}, {"comma", ","}, {"period", "."},
      {"slash", "/"}, {"capsLock", "Caps Lock"}});
  // Stops at NumpadEnter, since the ten numpad digits that follow are filled in above.
  from(Key::PrintScreen, {
      {"printScreen", "Print Screen"}, {"scrollLock", "Scroll Lock"}, {"pause", "Pause"},
      {"insert", "Insert"}, {"home", "Home"}, {"pageUp", "Page Up"}, {"delete", "Delete"},
      {"end", "End"}, {"pageDown", "Page Down"}, {"rightArrow", "Right Arrow"},
      {"leftArrow", "Left Arrow"}, {"downArrow", "Down Arrow"}, {"upArrow", "Up Arrow"},
      {"numLock", "Num Lock"}, {"numpadDivide", "Num /"}, {"numpadMultiply", "Num *"},
      {"numpadMinus", "Num -"}, {"numpadPlus", "Num +"},
      {"numpadEnter", "Num Enter", ControlType::Button, "Submit"}});
  from(Key::NumpadPeriod, {
      {"numpadPeriod", "Num ."}, {"intlBackslash", "<"}, {"contextMenu", "Menu"}});
  from(Key::LeftCtrl, {
      {"leftCtrl", "Left Ctrl"}, {"leftShift", "Left Shift"}, {"leftAlt", "Left Alt"},
      {"leftMeta", "Left Meta"}, {"rightCtrl", "Right Ctrl"}, {"rightShift", "Right Shift"},
      {"rightAlt", "Right Alt"}, {"rightMeta", "Right Meta"}});
  // clang-format on
  return keys;
}

// The five buttons come first, in the order of `MouseButton`.
Layout MouseLayout() {
  return {{"leftButton", "LMB"},
          {"rightButton", "RMB"},
          {"middleButton", "MMB"},
          {"forwardButton", "Forward"},
          {"backButton", "Back"},
          {"position", "Position", ControlType::Position},
          {"delta", "Delta", ControlType::Motion},
          {"scroll", "Scroll", ControlType::Motion}};
}

// Adds five entries: the stick, then up, down, left and right. "stick" is followed by "stick/up",
// shown as "Stick/Up". The four are marked as derived, unlike the directions of the D-pad.
void AddStick(Layout& layout, const std::string& name, const std::string& displayName) {
  layout.push_back({name, displayName, ControlType::Direction});
  for (const auto& [suffix, shown] :
       {std::pair{"/up", "/Up"}, {"/down", "/Down"}, {"/left", "/Left"}, {"/right", "/Right"}}) {
    layout.push_back({.name = name + suffix, .displayName = displayName + shown, .derived = true});
  }
}

Layout GamepadLayout() {
  // The first sixteen entries follow the order of `GamepadButton`, from South at 0 to DpadRight at
  // 15. "dpad" is then 16, the left stick with its directions 17 to 21 and the right one 22 to 26.
  Layout layout = {{"buttonSouth", "A", ControlType::Button, "Submit"},
                   {"buttonEast", "B", ControlType::Button, "Cancel"},
                   {"buttonWest", "X"},
                   {"buttonNorth", "Y"},
                   {"leftShoulder", "LB"},
                   {"rightShoulder", "RB"},
                   {"leftTrigger", "LT"},
                   {"rightTrigger", "RT"},
                   {"leftStickPress", "LS Press"},
                   {"rightStickPress", "RS Press"},
                   {"start", "Start"},
                   {"select", "Select"},
                   {"dpad/up", "D-Pad/Up"},
                   {"dpad/down", "D-Pad/Down"},
                   {"dpad/left", "D-Pad/Left"},
                   {"dpad/right", "D-Pad/Right"},
                   {"dpad", "D-Pad", ControlType::Direction}};
  AddStick(layout, "leftStick", "LS");
  AddStick(layout, "rightStick", "RS");
  return layout;
}

Layout JoystickLayout() {
  Layout layout = {{"trigger", "Trigger", ControlType::Button, "Submit"}};
  AddStick(layout, "stick", "Stick");
  return layout;
}

Layout TouchscreenLayout() {
  Layout layout = {{"press", "Touch"}, {"position", "Position", ControlType::Position}};
  // The entries without a slot hold places 0 and 1, so a slot's press is at 2 + 2 * slot and its
  // position right after: slot 3 has 8 and 9.
  for (int slot = 0; slot < controls::kMaxTouches; ++slot) {
    layout.push_back({fmt::format("touch{}/press", slot), "Touch"});
    layout.push_back({fmt::format("touch{}/position", slot), "Position", ControlType::Position});
  }
  return layout;
}

}  // namespace

std::span<const ControlInfo> ControlLayout(DeviceKind kind) {
  // The kind is used as an index without a check, so this order must match `DeviceKind`, as must
  // that of the names below.
  static const Layout kLayouts[] = {KeyboardLayout(), MouseLayout(), GamepadLayout(),
                                    JoystickLayout(), TouchscreenLayout()};
  return kLayouts[static_cast<int>(kind)];
}

std::string_view DeviceKindName(DeviceKind kind) {
  static constexpr std::string_view kNames[] = {"Keyboard", "Mouse", "Gamepad", "Joystick",
                                                "Touchscreen"};
  return kNames[static_cast<int>(kind)];
}

}  // namespace keepward
