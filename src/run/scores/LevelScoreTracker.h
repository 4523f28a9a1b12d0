#pragma once

#include "core/contracts/ISaveable.h"
#include "engine/scene/Component.h"
#include "run/scores/ScoreItem.h"

namespace keepward {

/// Counts what the player achieves on the map being played: the enemies killed and how hard they
/// were, the bosses, the hero's deaths, the Resources left over, the castle's lost health and the
/// waves defended. The screens weigh the counters; a finished level is folded into the run's.
class LevelScoreTracker final : public Component, public ISaveable {
 public:
  static inline Ref<LevelScoreTracker> Instance;

  /// A non-boss enemy died, worth its experience.
  void AddEnemyKillScore(float difficultyScore);
  /// A boss counts apart, and for nothing else.
  void AddBossKilled() { ++BossesKilled; }
  void AddTimesDead() { ++TimesDead; }
  /// The share of the castle's health lost, from 0 to 1.
  void AddCastleDamagePct(float damage) { CastleDamagePct += damage; }
  void AddResourcesSaved(int resourcesSaved) { ResourcesSaved += resourcesSaved; }
  /// Sets the count: all the map's waves on a win, otherwise those before the current one.
  void AddWavesDefended(bool win);
  /// Adds the level to the run's sums and begins the counters anew, but the waves defended.
  void CompleteLevel(bool win);
  float GetScoreItem(ScoreItem scoreItem) const;
  void ResetScores();

  void SaveState() override;
  void LoadStateAwake() override {}
  void LoadStateStart() override;

  float EnemyDifficultyScore = 0;
  int EnemiesKilled = 0;
  int ResourcesSaved = 0;
  int BossesKilled = 0;
  int TimesDead = 0;
  float CastleDamagePct = 0;
  int WavesDefended = 0;

  Event<> OnEnemyDied;

 private:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
