#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// What the player is playing with. Touch counts as `KeyboardMouse`.
BOOST_DEFINE_ENUM_CLASS(GameDevice, KeyboardMouse, Gamepad)

}  // namespace keepward
