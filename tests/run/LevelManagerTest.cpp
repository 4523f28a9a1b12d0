#include "battle_ui/choices/ChooseWaveRewardUI.h"
#include "battle_ui/scores/BeatLevelUI.h"
#include "battle_ui/scores/GameOverScoreUI.h"
#include "battle_ui/scores/RetryLastWaveManager.h"
#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"
#include "defenders/Castle.h"
#include "defenders/CurrenciesManager.h"
#include "enemies/WaveManager.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/widgets/Button.h"
#include "run/EndlessModeManager.h"
#include "run/LevelManager.h"
#include "run/RunManager.h"
#include "run/scores/LevelScoreTracker.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

/// Waves that the test spawns by hand.
struct HandWaves : WaveManager {
  void InitiateSpawnWaves(bool startFromBeginning) override {
    starts.push_back(startFromBeginning);
  }
  void SetSpawnNextWave() override { nextWaveAt.push_back(Time::Now()); }
  std::vector<bool> starts;
  std::vector<float> nextWaveAt;
};

struct CountedRewards : ChooseWaveRewardUI {
  void InitialiseChooseUI(const std::optional<Offers>&) override {
    openedAt.push_back(Time::Now());
  }
  std::vector<float> openedAt;
};

struct CountedBeat : BeatLevelUI {
  void ShowBeatLevelUI() override { ++shown; }
  int shown = 0;
};

struct CountedGameOver : GameOverScoreUI {
  void ShowGameOverUI(bool win, bool endless) override { shown.emplace_back(win, endless); }
  std::vector<std::pair<bool, bool>> shown;
};

// Unlike the other screens this one still does its real work after counting, since the surrender
// test needs the pause and the stored action that Surrender() runs.
struct CountedRetry : RetryLastWaveManager {
  void ShowRetryLastWaveUI(std::function<void()> onSurrender) override {
    ++shown;
    RetryLastWaveManager::ShowRetryLastWaveUI(std::move(onSurrender));
  }
  int shown = 0;
};

/// A level of the first act with a castle, a hero and stand-ins for the screens.
class LevelManagerTest : public WorldTest {
 protected:
  LevelManagerTest() { Launch(); }

  void Launch(int mapN = 1, bool uniqueMap = false) {
    Restart();
    Register<HandWaves, CountedRewards, CountedBeat, CountedGameOver, CountedRetry>();
    Content().AddFile("scenes/Level.yaml", fmt::format(R"(
objects:
  Kept: {{components: {{DontDestroyOnLoadManager: , SaveManager: }}}}
  Managers:
    components:
      RunManager: {{IsUniqueMap: {}, MapN: {}}}
      LevelManager:
      CurrenciesManager:
      LevelScoreTracker:
      HandWaves:
      ChooseSkillUI:
      ChooseSkillUpgradeUI:
      CountedRewards:
      CountedRetry:
      EndlessModeManager:
  # The level-won and run-end screens hide their own objects until they open.
  Won: {{components: {{CountedBeat: }}}}
  Ended: {{components: {{CountedGameOver: }}}}
  Hero: {{tag: Player, components: {{PlayerController: , StatsSystem: }}}}
  Castle: {{extends: buildings/Castle, position: [9, 0]}})",
                                                       uniqueMap, mapN));
    LoadScene("Level");
    RunFrames();
    RunManager::Instance->MapN = mapN;
    level = FindOfType<LevelManager>();
    waves = FindOfType<HandWaves>();
    // Makes wave 4 the last one, which the tests of the level's end count on.
    waves->totalWavesNumber = 4;
    castle = FindOfType<Castle>()->GetComponent<HealthSystem>();
    hero = FindWithTag("Player")->GetComponent<StatsSystem>();
    // A relaunch within a test must not see the events of the level before it.
    events.clear();
    level->OnWaveCleared.Subscribe(&listener, [this] { Note("cleared"); });
    level->OnLevelCompleted.Subscribe(&listener, [this] { Note("completed"); });
    level->OnCastleDamaged.Subscribe(&listener, [this] { Note("castle hurt"); });
    level->OnGameOver.Subscribe(&listener, [this](const LevelManager::OnGameOverArgs& args) {
      Note(args.win ? "run won" : "run lost");
    });
  }
  void Note(std::string what) { events.emplace_back(std::move(what), Time::Now()); }
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const auto& [name, at] : events) names.push_back(name);
    return names;
  }
  // The time of the first event with this name, or -1 if it has not happened.
  float TimeOf(std::string_view name) const {
    const auto found = std::ranges::find(events, name, &decltype(events)::value_type::first);
    return found == events.end() ? -1 : found->second;
  }
  void SpawnWave(int number) {
    // The number is set before the event, so that listeners already see the wave that has just
    // spawned.
    waves->WaveNumber = number;
    waves->OnWaveSpawned.Raise();
  }
  static Ref<SceneObject> MakeEnemy() { return Make("components: {EnemyTarget: }"); }
  static CurrenciesManager& Currencies() { return *CurrenciesManager::Instance; }

  Ref<LevelManager> level;
  Ref<HandWaves> waves;
  Ref<HealthSystem> castle;
  Ref<StatsSystem> hero;
  std::vector<std::pair<std::string, float>> events;
};

TEST_F(LevelManagerTest, ALevelStartsWithItsMapsResourcesTheCastleTrackedOnceAndTheFirstWave) {
  // The amount and the rate are spoiled first, so that 300 and 10 show a reset to the map's values
  // and not an addition to what was there.
  Currencies().AddCurrency(Currency::Resources, 999);
  Currencies().IncreaseProductionRate(Currency::Resources, 50, false);
  level->InitialiseLevel();
  EXPECT_EQ(Currencies().GetCurrencyAmount(Currency::Resources), 300);
  EXPECT_EQ(Currencies().GetResourcesProductionRate(), 10);
  EXPECT_THAT(waves->starts, ElementsAre(true));
  EXPECT_EQ(castle->GetHealthAmountMax(), 20) << "the map's CastleHP";

  // Time passing and a save both give the level occasion to track the castle again. A second
  // subscription would report this single hit twice.
  RunSeconds(1.5f);
  level->SaveState();
  castle->Damage(3);
  EXPECT_THAT(Events(), ElementsAre("castle hurt")) << "however often it was tracked";
}

TEST_F(LevelManagerTest, AWaveIsClearedOnceItHasSpawnedAndNoEnemyIsLeft) {
  level->InitialiseLevel();
  // No enemy is left here, but the wave has not reported itself as spawned, and both are needed.
  Ref<SceneObject> enemy = MakeEnemy();
  Destroy(enemy);
  RunSeconds(3);
  EXPECT_TRUE(events.empty()) << "the wave is still spawning";

  enemy = MakeEnemy();
  SpawnWave(1);
  RunSeconds(3);
  EXPECT_TRUE(events.empty()) << "an enemy is left";
  // Holds the clearing back although the wave has spawned and its enemy is gone. Once the flag
  // drops, the wave is cleared within about a second.
  hero->IsPendingLevelup = true;
  const int levelBefore = hero->CurrentLevel;
  Destroy(enemy);
  RunSeconds(1.1f);
  EXPECT_TRUE(events.empty()) << "the hero's level-up comes first";
  hero->IsPendingLevelup = false;
  ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, 1.1f));
  EXPECT_THAT(Events(), ElementsAre("cleared"));
  // The flag falls with the clearing. Otherwise the field, still empty, would count as another
  // cleared wave in the seconds that follow.
  EXPECT_FALSE(level->IsWaveSpawnCompleted());

  RunSeconds(3);
  EXPECT_EQ(hero->CurrentLevel, levelBefore + 1);
  const auto rewards = FindOfType<CountedRewards>();
  ASSERT_EQ(rewards->openedAt.size(), 1u);
  EXPECT_NEAR(rewards->openedAt[0] - TimeOf("cleared"), 1, 0.05f);
  // The next wave is asked for in the same frame in which the rewards open.
  EXPECT_THAT(waves->nextWaveAt, ElementsAre(rewards->openedAt[0]));
  EXPECT_THAT(Events(), ElementsAre("cleared")) << "once";
}

TEST_F(LevelManagerTest, TheLastWaveEndsTheLevelASecondAfterTheLevelUp) {
  const struct {
    int map;
    bool unique;
    bool runWon;
  } cases[] = {{2, false, false}, {5, false, true}, {1, true, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("map {}{}", each.map, each.unique ? ", alone" : ""));
    Launch(each.map, each.unique);
    level->InitialiseLevel();
    // The level's score takes this figure as the resources saved, not the 300 that the level began
    // with.
    Currencies().resourcesAmountLastProduced = 40;
    SpawnWave(4);
    RunSeconds(3.5f);
    EXPECT_TRUE(FindOfType<CountedRewards>()->openedAt.empty());
    EXPECT_TRUE(waves->nextWaveAt.empty());
    // Half a second from the clearing to the completed level and another half to the won run make
    // up the second.
    EXPECT_NEAR(TimeOf("completed") - TimeOf("cleared"), 0.5f + kFrame, 0.03f);
    EXPECT_EQ(LevelScoreTracker::Instance->ResourcesSaved, 40);
    // The screens hide their own objects until they open, so a search of active objects alone
    // would miss them.
    const auto beat = FindOfType<CountedBeat>(Inactive::Include);
    const auto gameOver = FindOfType<CountedGameOver>(Inactive::Include);
    if (each.runWon) {
      EXPECT_THAT(Events(), ElementsAre("cleared", "completed", "run won"));
      EXPECT_NEAR(TimeOf("run won") - TimeOf("completed"), 0.5f, 0.03f);
      EXPECT_THAT(gameOver->shown, ElementsAre(std::pair(true, false)));
      EXPECT_EQ(beat->shown, 0);
      EXPECT_EQ(Time::Scale(), 0);
    } else {
      EXPECT_THAT(Events(), ElementsAre("cleared", "completed"));
      EXPECT_EQ(beat->shown, 1);
      EXPECT_TRUE(gameOver->shown.empty());
      EXPECT_EQ(Currencies().GetCurrencyAmount(Currency::Resources), 0);
      EXPECT_EQ(Currencies().GetResourcesProductionRate(), 0);
    }
  }
}

TEST_F(LevelManagerTest, AFallenCastleOffersARetryAndASurrenderLosesTheRun) {
  level->InitialiseLevel();
  const auto retry = FindOfType<CountedRetry>();
  SpawnWave(1);
  // Far more than the castle's 20 health, so one blow fells it. KillRaise then raises the death a
  // second time.
  castle->Damage(100);
  castle->KillRaise();
  EXPECT_EQ(retry->shown, 1) << "a second death is ignored";
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(level->IsCastleDestroyed());
  EXPECT_THAT(Events(), ElementsAre("castle hurt"));

  retry->Surrender();
  EXPECT_THAT(Events(), ElementsAre("castle hurt", "run lost"));
  EXPECT_THAT(FindOfType<CountedGameOver>(Inactive::Include)->shown,
              ElementsAre(std::pair(false, false)));
  // The pause would keep game time still and the wait would prove nothing. Wave 1 has spawned and
  // no enemy is left, so it would be cleared now if the castle stood.
  Time::SetScale(1);
  RunSeconds(3);
  EXPECT_EQ(TimeOf("cleared"), -1) << "no wave is cleared once the castle has fallen";
}

TEST_F(LevelManagerTest, EndlessPlayEndsOnlyWithItsOwnScreen) {
  level->InitialiseLevel();
  EndlessModeManager::Instance->isEndlessModeActive = true;
  // Abandoning and losing the castle both go straight to the run-end screen, marked as endless and
  // not won, without offering a retry.
  level->AbandonRun();
  castle->Damage(100);
  EXPECT_EQ(FindOfType<CountedRetry>()->shown, 0);
  EXPECT_THAT(FindOfType<CountedGameOver>(Inactive::Include)->shown,
              ElementsAre(std::pair(false, true), std::pair(false, true)));
  EXPECT_THAT(Events(), ElementsAre("castle hurt")) << "the won run is not lost again";

  // With endless play off, the same call loses the run again, which shows that the flag alone made
  // the difference.
  EndlessModeManager::Instance->isEndlessModeActive = false;
  level->AbandonRun();
  EXPECT_THAT(Events(), ElementsAre("castle hurt", "run lost"));
}

TEST_F(LevelManagerTest, ARestoredLevelWaitsForItsWaveToSpawnAgainAndKeepsTheCastlesHealth) {
  level->InitialiseLevel();
  castle->Damage(5);
  const Ref<SceneObject> enemy = MakeEnemy();
  SpawnWave(2);
  // Saving on wave 4 of 4 makes the restored level count as finished, though its wave has still to
  // be cleared.
  waves->WaveNumber = 4;
  waves->OnWaveSpawned.Raise();
  level->SaveState();
  // Back to full health, so that the 15 found after the restore comes from the save: 20 less the 5
  // lost.
  castle->HealFull();

  level->LoadStateStart();
  // With the enemy gone, only the restored wave's missing spawn report keeps it from being
  // cleared. Raising the event again lets it through.
  Destroy(enemy);
  EXPECT_EQ(castle->GetHealthAmount(), 15);
  EXPECT_FALSE(level->IsWaveSpawnCompleted()) << "or the restored wave would be cleared twice";
  EXPECT_TRUE(level->IsLevelFinished());
  RunSeconds(3);
  EXPECT_EQ(TimeOf("cleared"), -1);
  waves->OnWaveSpawned.Raise();
  RunSeconds(1.1f);
  EXPECT_NE(TimeOf("cleared"), -1);
}

TEST_F(LevelManagerTest, BetweenMapsTheCastleIsNeitherSavedNorRestored) {
  level->InitialiseLevel();
  castle->Damage(5);
  RunSeconds(1.5f);
  // The damage and the time passed tie the old castle to the level first. Its event is dropped so
  // that the final check sees only what the new castle causes.
  events.clear();
  // The won map's castle goes, and the next options bring castles of their own.
  RunManager::Instance->Phase = PhaseType::Transition;
  Destroy(castle->GetObject());
  const auto next = Make("extends: buildings/Castle")->GetComponent<HealthSystem>();
  RunFrames();
  level->SaveState();
  EXPECT_FALSE(SaveStore::KeyExists("castle_healthAmount"));

  // A health of 1 is planted so that a restore which read it would show on the new castle.
  SaveStore::Save("castle_healthAmount", 1);
  level->LoadStateStart();
  EXPECT_EQ(next->GetHealthAmount(), next->GetHealthAmountMax());
  next->Damage(3);
  EXPECT_TRUE(events.empty()) << "an option's castle is not the level's";
}

}  // namespace
}  // namespace keepward
