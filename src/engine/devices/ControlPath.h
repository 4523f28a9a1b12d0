#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/devices/ControlLayout.h"

namespace keepward {

/// A pattern that picks controls, without regard to case: "<Keyboard>/w", "<Gamepad>/dpad/up",
/// "<Touchscreen>/touch*/press", "*/{Submit}". The first part is a kind of device, a device's name
/// or "*"; on its own ("Gamepad") it stands for all of that device's controls.
class ControlPath {
 public:
  /// A control of a layout, on no device in particular.
  struct Place {
    DeviceKind kind;
    int index;

    bool operator==(const Place&) const = default;
  };

  explicit ControlPath(std::string_view text);

  /// The path that picks exactly this control, as a rebinding stores it.
  static std::string Of(Place place);

  bool MatchesDevice(DeviceKind kind, std::string_view deviceName) const;
  bool MatchesControl(const ControlInfo& info) const;

  /// The controls that the path could pick, whatever is plugged in. The name of an added device
  /// ("VirtualMouse") must end in its kind.
  std::vector<Place> Places() const;
  std::optional<Place> FirstPlace() const;
  /// False for a misspelt path. Hardware that cannot be plugged in here (pens, headsets) passes.
  bool IsValid() const;

 private:
  std::string device;
  std::string control;
};

}  // namespace keepward
