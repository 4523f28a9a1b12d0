#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// Who dealt damage, for the statistics of a run. `Other` is not counted.
BOOST_DEFINE_ENUM_CLASS(DamageSource, HeroBaseAttack, HeroCriticalAttack, DamageReflection,
                        ArcherTowers, Mortars, MageTowers, BarbarianHuts, SwordBeam, Taunt, Ghost,
                        SpawnBarbarian, SummonBarbs, SummonValks, Poison, Burn, Other)

}  // namespace keepward
