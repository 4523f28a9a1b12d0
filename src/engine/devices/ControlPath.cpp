/*
 * Splits a path into a device part and a control part and compares them, ignoring case, with
 * devices and layouts. Places walks the layouts, and FirstPlace and IsValid rest on its result.
 */
#include "engine/devices/ControlPath.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace keepward {
namespace {

bool SameText(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return SameText(pattern, name);
  const std::string_view tail = pattern.substr(star + 1);
  return name.size() >= star + tail.size() &&
         SameText(pattern.substr(0, star), name.substr(0, star)) &&
         SameText(tail, name.substr(name.size() - tail.size()));
}

}  // namespace

ControlPath::ControlPath(std::string_view text) {
  // Only the first slash divides, so "<Gamepad>/dpad/up" leaves "dpad/up" as the control.
  const size_t slash = text.find('/');
  device = text.substr(0, slash);
  if (slash != std::string_view::npos) control = text.substr(slash + 1);
  if (device.starts_with('<') && device.ends_with('>'))
    device = device.substr(1, device.size() - 2);
}

std::string ControlPath::Of(Place place) {
  return fmt::format("<{}>/{}", DeviceKindName(place.kind),
                     ControlLayout(place.kind)[place.index].name);
}

bool ControlPath::MatchesDevice(DeviceKind kind, std::string_view deviceName) const {
  return device == "*" || SameText(device, DeviceKindName(kind)) || SameText(device, deviceName);
}

bool ControlPath::MatchesControl(const ControlInfo& info) const {
  // Tested first, so that a whole-device path such as "Keyboard" skips nameless keys too.
  if (info.name.empty()) return false;
  if (control.empty()) return true;
  if (control.starts_with('{')) return SameText(control, "{" + info.usage + "}");
  return MatchesPattern(control, info.name);
}

std::vector<ControlPath::Place> ControlPath::Places() const {
  std::vector<Place> places;
  for (const DeviceKind kind : {DeviceKind::Keyboard, DeviceKind::Mouse, DeviceKind::Gamepad,
                                DeviceKind::Joystick, DeviceKind::Touchscreen}) {
    // The kind is the pattern and the path's device is the text: "*Mouse" accepts both "Mouse" and
    // "VirtualMouse".
    if (device != "*" && !MatchesPattern(fmt::format("*{}", DeviceKindName(kind)), device))
      continue;
    const auto layout = ControlLayout(kind);
    for (int index = 0; index < std::ssize(layout); ++index) {
      if (MatchesControl(layout[index])) places.push_back({kind, index});
    }
  }
  return places;
}

// Kinds are tried in the order listed in Places, so a keyboard control wins over a gamepad's for a
// "*" path that fits both.
std::optional<ControlPath::Place> ControlPath::FirstPlace() const {
  const std::vector<Place> places = Places();
  return places.empty() ? std::nullopt : std::optional(places.front());
}

bool ControlPath::IsValid() const {
  if (control.empty()) return false;
  return SameText(device, "Pen") || SameText(device, "XRController") || FirstPlace().has_value();
}

}  // namespace keepward
