#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// What a trait or a relic improves. The four towers are named after their type ids.
BOOST_DEFINE_ENUM_CLASS(Target, Hero, Castle, ArcherTower, Mortar, MageTower, BarbarianHut,
                        AllTowers, Skill1, Skill2, Skill3, SpawnBarbarian, SpawnValkyrie,
                        SpawnRandom, Summons)

}  // namespace keepward
