/*
 * Adds up the results of finished levels over a run, answers queries for single score items and
 * keeps the best score. `LevelScoreTracker::CompleteLevel` supplies the figures of each level. The
 * totals are stored and restored with the run's save, whereas the high score lives in the
 * preferences and so does not depend on a save.
 */
#include "run/scores/RunScoreTracker.h"

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"
#include "run/StartRunDecisions.h"

namespace keepward {
namespace {

// The slot screen reads some of these straight from a slot file, so they are a stored format.
constexpr std::string_view kRunEnemyDifficultyScore = "RunEnemyDifficultyScore";
constexpr std::string_view kRunEnemiesKilled = "RunEnemiesKilled";
constexpr std::string_view kRunBossesKilled = "RunBossesKilled";
constexpr std::string_view kRunTimesDead = "RunTimesDead";
constexpr std::string_view kRunLevelsBeaten = "RunLevelsBeaten";
constexpr std::string_view kRunWavesDefended = "RunWavesDefended";
constexpr std::string_view kHighScore = "highscore";

}  // namespace

void RunScoreTracker::AddFinishedLevelScores(float difficultyScore, int enemiesKilled,
                                             int bossesKilled, int timesDead, bool win,
                                             int wavesDefended) {
  // Every call adds, so a level must be handed over just once or it counts twice.
  EnemyDifficultyScore += difficultyScore;
  EnemiesKilled += enemiesKilled;
  BossesKilled += bossesKilled;
  TimesDead += timesDead;
  // A lost level still contributes its kills, deaths and waves; only this count needs a win.
  if (win) ++LevelsBeaten;
  WavesDefended += wavesDefended;
}

float RunScoreTracker::GetScoreItem(ScoreItem scoreItem) const {
  switch (scoreItem) {
    case ScoreItem::EnemyDifficultyScore:
      return EnemyDifficultyScore;
    case ScoreItem::EnemiesKilled:
      return static_cast<float>(EnemiesKilled);
    case ScoreItem::BossesKilled:
      return static_cast<float>(BossesKilled);
    case ScoreItem::TimesDead:
      return static_cast<float>(TimesDead);
    case ScoreItem::LevelsBeaten:
      return static_cast<float>(LevelsBeaten);
    case ScoreItem::WavesDefended:
      return static_cast<float>(WavesDefended);
    case ScoreItem::BonusDifficultyScore: {
      // Not a total of this class but read afresh from the decisions made for the run, which is
      // why `SaveState` does not store it. Without them the bonus is 0.
      const Ref<StartRunDecisions> decisions = StartRunDecisions::Instance;
      return decisions ? static_cast<float>(decisions->GetDifficultyScore()) : 0;
    }
    default:
      return 0;
  }
}

bool RunScoreTracker::TrySetNewHighScore(int newScore) {
  // An equal score passes: with 500 stored, 499 is refused while 500 is written again and reported
  // as a high score. With nothing stored the mark to reach is 0, so even a first score of 0
  // succeeds.
  if (newScore < GetHighScore()) return false;
  PreferenceStore::Set(kHighScore, newScore);
  PreferenceStore::Save();
  return true;
}

int RunScoreTracker::GetHighScore() const { return PreferenceStore::Get(kHighScore, 0); }

void RunScoreTracker::SaveState() {
  // The "Run" at the front of these keys keeps them apart from the level's counters of the same
  // names, which `LevelScoreTracker` writes through the same store.
  SaveStore::Save(kRunEnemyDifficultyScore, EnemyDifficultyScore);
  SaveStore::Save(kRunEnemiesKilled, EnemiesKilled);
  SaveStore::Save(kRunBossesKilled, BossesKilled);
  SaveStore::Save(kRunTimesDead, TimesDead);
  SaveStore::Save(kRunLevelsBeaten, LevelsBeaten);
  SaveStore::Save(kRunWavesDefended, WavesDefended);
}

void RunScoreTracker::LoadStateStart() {
  // Overwrites the totals, so levels must not be added before the restore. A missing value becomes
  // 0.
  EnemyDifficultyScore = SaveStore::Load(kRunEnemyDifficultyScore, 0.0f);
  EnemiesKilled = SaveStore::Load(kRunEnemiesKilled, 0);
  BossesKilled = SaveStore::Load(kRunBossesKilled, 0);
  TimesDead = SaveStore::Load(kRunTimesDead, 0);
  LevelsBeaten = SaveStore::Load(kRunLevelsBeaten, 0);
  WavesDefended = SaveStore::Load(kRunWavesDefended, 0);
}

}  // namespace keepward
