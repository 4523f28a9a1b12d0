#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// The families of weapon. Each name is also the name of a skin.
BOOST_DEFINE_ENUM_CLASS(WeaponType, Sword, TwoHandedSword, Spear, Axe, Dagger, ShieldSword, Bow,
                        PowerBow, LongBow, ThrowingAxes, ThrowingKnifes, ShieldBow)

}  // namespace keepward
