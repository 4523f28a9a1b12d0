#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// The score counters of the level being played.
/// TODO: the other counters, the score itself, and saving them.
class LevelScoreTracker final : public Component {
 public:
  static inline Ref<LevelScoreTracker> Instance;

  void AddEnemyKillScore(float difficultyScore) {
    EnemyDifficultyScore += difficultyScore;
    ++EnemiesKilled;
    OnEnemyDied.Raise();
  }
  void AddBossKilled() { ++BossesKilled; }
  /// The Resources left over when the level ended.
  void AddResourcesSaved(int resourcesSaved) { ResourcesSaved += resourcesSaved; }

  float EnemyDifficultyScore = 0;
  int EnemiesKilled = 0;
  int BossesKilled = 0;
  int ResourcesSaved = 0;

  Event<> OnEnemyDied;

 private:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
