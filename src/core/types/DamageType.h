#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// How a hit is delivered, which decides what reflects it.
BOOST_DEFINE_ENUM_CLASS(DamageType, Melee, Ranged, Spell)

}  // namespace keepward
