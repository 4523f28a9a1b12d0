#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// The kinds of things that the collection book records as seen.
BOOST_DEFINE_ENUM_CLASS(CollectionablesType, Weapons, Traits, TraitRarities, Skills, SkillUpgrades,
                        Relics, Enemies)

}  // namespace keepward
