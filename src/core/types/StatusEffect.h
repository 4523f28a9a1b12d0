#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// What can ail a unit. All but `Taunt` come in stacks.
BOOST_DEFINE_ENUM_CLASS(StatusEffect, None, Poison, Break, Burn, Freeze, Taunt)

/// The effects that come in stacks, in the order in which screens and relics list them.
inline constexpr StatusEffect kStackingEffects[] = {StatusEffect::Poison, StatusEffect::Break,
                                                    StatusEffect::Burn, StatusEffect::Freeze};

/// Every effect but `Taunt` does.
constexpr bool IsStackable(StatusEffect effect) {
  return effect != StatusEffect::None && effect != StatusEffect::Taunt;
}

}  // namespace keepward
