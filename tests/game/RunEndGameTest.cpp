// Whole-game tests of a run's end: a fallen castle, tried again or given up, and a won act, each
// through its screens and back to the main menu.

#include "abilities/SkillsStore.h"
#include "abilities/data/SkillsListSO.h"
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "battle_ui/scores/AfterGameUI.h"
#include "battle_ui/scores/GameOverScoreUI.h"
#include "battle_ui/scores/RetryLastWaveManager.h"
#include "core/health/HealthSystem.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "defenders/Castle.h"
#include "defenders/data/WeaponSO.h"
#include "defenders/hero/HeroAttack.h"
#include "defenders/hero/WeaponManager.h"
#include "defenders/towers/BuildingsMaster.h"
#include "enemies/WaveManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/widgets/Button.h"
#include "run/EndlessModeManager.h"
#include "run/LevelManager.h"
#include "run/RunManager.h"
#include "run/reports/DataTracker.h"
#include "run/scores/LevelScoreTracker.h"
#include "run/scores/RunDamageTracker.h"
#include "support/GameSceneTest.h"
#include "support/Hand.h"
#include "support/RecordedEvents.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// The names of an object's members, in order.
std::vector<std::string> Keys(const Json& object) {
  // A list in the object's own order, so ElementsAre fails on a missing, an added or a moved name
  // alike.
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.AsMembers()) keys.push_back(key);
  return keys;
}

// The helpers follow the player's path and depend on its order: EnterFirstWave, CastleFalls, then
// either RetryTheLevel or the surrender button, ContinueFromTheScore and BackToTheMenu. An ASSERT
// inside a helper ends that helper alone, so the test goes on after it and may fail again further
// down.
class RunEndGameTest : public GameSceneTest {
 protected:
  /// The campaign's first map, in its first wave, saved as it began.
  void EnterFirstWave() {
    // BackToTheMenu waits for an active scene of this name, so one with a single bare object is
    // enough. It is added before the level is entered.
    Content().AddFile("scenes/MainMenu.yaml", "objects: {Menu: }");
    EnterScene();
    ASSERT_TRUE(RunUntil([] { return WaveManager::Instance->WaveNumber == 1; }, 10));
    // The save has to exist before the castle falls: a retry loads it, and the check that the slot
    // is empty at the end would prove nothing if it had never been filled.
    ASSERT_TRUE(RunUntil([] { return !SaveManager::IsFileEmpty(SaveSlotFile(0)); }, 10));
  }
  // Looked up anew at each call, because a retry loads the scene again with another castle. One
  // that is doomed but not yet gone is passed over, and with none left the result is null.
  static Ref<HealthSystem> CastleHealth() {
    for (const Ref<Castle>& castle : FindAllOfType<Castle>()) {
      if (!castle->GetObject()->IsDoomed()) return castle->GetComponent<HealthSystem>();
    }
    return nullptr;
  }
  void CastleFalls() {
    RunSeconds(1.5f);
    // The blow goes through the castle's own health, so the panel has to open by the game's
    // reaction to the fall and is not opened by the test.
    CastleHealth()->Damage(1'000'000);
    RunFrames();
  }
  /// The castle-fallen panel's retry, and the level's scene loaded again from the last save.
  void RetryTheLevel() {
    Press(RetryLastWaveManager::Instance->retryButton);
    // The missing loading bar alone would not show that a level is there, so a LevelManager is
    // asked for as well.
    ASSERT_TRUE(RunUntil(
        [] { return !FindOfType<LoadingProgressBar>() && FindOfType<LevelManager>(); }, 30));
    RunFrames(5);
  }
  /// Presses a button as the player does, once it has been shown for a moment.
  void Press(const Ref<Button>& button) {
    RunSeconds(0.5f);
    // Also catches the null that ButtonAt gives for a path that leads nowhere, before the click
    // reads the button's object.
    ASSERT_TRUE(button && button->IsActiveAndEnabled());
    hand.Click(button->GetObject());
    RunFrames(2);
  }
  Ref<Button> ButtonAt(const Ref<Component>& screen, std::string_view path) {
    const Ref<SceneObject> found = screen->GetObject()->Find(path);
    return found ? found->GetComponent<Button>() : nullptr;
  }
  /// Plays the run-end screen to its rest, closing the popup of any relic that the mastery bar
  /// unlocks, and takes its Continue.
  void ContinueFromTheScore() {
    const Ref<GameOverScoreUI> screen = GameOverScoreUI::Instance;
    // A pass lasts 1 second, or 2.1 with a popup to close, so the 40 passes allow between 40 and
    // 84 seconds. The loop may also run out, which is why the grant is asserted after it.
    for (int second = 0; second < 40 && !screen->HasGrantedCurrency(); ++second) {
      RunSeconds(1);
      if (!ShowDropObtainedUI::Instance->IsShown()) continue;
      RunSeconds(1.1f);
      hand.Press(Key::Space);
    }
    ASSERT_TRUE(screen->HasGrantedCurrency());
    Press(ButtonAt(screen, "Panel/Buttons/ContinueBtn"));
  }
  void BackToTheMenu(bool won) {
    // Inactive objects are included so that a screen that never opened is still found and fails at
    // IsOpen.
    const Ref<AfterGameUI> after = FindOfType<AfterGameUI>(Inactive::Include);
    ASSERT_TRUE(after->IsOpen());
    // Checked both ways: a lost run must hide the text just as a won one must show it.
    EXPECT_EQ(after->winText->IsActiveSelf(), won);
    Press(after->mainmenuBtn);
    ASSERT_TRUE(RunUntil([] { return Scenes().Active()->Name() == "MainMenu"; }, 5));
    // The screens before this held the time scale at 0, which must not be carried into the menu.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(SaveManager::IsFileEmpty(SaveSlotFile(0))) << "the slot offers a new game";
  }

  Hand hand;
};

TEST_F(RunEndGameTest, ASurrenderAfterTheCastleFallsIsScoredAndKeptAndTheSlotIsFreed) {
  EnterFirstWave();
  // The hero has slain a few on the map.
  LevelScoreTracker::Instance->EnemiesKilled = 40;
  CastleFalls();
  const Ref<RetryLastWaveManager> panel = RetryLastWaveManager::Instance;
  ASSERT_TRUE(panel->IsOpen());
  EXPECT_EQ(Time::Scale(), 0);
  // The score waits for the player's choice, as a retry would take the run up again.
  EXPECT_FALSE(GameOverScoreUI::Instance->IsOpen());

  Press(panel->surrenderButton);
  EXPECT_FALSE(panel->IsOpen());
  ASSERT_TRUE(GameOverScoreUI::Instance->IsOpen());
  EXPECT_EQ(Time::Scale(), 0) << "the run-end screen holds the game still";
  const int score = GameOverScoreUI::Instance->GetTotalScore();
  EXPECT_GT(score, 0) << "the last map is folded in";
  // The score is above 0, so the default of -1 can't match it and a key that was never written
  // fails. The mastery total equals this one score because no earlier run has added to it.
  EXPECT_EQ(PreferenceStore::Get("highscore", -1), score);
  EXPECT_EQ(PreferenceStore::Get("TotalMasteryXP", -1), score);
  EXPECT_EQ(PreferenceStore::Get("GamesPlayed", 0), 1);

  ContinueFromTheScore();
  BackToTheMenu(false);
  // Read a second time because the screens in between must not bank the score again: a score of
  // 100 added twice would leave a mastery total of 200.
  EXPECT_EQ(PreferenceStore::Get("highscore", -1), score);
  EXPECT_EQ(PreferenceStore::Get("TotalMasteryXP", -1), score);
}

TEST_F(RunEndGameTest, ARetryGoesOnFromTheLastSaveAsIfTheCastleHadNotFallen) {
  EnterFirstWave();
  CastleFalls();
  RetryTheLevel();
  EXPECT_EQ(RunManager::Instance->MapN, 1);
  ASSERT_TRUE(CastleHealth());
  // The save dates from the first wave, before the blow, so the castle comes back with full
  // health.
  EXPECT_EQ(CastleHealth()->GetHealthAmount(), CastleHealth()->GetHealthAmountMax());
  EXPECT_FALSE(RetryLastWaveManager::Instance->IsOpen());
  EXPECT_GT(Time::Scale(), 0);
  EXPECT_FALSE(SaveManager::IsFileEmpty(SaveSlotFile(0)));
  EXPECT_EQ(PreferenceStore::Get("GamesPlayed", 0), 0) << "the run goes on";
}

TEST_F(RunEndGameTest, ARetriedLevelIsStillCountedAndTheRunsEndRecordsItsStatistics) {
  EnterFirstWave();
  CastleFalls();
  RetryTheLevel();
  // The retry brought a new hero and new buildings; each is counted once.
  const Ref<SceneObject> hero = FindWithTag("Player");
  ASSERT_TRUE(hero);
  // These events are raised directly, so no skill is cast, no tower built and no weapon swapped.
  // What is tested is that the statistics listen to the objects of the reloaded scene.
  hero->GetComponent<SkillsStore>()->GetSkillManager(2)->OnSkillUsed.Raise();
  BuildingsMaster::Instance->OnNewBuildingPlaced.Raise({});
  hero->GetComponent<WeaponManager>()->OnWeaponsSwapped.Raise();
  // A sword beam's blow, which the statistics name after the first skill.
  RunDamageTracker::Instance->LogDamageSkill(
      *hero->GetComponent<HeroAttack>(), 30,
      Content().Catalogue<SkillsListSO>()->GetSkillSOFromId("SwordBeam"));

  CastleFalls();
  Press(RetryLastWaveManager::Instance->surrenderButton);
  ASSERT_TRUE(GameOverScoreUI::Instance->IsOpen());
  // The match covers the whole list: the level was loaded twice and the castle fell twice, yet
  // there is one GameStart, and the first fall left no Map1 or GameEnd behind.
  EXPECT_THAT(RecordedEventNames(), ElementsAre("GameStart", "Map1", "GameEnd", "DamageSources",
                                                "Build", "MechanicsUsed"));
  const std::string playerId = PreferenceStore::Get<std::string>("PlayerId");
  ASSERT_FALSE(playerId.empty());
  for (const Json& event : RecordedEvents()) {
    EXPECT_EQ(Member(Member(event, "parameters"), "playerId"), Json::From(playerId));
  }
  EXPECT_EQ(RecordedParameters("Map1").Dump(),
            fmt::format(R"({{"playerId":"{}","win":false}})", playerId));

  const Json end = RecordedParameters("GameEnd");
  EXPECT_THAT(Keys(end), ElementsAre("playerId", "endGameTime", "gameDuration", "mapN", "waveN",
                                     "win", "difficulty", "startingRelicId", "nGamesPlayed",
                                     "pctGamesWon", "level", "gold", "resources"));
  EXPECT_EQ(Member(end, "mapN"), Json::From(1));
  EXPECT_EQ(Member(end, "waveN"), Json::From(WaveManager::Instance->WaveNumber));
  EXPECT_EQ(Member(end, "win"), Json::From(false));
  EXPECT_EQ(Member(end, "difficulty"), Json::From(2));
  EXPECT_EQ(Member(end, "nGamesPlayed"), Json::From(1));
  // No win in one game gives 0; the won act below gives 1.
  EXPECT_EQ(Member(end, "pctGamesWon"), Json::From(0.0f));
  EXPECT_GE(Member(end, "level").To<int>(), 1);

  const Json damage = RecordedParameters("DamageSources");
  // The stored format, name by name: the listed sources in their order, then the three added.
  EXPECT_THAT(Keys(damage),
              ElementsAre("playerId", "mapN", "win", "difficulty", "nGamesPlayed", "pctGamesWon",
                          "DS_HeroBaseAttack", "DS_HeroCriticalAttack", "DS_HeroDamageReflection",
                          "DS_ArcherTowers", "DS_Mortars", "DS_Skill1", "DS_Skill2", "DS_Skill3",
                          "DS_Skill4", "DS_Summons", "DS_Poison", "DS_Burn", "DS_Other",
                          "DS_MageTowers", "DS_BarbarianHuts", "DS_SummonValks"));
  // Compares the record with the live tracker, so it would also pass if both held nothing. The
  // fixed 30 after the loop, from the blow logged above, shows that a value really arrives, and
  // under the first skill's name.
  for (const auto& [name, source] : DataTracker::kDamageParameters) {
    EXPECT_EQ(Member(damage, name),
              Json::From(RunDamageTracker::Instance->GetDamageBySource(source)))
        << name;
  }
  EXPECT_EQ(Member(damage, "DS_Skill1"), Json::From(30));

  const Json build = RecordedParameters("Build");
  EXPECT_THAT(Keys(build), ElementsAre("playerId", "win", "relics", "traits", "mainWeaponId",
                                       "secondaryWeaponId"));
  const auto weapons = hero->GetComponent<WeaponManager>();
  EXPECT_EQ(Member(build, "mainWeaponId"), Json::From(weapons->GetMainWeapon()->weaponId));
  // The swap above was just its event, so the main weapon is unchanged. An empty second hand is
  // written as a word and not left out.
  EXPECT_EQ(Member(build, "secondaryWeaponId"), Json::From("None"));

  // Each 1 comes from one event raised after the retry: skill 2 used, a building placed, the
  // weapons swapped. A listener lost with the old scene would leave 0, and one subscribed twice
  // would count 2.
  EXPECT_EQ(RecordedParameters("MechanicsUsed").Dump(),
            fmt::format(R"({{"playerId":"{}","win":false,"towers_built":1,"skill1Used":0,)"
                        R"("skill2Used":1,"skill3Used":0,"skill4Used":0,"weapons_swapped":1}})",
                        playerId));
}

TEST_F(RunEndGameTest, AWonActOffersEndlessPlayAndDecliningItEndsTheRunAsWon) {
  EnterFirstWave();
  // Set by hand to spare playing the maps before it; the record below must carry this number.
  RunManager::Instance->MapN = 5;
  FindOfType<LevelManager>()->ShowGameOverScreen(true, false);
  ASSERT_TRUE(GameOverScoreUI::Instance->IsOpen());
  EXPECT_EQ(PreferenceStore::Get("GamesWonFull", 0), 1);
  // The record is already there when the score opens, before endless play is offered.
  const Json end = RecordedParameters("GameEnd");
  EXPECT_EQ(Member(end, "win"), Json::From(true));
  EXPECT_EQ(Member(end, "mapN"), Json::From(5));
  EXPECT_EQ(Member(end, "pctGamesWon"), Json::From(1.0f)) << "the first game, won";
  ContinueFromTheScore();
  // The offer comes after the score's Continue, and declining it has to lead to the same last
  // screen as a lost run, this time with the win text.
  const Ref<EndlessModeManager> endless = EndlessModeManager::Instance;
  ASSERT_TRUE(endless->IsOfferShown());
  Press(endless->cancelButton);
  BackToTheMenu(true);
}

}  // namespace
}  // namespace keepward
