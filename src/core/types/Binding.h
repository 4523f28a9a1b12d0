#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// The controls whose key or button the interface shows beside what they do.
BOOST_DEFINE_ENUM_CLASS(Binding, Up, Down, Left, Right, Skill1, Skill2, Skill3, Skill4, SwapWeapon)

}  // namespace keepward
