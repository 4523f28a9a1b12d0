#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// A step through a menu.
BOOST_DEFINE_ENUM_CLASS(Direction, None, Up, Down, Left, Right)

}  // namespace keepward
