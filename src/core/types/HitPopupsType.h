#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// The looks of the numbers that float over a unit.
BOOST_DEFINE_ENUM_CLASS(HitPopupsType, Critical, Freeze, Burn, Poison, Break, Normal, Heal,
                        DamageReflection, BurnDot, PoisonDot, SwordBeam, Thorns, LifeStealDamage)

}  // namespace keepward
