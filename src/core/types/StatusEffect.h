#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// What can ail a unit. All but `Taunt` come in stacks.
BOOST_DEFINE_ENUM_CLASS(StatusEffect, None, Poison, Break, Burn, Freeze, Taunt)

}  // namespace keepward
