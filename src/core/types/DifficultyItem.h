#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// The kinds of curse that make a map harder.
BOOST_DEFINE_ENUM_CLASS(DifficultyItem, EnemyHP, EnemyDamage, EnemyMovementSpeed, EnemiesQuantity,
                        EnemiesSpawnSpeed, HeroHPRegen, MapDifficulty, BuildingNode,
                        ResourcesCollected, DrawingAid, ShopPrice, RerollPrice, MapExtraPaths,
                        ExtraElite)

}  // namespace keepward
