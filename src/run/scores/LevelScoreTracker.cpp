/*
 * Keeps the counters of the current level, hands them to the run's totals when the level ends and
 * stores them in the save. `AddWavesDefended` has to come before `CompleteLevel`, which passes
 * `WavesDefended` on as it stands. `CompleteLevel` then clears the other counters, so whoever
 * wants the level's values from `GetScoreItem` must read them first.
 */
#include "run/scores/LevelScoreTracker.h"

#include "enemies/WaveManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Log.h"
#include "engine/storage/SaveStore.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"
#include "run/scores/RunScoreTracker.h"

namespace keepward {
namespace {

// The slot screen reads some of these straight from a slot file, so they are a stored format.
constexpr std::string_view kEnemyDifficultyScore = "EnemyDifficultyScore";
constexpr std::string_view kEnemiesKilled = "EnemiesKilled";
constexpr std::string_view kResourcesSaved = "ResourcesSaved";
constexpr std::string_view kBossesKilled = "BossesKilled";
constexpr std::string_view kTimesDead = "TimesDead";
constexpr std::string_view kCastleDamagePct = "CastleDamagePct";
constexpr std::string_view kWavesDefended = "WavesDefended";

}  // namespace

void LevelScoreTracker::AddEnemyKillScore(float difficultyScore) {
  EnemyDifficultyScore += difficultyScore;
  ++EnemiesKilled;
  // Raised after both counters have changed, so a listener that reads them sees this kill
  // included.
  OnEnemyDied.Raise();
}

void LevelScoreTracker::AddWavesDefended(bool win) {
  if (!win) {
    // The wave in progress does not count as defended: a loss with `WaveNumber` at 4 gives 3. At
    // 0, or without a wave manager, the lower bound turns -1 into 0.
    const int started = WaveManager::Instance ? WaveManager::Instance->WaveNumber : 0;
    WavesDefended = std::max(started - 1, 0);
    return;
  }
  // Without a run manager the level is taken to be map 1 of act 1.
  const int act = RunManager::Instance ? RunManager::Instance->Act : 1;
  const int mapN = RunManager::Instance ? RunManager::Instance->MapN : 1;
  const Ref<MapSO> map = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(act, mapN);
  if (!map) {
    Log::Error("No map {}-{} tells how many waves were defended", act, mapN);
    return;
  }
  WavesDefended = map->GetMapsDB().TotalWavesNumber;
}

void LevelScoreTracker::CompleteLevel(bool win) {
  if (const Ref<RunScoreTracker> run = RunScoreTracker::Instance) {
    // `ResourcesSaved` and `CastleDamagePct` are not handed over: the run keeps no sum of them,
    // and they end with the reset below.
    run->AddFinishedLevelScores(EnemyDifficultyScore, EnemiesKilled, BossesKilled, TimesDead, win,
                                WavesDefended);
  } else {
    Log::Error("There is no run score to add the level's to");
  }
  // The next count of waves defended replaces this one.
  ResetScores();
}

void LevelScoreTracker::ResetScores() {
  // `WavesDefended` is left out on purpose. It can stay because `AddWavesDefended` assigns its
  // value, while the counters cleared here are added to and would carry over into the next level.
  EnemyDifficultyScore = 0;
  EnemiesKilled = 0;
  ResourcesSaved = 0;
  BossesKilled = 0;
  TimesDead = 0;
  CastleDamagePct = 0;
}

float LevelScoreTracker::GetScoreItem(ScoreItem scoreItem) const {
  switch (scoreItem) {
    case ScoreItem::EnemyDifficultyScore:
      return EnemyDifficultyScore;
    case ScoreItem::EnemiesKilled:
      return static_cast<float>(EnemiesKilled);
    case ScoreItem::ResourcesSaved:
      return static_cast<float>(ResourcesSaved);
    case ScoreItem::BossesKilled:
      return static_cast<float>(BossesKilled);
    case ScoreItem::TimesDead:
      return static_cast<float>(TimesDead);
    case ScoreItem::CastleDamagePct:
      return CastleDamagePct;
    case ScoreItem::WavesDefended:
      return static_cast<float>(WavesDefended);
    // A constant, the same for a level won or lost, since this class does not keep the result. A
    // caller that wants to reward only a win has to check that itself.
    case ScoreItem::LevelCompleted:
      return 1;
    default:
      // Items that only the run tracks, such as `LevelsBeaten`, count as nothing here.
      return 0;
  }
}

void LevelScoreTracker::SaveState() {
  SaveStore::Save(kEnemyDifficultyScore, EnemyDifficultyScore);
  SaveStore::Save(kEnemiesKilled, EnemiesKilled);
  SaveStore::Save(kResourcesSaved, ResourcesSaved);
  SaveStore::Save(kBossesKilled, BossesKilled);
  SaveStore::Save(kTimesDead, TimesDead);
  SaveStore::Save(kCastleDamagePct, CastleDamagePct);
  SaveStore::Save(kWavesDefended, WavesDefended);
}

void LevelScoreTracker::LoadStateStart() {
  // Loading replaces the counters instead of adding to them, so whatever was counted before this
  // call is gone. A value missing from the save becomes 0.
  EnemyDifficultyScore = SaveStore::Load(kEnemyDifficultyScore, 0.0f);
  EnemiesKilled = SaveStore::Load(kEnemiesKilled, 0);
  ResourcesSaved = SaveStore::Load(kResourcesSaved, 0);
  BossesKilled = SaveStore::Load(kBossesKilled, 0);
  TimesDead = SaveStore::Load(kTimesDead, 0);
  CastleDamagePct = SaveStore::Load(kCastleDamagePct, 0.0f);
  WavesDefended = SaveStore::Load(kWavesDefended, 0);
}

}  // namespace keepward
