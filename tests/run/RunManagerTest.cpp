/*
 * Plays runs of maps through the small scene defined below and checks what RunManager does when a
 * run starts, a level is won, an option is chosen, and a save is continued. Launch loads that
 * scene with subclasses of the waves, the shop, the rewards and the level-won screen that record
 * their calls, so no battle has to be fought. The helpers follow the order of play: StartFreshRun,
 * then WinLevel, then ChooseMap, with SaveRun and Continue to cross a relaunch. The phase
 * announcements made since the latest launch gather in events, which tests clear when they care
 * about the next step alone.
 */
#include "battle_ui/choices/MapRewardsManager.h"
#include "battle_ui/scores/BeatLevelUI.h"
#include "battle_ui/shop/ShopUI.h"
#include "core/health/HealthSystem.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "core/scenes/LevelInitializer.h"
#include "defenders/Castle.h"
#include "enemies/WaveManager.h"
#include "engine/storage/SaveStore.h"
#include "run/MapCurses.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"
#include "run/maps/ProceduralMapsGenerator.h"
#include "support/Hand.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Remembers what the run asked of the waves, and starts none.
struct QuietWaves : WaveManager {
  // True asks for the waves from the first one, as a newly started level does; false resumes the
  // saved wave, as after loading a save made during a level.
  void InitiateSpawnWaves(bool startFromBeginning) override {
    starts.push_back(startFromBeginning);
  }
  std::vector<bool> starts;
};

// Notes each stocking as a pair of act and map number, and counts the restores. The overrides
// don't call ShopUI, so the numbers show just how often, and with what, the shop was asked.
struct CountingShop : ShopUI {
  void InitialiseShopUI(int act, int mapN) override { restocks.emplace_back(act, mapN); }
  void LoadStateStart() override { ++restores; }
  std::vector<std::pair<int, int>> restocks;
  int restores = 0;
};

// Keeps the map number passed with each drawing. After the first win this is 2, the map to come,
// while the shop is stocked for map 1, the one just won.
struct CountingRewards : MapRewardsManager {
  void DrawMapRewards(int mapN) override { draws.push_back(mapN); }
  std::vector<int> draws;
};

// Counts the openings without opening anything. Because the base version isn't called, the object
// stays hidden, and a lookup has to include inactive objects to find it.
struct CountingBeat : BeatLevelUI {
  void ShowBeatLevelUI() override { ++shown; }
  int shown = 0;
};

/// Three map options on a line, the first at the origin, and the transition screen to their left.
class RunManagerTest : public WorldTest {
 protected:
  RunManagerTest() { Launch(); }

  // Starts the world over and loads the scene into it. The recording types are registered before
  // the scene is loaded, because the scene's text names them as components.
  void Launch(bool developer = false) {
    Restart([developer](Platform& platform) { platform.developer = developer; });
    Register<QuietWaves, CountingShop, CountingRewards, CountingBeat>();
    // Act 7 in StartRunDecisions differs from the run's own act, 1, so a saved or loaded act shows
    // which of the two it came from. The position checks further down follow from the places given
    // here: options at x 0, 100 and 200, and the screen at (-100, 5).
    Content().AddFile("scenes/Options.yaml", R"(
objects:
  Kept: {components: {DontDestroyOnLoadManager: , SaveManager: , StartRunDecisions: {_manualDifficultyLevel: 2, Act: 7}}}
  Run:
    components:
      RunManager: {transitionScreenTransform: /TransitionScreen}
      DifficultyManager:
      LevelInitializer:
      LevelManager:
      BuildingsMaster:
      PhaseTransitionsManager:
      QuietWaves:
      CountingShop:
      CountingRewards:
  # The level-won screen hides its own object until it opens.
  Won: {components: {CountingBeat: }}
  Map0: {extends: maps/MapOption}
  Map1: {extends: maps/MapOption, position: [100, 0]}
  Map2: {extends: maps/MapOption, position: [200, 0]}
  TransitionScreen: {position: [-100, 5]})");
    LoadScene("Options");
    // A launch makes a new RunManager, so the reference is taken again; one kept from before the
    // restart would belong to the old scene.
    runs = RunManager::Instance;
    events.clear();
    // The slot is the same after each launch, which is how Continue finds what SaveRun wrote.
    SaveManager::Instance->SetSavePath(SaveSlotFile(0));
    runs->OnStartLevelPhase.Subscribe(&listener, [this] { events.push_back("level"); });
    runs->OnStartTransitionPhase.Subscribe(&listener, [this] { events.push_back("transition"); });
  }

  // Starts a run at its first map. InitializeScene works as a routine over frames, and
  // InitialiseLevel is called when it has ended. A fatal assertion leaves just this helper and not
  // the calling test, so after a timeout the test goes on and fails further down as well.
  void StartFreshRun() {
    const RoutineHandle startUp = runs->StartRoutine(runs->InitializeScene());
    ASSERT_TRUE(RunUntil([&] { return !startUp.IsRunning(); }));
    FindOfType<LevelInitializer>()->InitialiseLevel();
    RunFrames();
  }
  /// Into the transition, with every option generated anew.
  void WinLevel() {
    // The transition is announced within this call, but the maps are generated over later frames,
    // so the options can be examined once IsGeneratingMaps is false.
    runs->MoveToShopPhase();
    ASSERT_TRUE(RunUntil([&] { return !runs->IsGeneratingMaps(); }));
    RunFrames();
  }
  /// The walk off the transition screen, and the fade, end in the next level.
  void ChooseMap(Vec2 place) {
    // An option is picked by its position, not by an index. The call returns with the phase still
    // at Transition, hence the wait.
    runs->SetChosenMapIdx(place);
    ASSERT_TRUE(RunUntil([&] { return runs->Phase == PhaseType::Level; }));
  }
  void SaveRun() {
    SaveManager::Instance->Save();
    // IsNewLoad turning false is taken as the sign that the save has been made; a relaunch before
    // that could find the slot unwritten.
    ASSERT_TRUE(RunUntil([] { return !SaveManager::Instance->IsNewLoad(); }));
    RunFrames(2);
  }
  /// A new launch of the scene, restored from the slot.
  void Continue() {
    // Launch clears events, so afterwards the list holds just what the load itself announced.
    // Objects fetched before this call belong to the old scene and have to be looked up again.
    Launch();
    SaveManager::Instance->Load();
    RunFrames();
  }

  Ref<SceneObject> Option(int index) const { return runs->maps.at(index); }
  Ref<ProceduralMapsGenerator> Generator(int index) const {
    return Option(index)->GetComponent<ProceduralMapsGenerator>();
  }
  bool HasCastle(int index) const {
    const auto castle = Option(index)->GetComponentInChildren<Castle>();
    // A castle already marked for destruction can still turn up among the children, so it is
    // counted as absent.
    return castle && !castle->GetObject()->IsDoomed();
  }
  static Ref<QuietWaves> Waves() { return FindOfType<QuietWaves>(); }
  static Ref<CountingShop> Shop() { return FindOfType<CountingShop>(); }

  Ref<RunManager> runs;
  std::vector<std::string> events;
};

TEST_F(RunManagerTest, AFreshRunCursesItsFirstMapBeforeBuildingItAndThenAnnouncesTheLevel) {
  std::vector<std::string> order;
  // The three listeners write to one list, which turns separate events into a single order. They
  // are attached before the start because the events are raised during it.
  DifficultyManager::Instance->OnMapCursesChanged.Subscribe(&listener,
                                                            [&] { order.push_back("curses"); });
  Generator(0)->OnNewMapCreated.Subscribe(&listener, [&] { order.push_back("map"); });
  runs->OnStartLevelPhase.Subscribe(&listener, [&] { order.push_back("level"); });
  EXPECT_EQ(runs->CalculateTotalInitializationSteps(), 23);

  StartFreshRun();
  EXPECT_THAT(order, ElementsAre("curses", "map", "level"));
  EXPECT_EQ(runs->maps.size(), 3u) << "every option, in the scene's order";
  EXPECT_EQ(runs->chosenMapIdx, 0);
  EXPECT_TRUE(HasCastle(0));
  // At the start just the first option gets a map; the others receive theirs when the level is
  // won.
  EXPECT_FALSE(HasCastle(1));
  // The units may be spread over several kinds of curse, so the sum is checked and not the split.
  int units = 0;
  for (const auto& [kind, curse] : DifficultyManager::Instance->GetAllCurses())
    units += curse.units;
  EXPECT_EQ(units, 2);
  EXPECT_THAT(Waves()->starts, ElementsAre(true));
}

TEST_F(RunManagerTest, AWonLevelRegeneratesEveryOptionForTheNextMapAroundTheTransitionScreen) {
  StartFreshRun();
  events.clear();
  runs->MoveToShopPhase();
  // Checked before a single frame has run: the announcement doesn't wait for the new maps.
  EXPECT_THAT(events, ElementsAre("transition"));
  ASSERT_TRUE(RunUntil([&] { return !runs->IsGeneratingMaps(); }));
  RunFrames();

  EXPECT_EQ(runs->Phase, PhaseType::Transition);
  EXPECT_EQ(runs->MapN, 2);
  EXPECT_THAT(Shop()->restocks, ElementsAre(std::pair(1, 1)));
  EXPECT_THAT(FindOfType<CountingRewards>()->draws, ElementsAre(2));
  EXPECT_EQ(Option(0)->Position(), Vec2(-100, 0)) << "the won map stands in for the screen";
  // Map and screen trade places along x: the won map goes from 0 to -100, the screen from -100 to
  // 0, and the screen keeps its height of 5.
  EXPECT_EQ(runs->transitionScreenTransform->Position(), Vec2(0, 5));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Generator(i)->grid.Width(), 8) << "map 2 of the act, option " << i;
    EXPECT_TRUE(HasCastle(i)) << i;
  }

  // Outside a level the call changes nothing, so one win can't raise the map number twice.
  runs->MoveToShopPhase();
  EXPECT_EQ(runs->MapN, 2) << "already between maps";
}

TEST_F(RunManagerTest, TheChosenOptionIsPlayedAtTheOriginWithItsCursesAndTheOthersAreCleared) {
  StartFreshRun();
  WinLevel();
  events.clear();
  // Copied before the choice, so the later comparison is with the curses the option offered and
  // not with anything set afterwards.
  const CurseTable chosenCurses = Option(1)->GetComponent<MapCurses>()->GetAllCurses();
  runs->SetChosenMapIdx(Vec2(100, 0));
  EXPECT_EQ(runs->Phase, PhaseType::Transition) << "the hero walks off first";
  ASSERT_TRUE(RunUntil([&] { return runs->Phase == PhaseType::Level; }));
  EXPECT_EQ(runs->chosenMapIdx, 1);
  EXPECT_EQ(DifficultyManager::Instance->GetAllCurses(), chosenCurses);
  EXPECT_EQ(Option(1)->Position(), Vec2(0));
  // Option 1 leaves (100, 0) for the origin and the screen takes over its x, which gives (100, 5).
  EXPECT_EQ(runs->transitionScreenTransform->Position(), Vec2(100, 5));
  EXPECT_THAT(events, ElementsAre("level"));
  // One entry is from the first level and one from this level, both from the first wave.
  EXPECT_THAT(Waves()->starts, ElementsAre(true, true));
  EXPECT_TRUE(HasCastle(1));
  EXPECT_FALSE(HasCastle(0));
  EXPECT_FALSE(HasCastle(2));
  runs->MoveToLevelPhase();
  EXPECT_THAT(events, ElementsAre("level")) << "already in a level";

  // Each round wins one map, so MapN goes through 3, 4 and 5. No option lies at (55, 55); the
  // level starts all the same, with index 1 still chosen.
  for (int map = 3; map <= 5; ++map) {
    WinLevel();
    ChooseMap(Vec2(55, 55));
    EXPECT_EQ(runs->chosenMapIdx, 1) << "no option there: the last choice stands";
    EXPECT_EQ(runs->IsLastMap(), map == 5);
  }
}

TEST_F(RunManagerTest, ASaveDuringALevelRestoresOnlyThePlayedMapAndAnnouncesNothing) {
  StartFreshRun();
  WinLevel();
  ChooseMap(Vec2(200, 0));
  RunFrames();
  // These are copies, because the generator they come from doesn't outlast the relaunch.
  const auto grid = Generator(2)->grid;
  const auto nodes = Generator(2)->buildingNodesFinal;
  const auto paths = Generator(2)->GetWaypointsPathsList();
  // Looks the castle up at each call, so the same lambda reads the old scene's castle before the
  // relaunch and the restored one after it.
  const auto castleHealth = [this] {
    return Option(2)->GetComponentInChildren<Castle>()->GetComponent<HealthSystem>();
  };
  castleHealth()->Damage(7);
  const int health = castleHealth()->GetHealthAmount();
  // Without a real loss of health, a castle restored at full health would pass the check further
  // down.
  ASSERT_LT(health, castleHealth()->GetHealthAmountMax());
  SaveRun();
  EXPECT_EQ(SaveStore::Load("Act", 0), 1) << "one act, though the run's choices say 7";

  Continue();
  // A restored level raises no phase event, whereas a restored transition raises its own.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(runs->Phase, PhaseType::Level);
  EXPECT_EQ(runs->MapN, 2);
  EXPECT_EQ(runs->chosenMapIdx, 2);
  EXPECT_EQ(Generator(2)->grid, grid);
  EXPECT_EQ(Generator(2)->buildingNodesFinal, nodes);
  EXPECT_EQ(Generator(2)->GetWaypointsPathsList(), paths);
  EXPECT_TRUE(HasCastle(2));
  EXPECT_FALSE(HasCastle(0));
  // The extra frames let start-up code of the castle run, which could otherwise refill its health
  // unnoticed after the check.
  RunFrames(3);
  EXPECT_EQ(castleHealth()->GetHealthAmount(), health) << "the castle keeps its wounds";
  EXPECT_EQ(Option(2)->Position(), Vec2(0));
  // The scene file puts Map0 at the origin, so its place has to be restored too, or it would lie
  // over the played option.
  EXPECT_EQ(Option(0)->Position(), Vec2(-100, 0));
  EXPECT_EQ(runs->transitionScreenTransform->Position(), Vec2(200, 5));
  EXPECT_THAT(Waves()->starts, ElementsAre(false)) << "the saved wave is resumed";
}

TEST_F(RunManagerTest, ASaveBetweenMapsRestoresEveryOptionAndTheTransition) {
  StartFreshRun();
  WinLevel();
  std::vector<TileCodeGrid> grids;
  std::vector<CurseTable> curses;
  for (int i = 0; i < 3; ++i) {
    grids.push_back(Generator(i)->grid);
    curses.push_back(Option(i)->GetComponent<MapCurses>()->GetAllCurses());
  }
  SaveRun();

  Continue();
  EXPECT_THAT(events, ElementsAre("transition"));
  EXPECT_EQ(runs->Phase, PhaseType::Transition);
  // Once as a saved component and once more by the run, before the transition is announced.
  EXPECT_EQ(Shop()->restores, 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Generator(i)->grid, grids[i]) << i;
    EXPECT_EQ(Option(i)->GetComponent<MapCurses>()->GetAllCurses(), curses[i]) << i;
    EXPECT_TRUE(HasCastle(i)) << i;
  }
  EXPECT_EQ(Option(0)->Position(), Vec2(-100, 0));
  EXPECT_EQ(runs->transitionScreenTransform->Position(), Vec2(0, 5));
  // A save made between maps has no wave to resume, so the waves are left alone until an option is
  // chosen.
  EXPECT_TRUE(Waves()->starts.empty());
}

TEST_F(RunManagerTest, ASingleMapSceneBuildsItsMapEvenWhenTheSlotHoldsARun) {
  StartFreshRun();
  SaveRun();
  EXPECT_EQ(runs->CalculateTotalInitializationSteps(), 0) << "the campaign restores instead";
  // With IsUniqueMap set, the saved run is disregarded and the count is the same 23 as with an
  // empty slot.
  runs->IsUniqueMap = true;
  EXPECT_EQ(runs->CalculateTotalInitializationSteps(), 23);
}

TEST_F(RunManagerTest, StartingChoicesKeepTheirRulesAndTheirSave) {
  const auto decisions = StartRunDecisions::Instance;
  EXPECT_EQ(decisions->GetDifficultyScore(), 2) << "the scene's difficulty";
  // The second argument says whether the hero can be had; with false the earlier choice stays.
  decisions->ChooseStartingHero(Hero::Archer, true);
  decisions->ChooseStartingHero(Hero::Mage, false);
  EXPECT_EQ(decisions->GetHero(), Hero::Archer) << "no mage to choose yet";
  EXPECT_FALSE(decisions->HasStartedRandomBlind());
  decisions->ChooseStartingHero(Hero::Warrior, true);
  EXPECT_TRUE(decisions->HasStartedRandomBlind());
  decisions->SetHasRerolled(true);
  decisions->SetHasRerolled(false);
  EXPECT_FALSE(decisions->HasStartedRandomBlind()) << "a reroll is never forgotten";

  decisions->SetDifficultyScore(4);
  decisions->SaveState();
  // Score and hero are changed in memory after the save, so the load has something to bring back.
  // The hero is written to the field directly, past the rules of ChooseStartingHero.
  decisions->SetDifficultyScore(0);
  decisions->_hero = Hero::Archer;
  decisions->LoadStateAwake();
  EXPECT_EQ(decisions->GetDifficultyScore(), 4);
  EXPECT_EQ(decisions->GetHero(), Hero::Warrior);
  EXPECT_EQ(decisions->Act, 1) << "the run's act";
}

TEST_F(RunManagerTest, DevelopersChangePhaseRenewTheMapAndWinTheLevelByKey) {
  StartFreshRun();
  Hand hand;
  hand.Press(Key::N);
  EXPECT_EQ(runs->Phase, PhaseType::Level) << "only for developers";

  Launch(true);
  StartFreshRun();
  hand.Press(Key::N);
  // From a level the key leads to the transition after some frames; pressed again in the
  // transition, it starts the next level at once, so no wait follows there.
  ASSERT_TRUE(RunUntil([&] { return runs->Phase == PhaseType::Transition; }))
      << "after the walk and the fade";
  ASSERT_TRUE(RunUntil([&] { return !runs->IsGeneratingMaps(); }));
  hand.Press(Key::N);
  EXPECT_EQ(runs->Phase, PhaseType::Level);

  int renewed = 0;
  Generator(runs->chosenMapIdx)->OnNewMapCreated.Subscribe(&listener, [&] { ++renewed; });
  const auto curses = Option(runs->chosenMapIdx)->GetComponent<MapCurses>();
  // Building the map again must not draw new curses, so the table is copied before the key is
  // pressed and compared once the new map is announced.
  const CurseTable cursed = curses->GetAllCurses();
  hand.Press(Key::M);
  ASSERT_TRUE(RunUntil([&] { return renewed == 1; }));
  EXPECT_EQ(curses->GetAllCurses(), cursed) << "the same map, built anew";
  hand.Press(Key::L);
  EXPECT_EQ(FindOfType<CountingBeat>(Inactive::Include)->shown, 1);
}

using RunContentTest = WorldTest;

// The definition list has to cover act 0 map 1 and act 1 maps 1 to 5. The first case leaves out
// Map1_3 and the second Map0_1, and the load must name exactly that act and map among its
// problems.
TEST_F(RunContentTest, EveryMapThatARunReachesHasADefinition) {
  const struct {
    std::string list, problem;
  } cases[] = {
      {"[Map0_1, Map1_1, Map1_2, Map1_4, Map1_5]", "no map for act 1 map 3"},
      {"[Map1_1, Map1_2, Map1_3, Map1_4, Map1_5]", "no map for act 0 map 1"},
  };
  for (const auto& [list, problem] : cases) {
    SCOPED_TRACE(problem);
    // A restart for each case keeps the list of one case from reaching the next.
    Restart();
    Content().AddFile("definitions/MapListSO.yaml", "type: MapListSO\nlist: " + list + "\n");
    EXPECT_THAT(Content().LoadEverything(),
                Contains(AllOf(HasSubstr("MapListSO"), HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace keepward
