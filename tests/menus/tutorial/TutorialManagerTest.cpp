// The tutorial's pages: which event raises which page and when, the chains of pages, the pause
// they hold, the preferences that decide whether it plays, and the controls sheet.

#include "abilities/RelicsCollection.h"
#include "battle_ui/choices/ChooseSkillUI.h"
#include "battle_ui/scores/BeatLevelUI.h"
#include "core/health/HealthSystem.h"
#include "core/scenes/LevelInitializer.h"
#include "defenders/hero/WeaponManager.h"
#include "enemies/WaveManager.h"
#include "enemies/data/EnemyTypeSO.h"
#include "engine/content/Fields.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "input/UIManager.h"
#include "menus/tutorial/ShowControlsCheatSheet.h"
#include "menus/tutorial/TutorialManager.h"
#include "run/PhaseTransitionsManager.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using Page = TutorialManager::TutorialScreen;

class TutorialManagerTest : public WorldTest {
 protected:
  TutorialManagerTest() { Screen::SetSize({1280, 720}); }

  /// A level's sources of the events that the tutorial answers, and the tutorial itself.
  void Build(int difficulty = 0) {
    Make(R"(
children:
  Camera: {tag: MainCamera, components: {Camera: {orthographicSize: 5}}}
  Input: {extends: input/Hub, components: {UIManager: }}
  Settings: {extends: menus/SettingsPanel}
  Kept: {components: {DontDestroyOnLoadManager: }}
  Choices: {components: {StartRunDecisions: }}
  Run: {components: {RunManager: {Act: 1}, LevelInitializer: , PhaseTransitionsManager: }}
  Waves: {components: {WaveManager: }}
  LevelWon: {components: {BeatLevelUI: }}
  Hero: {tag: Player, components: {HealthSystem: , RelicsCollection: , WeaponManager: }}
  SkillCards: {extends: screens/SkillCards}
  Tutorial: {extends: menus/Tutorial}
  ControlsSheet: {extends: hud/ControlsCheatSheet}
)");
    StartRunDecisions::Instance->SetDifficultyScore(difficulty);
    RunFrames();
    tutorial = TutorialManager::Instance;
    hero = FindWithTag("Player");
    const auto health = hero->GetComponent<HealthSystem>();
    health->SetHealthAmountMax(100);
    health->Revive();
  }

  /// The wave manager sets a wave of `enemies` on `map`, with `started` waves begun before.
  static void SetWave(int map, int started, std::vector<std::string> enemies = {}) {
    RunManager::Instance->MapN = map;
    WaveManager::Instance->WaveNumber = started;
    WaveManager::Instance->waveEnemyList.clear();
    for (const std::string& id : enemies) {
      WaveManager::Instance->waveEnemyList.push_back(Content().Find<EnemyTypeSO>(id));
    }
    WaveManager::Instance->OnNextWaveSet.Raise();
  }
  /// Game seconds, at the game's own pace.
  void Play(float seconds) { RunSeconds(seconds); }

  Page Shown() const {
    return tutorial->IsScreenOpen() ? tutorial->GetCurrentScreen() : Page::None;
  }
  /// The pages shown, passed one after another until the panel closes.
  std::vector<Page> PassAll() {
    std::vector<Page> passed;
    while (tutorial->IsScreenOpen() && passed.size() < 10) {
      passed.push_back(tutorial->GetCurrentScreen());
      tutorial->continueButton->OnClick.Raise();
      RunFrames();
    }
    return passed;
  }
  Ref<SceneObject> PageObject(Page screen) const {
    return tutorial->GetObject()->Find(fmt::format("Panel/Card/Pages/{}", EnumName(screen)));
  }

  Ref<TutorialManager> tutorial;
  Ref<SceneObject> hero;
};

TEST_F(TutorialManagerTest,
       TheFirstWaveOpensTheObjectiveAfterTwoSecondsAndItsChainGivesTheSpeedBack) {
  Build();
  Time::SetScale(1);
  SetWave(1, 0);
  Play(1.9f);
  EXPECT_EQ(Shown(), Page::None);
  Play(0.2f);
  ASSERT_EQ(Shown(), Page::Objective);
  EXPECT_EQ(Time::Scale(), 0) << "the game waits while a page is up";
  EXPECT_TRUE(UIManager::Instance->IsInUI());
  EXPECT_TRUE(PageObject(Page::Objective)->IsActiveSelf());
  // Its title and text are the strings' own, not the missing-entry text.
  EXPECT_EQ(PageObject(Page::Objective)->Find("Title/Text")->GetComponent<Text>()->GetText(),
            "Defend the castle");

  EXPECT_EQ(PassAll(),
            (std::vector<Page>{Page::Objective, Page::TowerBuilding, Page::Construction}));
  EXPECT_FALSE(tutorial->GetObject()->Find("Panel")->IsActiveSelf());
  EXPECT_FALSE(PageObject(Page::Construction)->IsActiveSelf());
  EXPECT_FALSE(UIManager::Instance->IsInUI());
  RunFrames();
  EXPECT_EQ(Time::Scale(), 1) << "the game goes on at its speed";
}

TEST_F(TutorialManagerTest, EachEventShowsItsPageOnlyPastItsThresholdAndOncePerRun) {
  Build();
  const auto health = hero->GetComponent<HealthSystem>();
  const auto relics = hero->GetComponent<RelicsCollection>();

  // Hurt to exactly half: not yet; below half: the page.
  health->Damage(50);
  RunFrames();
  EXPECT_EQ(Shown(), Page::None) << "at 50 of 100";
  health->Damage(1);
  RunFrames();
  EXPECT_EQ(PassAll(), std::vector<Page>{Page::HPRecover});
  health->Damage(10);
  RunFrames();
  EXPECT_EQ(Shown(), Page::None) << "once per run";

  // The first relic teaches nothing; the second opens the chain that ends on the info page.
  relics->_relicsCollectionList.push_back(nullptr);
  relics->OnRelicAdded.Raise();
  RunFrames();
  EXPECT_EQ(Shown(), Page::None);
  relics->_relicsCollectionList.push_back(nullptr);
  relics->OnRelicAdded.Raise();
  RunFrames();
  EXPECT_EQ(PassAll(), (std::vector<Page>{Page::Relics, Page::RunMenu, Page::Info}));

  // An orc archer in any wave: the special enemies, after 5 s counted, once.
  SetWave(3, 2, {"OrcArcher"});
  Play(4.8f);
  EXPECT_EQ(Shown(), Page::None);
  Play(0.4f);
  EXPECT_EQ(PassAll(), std::vector<Page>{Page::SpecialEnemies});
  SetWave(3, 3, {"OrcArcher"});
  Play(6);
  EXPECT_EQ(Shown(), Page::None);
  SetWave(3, 4, {"Goblin"});
  Play(6);
  EXPECT_EQ(Shown(), Page::None) << "a wave of plain enemies teaches nothing";

  // A weapon obtained: its two pages; a later one nothing.
  const auto weapons = hero->GetComponent<WeaponManager>();
  weapons->OnWeaponObtained.Raise();
  RunFrames();
  EXPECT_EQ(PassAll(), (std::vector<Page>{Page::Weapons, Page::Weapons2}));
  weapons->OnWeaponObtained.Raise();
  RunFrames();
  EXPECT_EQ(Shown(), Page::None);
}

TEST_F(TutorialManagerTest, ARefusedFollowUpClosesThePanelAndLetsTheNextPageOpen) {
  // A run restored with the second page of the objective's chain already seen.
  SaveStore::Save(TutorialManager::kSaveKey, std::vector<Page>{Page::TowerBuilding});
  Build();
  tutorial->LoadStateAwake();
  Time::SetScale(1);
  ASSERT_TRUE(tutorial->ShowScreen(Page::Objective));
  tutorial->continueButton->OnClick.Raise();
  RunFrames(2);
  EXPECT_FALSE(tutorial->IsScreenOpen()) << "no empty panel is left holding the game";
  EXPECT_FALSE(tutorial->GetObject()->Find("Panel")->IsActiveSelf());
  EXPECT_FALSE(UIManager::Instance->IsInUI());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(tutorial->ShowScreen(Page::Shop)) << "and continues refuse nothing afterwards";
  EXPECT_EQ(PassAll(), std::vector<Page>{Page::Shop});

  // What was shown is saved with the run and restored, so none of it shows again.
  tutorial->SaveState();
  tutorial->LoadStateAwake();
  EXPECT_EQ(tutorial->GetShownTutorials(),
            (std::vector<Page>{Page::TowerBuilding, Page::Objective, Page::Shop}));
  EXPECT_FALSE(tutorial->ShowScreen(Page::Shop));
}

TEST_F(TutorialManagerTest, ThePreferencesDecideWhoIsTaughtWhat) {
  const struct {
    bool passed;
    bool alwaysOn;
    int difficulty;
    std::vector<Page> firstWave;
  } cases[] = {
      {false, false, 0, {Page::Objective, Page::TowerBuilding, Page::Construction}},
      {true, false, 0, {}},
      // A passed player's first run with curses teaches the curses alone.
      {true, false, 1, {Page::Curses}},
      // A newcomer on a cursed first run is taught the curses instead of the objective.
      {false, false, 2, {Page::Curses}},
      // Always on: both, the curses a second of play after the objective's chain closed.
      {true, true, 1, {Page::Objective, Page::TowerBuilding, Page::Construction, Page::Curses}},
  };
  for (const auto& each : cases) {
    Restart();
    PreferenceStore::Set(TutorialManager::kPassedKey, each.passed ? 1 : 0);
    PreferenceStore::Set(TutorialManager::kAlwaysOnKey, each.alwaysOn ? 1 : 0);
    Build(each.difficulty);
    Time::SetScale(1);
    SetWave(1, 0);
    std::vector<Page> seen;
    for (int second = 0; second < 6; ++second) {
      Play(1);
      for (const Page screen : PassAll()) seen.push_back(screen);
    }
    EXPECT_EQ(seen, each.firstWave) << each.passed << each.alwaysOn << each.difficulty;
    // The tutorial also stops for a passed player with nothing to learn: no other page opens.
    if (each.passed && !each.alwaysOn) {
      hero->GetComponent<HealthSystem>()->Damage(90);
      RunFrames();
      EXPECT_EQ(Shown(), Page::None);
    }
  }
}

TEST_F(TutorialManagerTest, WinningMap2PassesTheTutorialAndMap1ShowsItsPageAfterFourSeconds) {
  Build(1);
  Time::SetScale(1);
  RunManager::Instance->MapN = 1;
  BeatLevelUI::Instance->ShowBeatLevelUI();
  Play(3.9f);
  EXPECT_EQ(Shown(), Page::None);
  Play(0.2f);
  EXPECT_EQ(PassAll(), std::vector<Page>{Page::BeatLevel});

  EXPECT_EQ(PreferenceStore::Get<int>(TutorialManager::kPassedKey), 0);
  RunManager::Instance->MapN = 2;
  BeatLevelUI::Instance->OnOpenUI.Raise();
  RunFrames();
  EXPECT_EQ(Shown(), Page::None) << "the second map's win has no page";
  EXPECT_EQ(PreferenceStore::Get<int>(TutorialManager::kPassedKey), 1);
  EXPECT_EQ(PreferenceStore::Get<int>(TutorialManager::kPassedCursesKey), 1)
      << "a first cursed run passes the curses too";
}

TEST_F(TutorialManagerTest, AMapWonPageNotYetShownWhenThePlayerGoesOnIsDroppedForTheRoads) {
  Build();
  Time::SetScale(1);
  RunManager::Instance->MapN = 1;
  const Ref<BeatLevelUI> won = BeatLevelUI::Instance;
  won->ShowBeatLevelUI();
  ASSERT_TRUE(RunUntil([&won] { return won->HasGrantedCurrency(); }));
  won->Continue();
  ASSERT_FALSE(won->IsOpen());
  RunManager::Instance->OnStartTransitionPhase.Raise();
  ASSERT_TRUE(RunUntil([] { return !PhaseTransitionsManager::Instance->IsFading(); }));
  Play(5);
  EXPECT_EQ(PassAll(), std::vector<Page>{Page::TransitionMap});
  Play(5);
  EXPECT_EQ(Shown(), Page::None) << "the map-won page does not follow on the road";
}

TEST_F(TutorialManagerTest, AWaitedPageDoesNotCountDownWhileAnotherPanelPausesTheGame) {
  Build();
  Time::SetScale(1);
  SetWave(1, 1);  // The skills' page, 3 s after the second wave is set.
  Play(1);
  Time::SetScale(0);  // A card screen holds the game up for a while.
  Play(5);
  EXPECT_EQ(Shown(), Page::None);
  Time::SetScale(1);
  Play(1.9f);
  EXPECT_EQ(Shown(), Page::None);
  Play(0.2f);
  EXPECT_EQ(PassAll(), (std::vector<Page>{Page::Skills, Page::Camera}));
}

TEST_F(TutorialManagerTest, TheWalkBetweenMapsIsTaughtOnceTheScreenHasClearedOfItsFade) {
  Build();
  Time::SetScale(1);
  RunManager::Instance->OnStartTransitionPhase.Raise();  // The screen clears over two seconds.
  ASSERT_TRUE(PhaseTransitionsManager::Instance->IsFading());
  Play(1);
  EXPECT_EQ(Shown(), Page::None) << "no page under the black";
  ASSERT_TRUE(RunUntil([] { return !PhaseTransitionsManager::Instance->IsFading(); }));
  RunFrames(2);
  EXPECT_EQ(PassAll(), std::vector<Page>{Page::TransitionMap});
}

TEST_F(TutorialManagerTest, TheControlsSheetShowsTheKeysForFiveSecondsOnceTheLevelIsSetUp) {
  Build();
  Time::SetScale(1);
  const auto sheet = FindOfType<ShowControlsCheatSheet>(Inactive::Include);
  ASSERT_TRUE(sheet);
  EXPECT_FALSE(sheet->IsShown());
  LevelInitializer::Instance->OnLevelInitialized.Raise();
  RunFrames();
  ASSERT_TRUE(sheet->IsShown());
  const auto key = [](const Ref<SceneObject>& cap) {
    return cap->GetComponentInChildren<Text>()->GetText();
  };
  EXPECT_EQ(key(sheet->skill1Button), "Q");
  EXPECT_EQ(key(sheet->swapWeaponButton), "R");
  EXPECT_EQ(key(sheet->upButton), "W");
  // No key casts a third or fourth skill: no "Not Found" is shown.
  EXPECT_FALSE(sheet->skill3Button->IsActiveSelf());
  EXPECT_FALSE(sheet->skill4Button->IsActiveSelf());
  Play(4.8f);
  EXPECT_TRUE(sheet->IsShown());
  Play(0.4f);
  EXPECT_FALSE(sheet->IsShown());
  LevelInitializer::Instance->OnLevelInitialized.Raise();
  RunFrames();
  EXPECT_FALSE(sheet->IsShown()) << "once in a scene";
}

TEST_F(TutorialManagerTest, APageWithoutItsObjectIsAFaultOfTheContent) {
  Build();
  EXPECT_NO_THROW(tutorial->CheckContent()) << "the shared panel has every page";
  tutorial->tutorialScreenList.pop_back();
  EXPECT_THROW(tutorial->CheckContent(), Failure);
}

}  // namespace
}  // namespace keepward
