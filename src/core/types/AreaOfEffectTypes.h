#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// How far the hit of a tower or a projectile spreads.
BOOST_DEFINE_ENUM_CLASS(AreaOfEffectTypes, Single, Area, Bounce, Spawn)

}  // namespace keepward
