#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// The counters of a level or a run that the score screens weigh.
BOOST_DEFINE_ENUM_CLASS(ScoreItem, EnemyDifficultyScore, EnemiesKilled, ResourcesSaved,
                        BossesKilled, TimesDead, CastleDamagePct, LevelsBeaten, LevelCompleted,
                        WavesDefended, BonusDifficultyScore)

}  // namespace keepward
