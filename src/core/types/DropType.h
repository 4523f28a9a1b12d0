#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// The kinds of item that the player can be offered.
BOOST_DEFINE_ENUM_CLASS(DropType, Weapon, Trait, Skill, SkillUpgrade, Relic)

}  // namespace keepward
