#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// The hero classes.
BOOST_DEFINE_ENUM_CLASS(Hero, Warrior, Archer, Mage)

}  // namespace keepward
