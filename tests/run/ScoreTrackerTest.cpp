/*
 * Checks how scores are collected during a level, added up over a run, stored as a best score and
 * restored from a save. Kills, bosses, deaths and the like go to LevelScoreTracker; CompleteLevel
 * passes them on to RunScoreTracker and empties the level's own counts, except for the waves.
 * Waves have to be counted with AddWavesDefended before CompleteLevel, or the run would add an
 * outdated number. PlayALevel supplies the same events each time, so expected sums are multiples
 * of one level.
 */
#include "enemies/WaveManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"
#include "run/scores/LevelScoreTracker.h"
#include "run/scores/RunScoreTracker.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

class ScoreTrackerTest : public WorldTest {
 protected:
  // Both trackers are made together with a RunManager, because the number of waves in a won level
  // depends on the map being played.
  ScoreTrackerTest() {
    Make(R"(
      components:
        RunManager: {}
        LevelScoreTracker: {}
        RunScoreTracker: {}
      )");
    RunFrames();
    // Five waves.
    RunManager::Instance->MapN = 2;
  }

  // Looks up Instance at each call, so after a test makes a second pair of trackers the helpers
  // refer to the new ones.
  static LevelScoreTracker& Level() { return *LevelScoreTracker::Instance; }
  static RunScoreTracker& Run() { return *RunScoreTracker::Instance; }

  /// Two kills worth 1.5 and 2, a boss, a death, 40 Resources left and a fifth of the castle lost.
  static void PlayALevel() {
    Level().AddEnemyKillScore(1.5f);
    Level().AddEnemyKillScore(2);
    Level().AddBossKilled();
    Level().AddTimesDead();
    Level().AddResourcesSaved(40);
    Level().AddCastleDamagePct(0.2f);
  }
};

TEST_F(ScoreTrackerTest, ALevelCountsItsKillsAndABossCountsOnlyAsABoss) {
  int died = 0;
  Level().OnEnemyDied.Subscribe(&listener, [&] { ++died; });
  PlayALevel();
  Level().AddWavesDefended(true);
  // The boss raises no OnEnemyDied and is left out of EnemiesKilled, so two kills and a boss give
  // 2. LevelsBeaten and BonusDifficultyScore read 0 here because they are counted for the run, not
  // for the level.
  EXPECT_EQ(died, 2);
  const std::pair<ScoreItem, float> expected[] = {{ScoreItem::EnemyDifficultyScore, 3.5f},
                                                  {ScoreItem::EnemiesKilled, 2},
                                                  {ScoreItem::ResourcesSaved, 40},
                                                  {ScoreItem::BossesKilled, 1},
                                                  {ScoreItem::TimesDead, 1},
                                                  {ScoreItem::CastleDamagePct, 0.2f},
                                                  {ScoreItem::WavesDefended, 5},
                                                  {ScoreItem::LevelCompleted, 1},
                                                  {ScoreItem::LevelsBeaten, 0},
                                                  {ScoreItem::BonusDifficultyScore, 0}};
  for (const auto& [item, value] : expected) {
    EXPECT_FLOAT_EQ(Level().GetScoreItem(item), value) << EnumName(item);
  }
}

TEST_F(ScoreTrackerTest, CompletedLevelsAddUpInTheRunAndOnlyWinsCountAsBeaten) {
  Make("components: {DontDestroyOnLoadManager: , StartRunDecisions: {}}");
  // The difficulty comes back as the run's BonusDifficultyScore of 3, after one win and one loss.
  StartRunDecisions::Instance->SetDifficultyScore(3);
  PlayALevel();
  Level().AddWavesDefended(true);
  Level().CompleteLevel(true);
  // The level begins anew, but for the waves, which the next count replaces.
  EXPECT_FLOAT_EQ(Level().GetScoreItem(ScoreItem::EnemyDifficultyScore), 0);
  EXPECT_EQ(Level().ResourcesSaved, 0);
  EXPECT_FLOAT_EQ(Level().CastleDamagePct, 0);
  EXPECT_EQ(Level().WavesDefended, 5);

  PlayALevel();
  Make("components: {WaveManager: {}}");
  // When a level is lost, the wave under way doesn't count as defended: with WaveNumber 3, two
  // waves are added. The won level before it counted all 5 of its map and needed no WaveManager.
  WaveManager::Instance->WaveNumber = 3;
  Level().AddWavesDefended(false);
  Level().CompleteLevel(false);
  // Two equal levels give 3.5 + 3.5 = 7 for difficulty and 2 + 2 = 4 kills, but one level beaten,
  // since the second was lost. Saved resources, castle damage and the completed flag aren't
  // carried into the run, so they read 0.
  const std::pair<ScoreItem, float> expected[] = {
      {ScoreItem::EnemyDifficultyScore, 7}, {ScoreItem::EnemiesKilled, 4},
      {ScoreItem::BossesKilled, 2},         {ScoreItem::TimesDead, 2},
      {ScoreItem::LevelsBeaten, 1},         {ScoreItem::WavesDefended, 5 + 2},
      {ScoreItem::BonusDifficultyScore, 3}, {ScoreItem::ResourcesSaved, 0},
      {ScoreItem::CastleDamagePct, 0},      {ScoreItem::LevelCompleted, 0}};
  for (const auto& [item, value] : expected) {
    EXPECT_FLOAT_EQ(Run().GetScoreItem(item), value) << EnumName(item);
  }
}

TEST_F(ScoreTrackerTest, AScoreThatEqualsTheBestIsStoredAndALowerOneIsNot) {
  EXPECT_EQ(Run().GetHighScore(), 0);
  EXPECT_TRUE(Run().TrySetNewHighScore(120));
  EXPECT_TRUE(Run().TrySetNewHighScore(120));
  EXPECT_FALSE(Run().TrySetNewHighScore(119));
  // The best score outlives a relaunch without any call to save: TrySetNewHighScore stores it
  // itself.
  Restart();
  EXPECT_EQ(PreferenceStore::Get("highscore", 0), 120);
}

TEST_F(ScoreTrackerTest, BothTrackersComeBackFromTheSavedRunAndAnEmptySlotReadsZero) {
  PlayALevel();
  Level().AddWavesDefended(true);
  Level().CompleteLevel(true);
  // The first level was completed and belongs to the run; this one stays open, so the two trackers
  // hold different things when they are saved. The run's difficulty is therefore 3.5 and not 7.
  PlayALevel();
  Level().SaveState();
  Run().SaveState();
  // The slot screen reads these by name.
  EXPECT_FLOAT_EQ(SaveStore::Load("RunEnemyDifficultyScore", 0.0f), 3.5f);
  EXPECT_EQ(SaveStore::Load("RunLevelsBeaten", 0), 1);
  EXPECT_EQ(SaveStore::Load("TimesDead", 0), 1);

  // New trackers start from zero, so the values checked below can come from the slot alone.
  Make("components: {LevelScoreTracker: {}, RunScoreTracker: {}}");
  RunFrames();
  Level().LoadStateAwake();
  Run().LoadStateAwake();
  EXPECT_EQ(Level().EnemiesKilled, 0) << "the first pass reads nothing";
  Level().LoadStateStart();
  Run().LoadStateStart();
  EXPECT_FLOAT_EQ(Level().EnemyDifficultyScore, 3.5f);
  EXPECT_EQ(Level().ResourcesSaved, 40);
  EXPECT_FLOAT_EQ(Level().CastleDamagePct, 0.2f);
  EXPECT_EQ(Level().WavesDefended, 5);
  EXPECT_EQ(Run().EnemiesKilled, 2);
  EXPECT_EQ(Run().WavesDefended, 5);
  EXPECT_EQ(Run().LevelsBeaten, 1);

  // The trackers still hold the values loaded above, so the zeros show that a load with nothing to
  // read overwrites them and doesn't leave them standing.
  SaveStore::SetDefaultPath({});
  Level().LoadStateStart();
  Run().LoadStateStart();
  for (const ScoreItem item : {ScoreItem::EnemyDifficultyScore, ScoreItem::TimesDead,
                               ScoreItem::CastleDamagePct, ScoreItem::WavesDefended}) {
    EXPECT_FLOAT_EQ(Level().GetScoreItem(item), 0) << EnumName(item);
    EXPECT_FLOAT_EQ(Run().GetScoreItem(item), 0) << EnumName(item);
  }
}

}  // namespace
}  // namespace keepward
