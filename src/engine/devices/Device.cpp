/*
 * Gives a device one state per control in its kind's layout, under the same index.
 */
#include "engine/devices/Device.h"

#include <utility>

namespace keepward {

Device::Device(DeviceKind kind, std::string name, bool native)
    : kind(kind), name(std::move(name)), native(native), states(ControlLayout(kind).size()) {}

}  // namespace keepward
