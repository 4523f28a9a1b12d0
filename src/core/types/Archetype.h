#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// A style of play that offers lean towards. The "Trailer" ones are preset builds.
BOOST_DEFINE_ENUM_CLASS(Archetype, WarriorTank, WarriorCriticalHits, WarriorLifeSteal, WarriorRange,
                        Poison, Freeze, Break, Burn, MultiSE, Towers, SummonsTank, SummonsDPS, Pain,
                        Heal, Economy, Explode, TrailerM1BarbTank, TrailerM2BarbLS,
                        TrailerM3ArchPoison, TrailerM2BarbRange, TrailerM3ArchSumms,
                        TrailerM4BarbTank, TrailerM5ArchCrits, TrailerM3Poison,
                        TrailerM2UpgradeSkill, TrailerM3UpgradeSkillUpgrade)

}  // namespace keepward
