#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// Where a hit effect appears: on the target, at its feet, on the attacker or on its weapon.
BOOST_DEFINE_ENUM_CLASS(HitPosition, Center, Ground, Self, Attack)

}  // namespace keepward
