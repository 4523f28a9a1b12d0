#pragma once

#include "core/contracts/ISaveable.h"
#include "engine/scene/Component.h"
#include "run/scores/ScoreItem.h"

namespace keepward {

/// The sums of the finished levels of a run, and the best score ever made.
class RunScoreTracker final : public Component, public ISaveable {
 public:
  static inline Ref<RunScoreTracker> Instance;

  void AddFinishedLevelScores(float difficultyScore, int enemiesKilled, int bossesKilled,
                              int timesDead, bool win, int wavesDefended);
  float GetScoreItem(ScoreItem scoreItem) const;

  /// Stores a score that equals or beats the best one, and says whether it did.
  bool TrySetNewHighScore(int newScore);
  int GetHighScore() const;

  void SaveState() override;
  void LoadStateAwake() override {}
  void LoadStateStart() override;

  float EnemyDifficultyScore = 0;
  int EnemiesKilled = 0;
  int BossesKilled = 0;
  int TimesDead = 0;
  int LevelsBeaten = 0;
  int WavesDefended = 0;

 private:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
