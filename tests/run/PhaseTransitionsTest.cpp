/*
 * Drives a small two-map scene through the phase changes of a run and checks where the hero
 * stands, how dark the fade is and what the screens show. Launch() builds the scene and looks up
 * the managers, StartFreshRun() brings the run to a hero standing on the first map, and the tests
 * then raise the won-level event or choose a map. Watch() records the frames up to a phase change,
 * so that a test can look at the last one before it. A relaunch replaces the world, so objects
 * found earlier must be looked up again.
 */
#include "battle_ui/choices/MapRewardsManager.h"
#include "battle_ui/scores/BeatLevelUI.h"
#include "battle_ui/shop/ShopUI.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "core/scenes/LevelInitializer.h"
#include "defenders/Castle.h"
#include "enemies/WaveManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TileMap.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "input/UIManager.h"
#include "run/PhaseTransitionsManager.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"
#include "run/data/MapSO.h"
#include "run/maps/GenerateTransitionScreen.h"
#include "run/maps/PreviewMapCamera.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAreArray;

// Spawns nothing, so that no enemy meets the hero on walks whose end is compared exactly.
struct StillWaves : WaveManager {
  void InitiateSpawnWaves(bool) override {}
};
struct QuietShop : ShopUI {
  void InitialiseShopUI(int, int) override {}
};
struct QuietRewards : MapRewardsManager {
  void DrawMapRewards(int) override {}
};
/// Stands for the level-won screen, whose continue starts the walk.
struct WonScreen : BeatLevelUI {
  // The tests raise OnContinueNextLevel themselves, so the screen never has to open.
  void ShowBeatLevelUI() override {}
};

/// Two map options, the transition screen to their left, a hero and a fade over all.
class PhaseTransitionsTest : public WorldTest {
 protected:
  PhaseTransitionsTest() { Launch(); }

  /// A new launch of the game, on the same data folder.
  void Launch(bool again = false) {
    if (again) Restart();
    // Steps of an earlier launch would otherwise mix with those of the new one.
    steps.clear();
    // The scene text names these four types as components, so they have to be registered before
    // LoadScene().
    Register<StillWaves, QuietShop, QuietRewards, WonScreen>();
    // Map1 stands at (100, 0), the very point a test later passes to SetChosenMapIdx() to choose
    // it. The castle's local (-9, 1) and transitionPhaseCastle are repeated as numbers in the
    // tests, so a change here has to be made there too.
    Content().AddFile("scenes/Transitions.yaml", R"(
objects:
  Kept: {components: {DontDestroyOnLoadManager: , SaveManager: , StartRunDecisions: {_manualDifficultyLevel: 1}}}
  Input: {components: {UIManager: }}
  Run:
    components:
      RunManager: {transitionScreenTransform: /TransitionScreen}
      DifficultyManager:
      LevelInitializer:
      LevelManager:
      BuildingsMaster:
      PhaseTransitionsManager:
        fadeImage: /Fade/Black
        transitionPhaseCastle: [-9, -1.5]
      StillWaves:
      QuietShop:
      QuietRewards:
  # The level-won screen hides its own object until it opens.
  Won: {components: {WonScreen: }}
  Fade:
    components: {Canvas: {sortingOrder: 800}}
    children:
      Black: {components: {UiRect: {anchor: Stretch}, Image: {color: "#00000000", raycastTarget: false}}}
  Hero: {tag: Player, position: [5, 5]}
  Map0: {extends: maps/MapOption}
  Map1: {extends: maps/MapOption, position: [100, 0]}
  Preview: {position: [100, 0], components: {Camera: {depth: 1}, PreviewMapCamera: }}
  TransitionScreen:
    position: [-100, 0]
    components:
      GenerateTransitionScreen:
        pathTilemap: Grid/Road
        backgroundSpriteRenderer: Ground
        castleSprite: Castle
    children:
      Ground: {components: {SpriteRenderer: {sortingLayer: Background}}}
      Grid:
        components: {TileGrid: {cellSize: [3, 3]}}
        children:
          Road: {components: {TileMap: {sortingLayer: Ground}}}
      Castle: {position: [-9, 1], components: {SpriteRenderer: {}}})");
    LoadScene("Transitions");
    // Both launches use the same slot, which lets the second one load what the first one saved.
    SaveManager::Instance->SetSavePath(SaveSlotFile(0));
    runs = RunManager::Instance;
    transitions = PhaseTransitionsManager::Instance;
    hero = FindWithTag("Player");
    // Keeps the target of each automatic step: a direction of length 1 while walking, zero when
    // the walk ends.
    transitions->OnAutoMove.Subscribe(
        &listener, [this](const OnManualMoveArgs& step) { steps.push_back(step.target); });
  }

  // The order matters: InitializeScene() is a routine spread over frames and has to finish before
  // the level is initialised. The wait for the fade then leaves the hero at the end of his walk. A
  // failed ASSERT leaves only this helper, not the test that called it.
  void StartFreshRun() {
    const RoutineHandle startUp = runs->StartRoutine(runs->InitializeScene());
    ASSERT_TRUE(RunUntil([&] { return !startUp.IsRunning(); }));
    FindOfType<LevelInitializer>()->InitialiseLevel();
    ASSERT_TRUE(RunUntil([&] { return !transitions->IsFading(); }));
    RunFrames();
  }
  // Takes the Image that the search returns to be the fade, so a second Image in the scene could
  // be read in its place.
  float Alpha() const { return FindOfType<Image>()->GetColor().a; }
  // The position is where the castle stands now. Maps move when the phase changes, so a test that
  // needs the old place has to read it beforehand.
  Vec2 CastleOf(int option) const {
    return runs->maps.at(option)->GetComponentInChildren<Castle>()->GetObject()->Position();
  }
  /// Each frame until the condition holds: the hero's place, the fade's opacity and the phase.
  struct Frame {
    Vec2 hero;
    float alpha;
    PhaseType phase;
    bool inUI;
  };
  // The condition is tested before each frame, so the last entry is the frame that made it true
  // and the entry at size() - 2 is the last one before the change. If the condition holds at once
  // the result is empty. After 600 frames it gives up without failing, which is why callers assert
  // the phase themselves.
  std::vector<Frame> Watch(const std::function<bool()>& done) {
    std::vector<Frame> frames;
    for (int i = 0; i < 600 && !done(); ++i) {
      RunFrames();
      frames.push_back({hero->Position(), Alpha(), runs->Phase, UIManager::Instance->IsInUI()});
    }
    return frames;
  }

  Ref<RunManager> runs;
  Ref<PhaseTransitionsManager> transitions;
  Ref<SceneObject> hero;
  std::vector<Vec2> steps;
};

TEST_F(PhaseTransitionsTest, AFreshRunBringsTheHeroFromTheCastleIntoTheMiddleOfTheMap) {
  std::optional<Vec2> placed;
  // Subscribed before the run starts, because the event comes during StartFreshRun(). The position
  // is copied inside the callback, before the walk takes the hero away from the castle.
  runs->OnStartLevelPhase.Subscribe(&listener, [&] { placed = hero->Position(); });
  StartFreshRun();
  ASSERT_TRUE(placed);
  EXPECT_LT(Distance(*placed, CastleOf(0)), 0.2f) << "a step out of the castle";
  EXPECT_EQ(hero->Position(), Vec2(0));
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.back(), Vec2(0)) << "the walk ends standing";
  // The last steps reach the middle, where there is no way left to face.
  const auto walking = std::ranges::count_if(steps, [](Vec2 step) { return step != Vec2(0); });
  // Also keeps the loop below from passing with next to nothing to check.
  EXPECT_GE(walking, 100);
  // The count covers non-zero steps anywhere in the list, while the loop takes them to be the
  // first ones. A pause in mid-walk would therefore put a zero step in its range and fail the
  // length check.
  for (size_t i = 0; i < static_cast<size_t>(walking); ++i) {
    EXPECT_NEAR(Length(steps[i]), 1, 1e-4f) << "step " << i << " of a walk to the west";
    EXPECT_LT(steps[i].x, 0) << i;
  }
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(UIManager::Instance->IsInUI());
}

TEST_F(PhaseTransitionsTest, AWonLevelGoesDarkWhileTheMapsAreSwappedAndOpensOnTheTransitionScreen) {
  StartFreshRun();
  const Vec2 castle = CastleOf(0);
  Time::SetScale(0);  // Under the level-won screen.
  BeatLevelUI::Instance->OnContinueNextLevel.Raise();
  // No frame has run since the event, so the block on the player has to begin within Raise()
  // itself.
  EXPECT_TRUE(UIManager::Instance->IsInUI()) << "the fade holds the player up";
  const auto frames = Watch([&] { return runs->Phase == PhaseType::Transition; });
  ASSERT_FALSE(frames.empty());
  ASSERT_EQ(runs->Phase, PhaseType::Transition);
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(frames[frames.size() - 2].alpha, 1) << "nobody sees the maps change";
  // Leaves out the last frame, in which the phase has already changed and the fade may have begun
  // to lighten.
  for (size_t i = 1; i + 1 < frames.size(); ++i) {
    EXPECT_GE(frames[i].alpha, frames[i - 1].alpha) << i;
    EXPECT_TRUE(frames[i].inUI) << i;
  }
  EXPECT_NEAR(frames.size() * kFrame, 2, 0.1f) << "a fade of two seconds, though paused before";
  EXPECT_LT(Distance(frames[frames.size() - 2].hero, castle), 0.05f) << "he walked to the castle";

  EXPECT_LT(Distance(hero->Position(), Vec2(-9, -1.5f)), 0.1f) << "a step out of the castle";
  ASSERT_TRUE(RunUntil([&] { return !transitions->IsFading(); }));
  EXPECT_EQ(hero->Position(), transitions->transitionStopPos);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(UIManager::Instance->IsInUI()) << "each fade closed as it opened";
  // The test stopped time itself, so the transition must have set it going again.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PhaseTransitionsTest, TheChosenMapIsEnteredInTheDarkAndTheHeroWalksInFromItsCastle) {
  StartFreshRun();
  BeatLevelUI::Instance->OnContinueNextLevel.Raise();
  ASSERT_TRUE(
      RunUntil([&] { return runs->Phase == PhaseType::Transition && !transitions->IsFading(); }));
  // The end of the fade does not mean that the maps are ready, so the choice waits for their
  // generation as well.
  ASSERT_TRUE(RunUntil([&] { return !runs->IsGeneratingMaps(); }));
  // The final check reads steps.back(), which must come from the walks after the choice.
  steps.clear();

  std::optional<Vec2> placed;
  runs->OnStartLevelPhase.Subscribe(&listener, [&] { placed = hero->Position(); });
  // The option is chosen by its position: (100, 0) is where the scene puts Map1, hence CastleOf(1)
  // and maps[1] below.
  runs->SetChosenMapIdx(Vec2(100, 0));
  const auto frames = Watch([&] { return runs->Phase == PhaseType::Level; });
  ASSERT_EQ(runs->Phase, PhaseType::Level);
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(frames[frames.size() - 2].alpha, 1) << "black as the maps change";
  EXPECT_LT(Distance(frames[frames.size() - 2].hero, transitions->transitionExitPos), 0.05f)
      << "he left by the road's end";
  ASSERT_TRUE(placed);
  EXPECT_LT(Distance(*placed, CastleOf(1)), 0.2f)
      << "on the chosen map, now at the origin, by its castle";
  EXPECT_EQ(runs->maps[1]->Position(), Vec2(0));

  // The fade back in goes by twenty steps of a tenth of a second of real time, the first as the
  // level starts.
  Time::SetScale(0);
  // The frame that changed the phase may already have shown the first step, which the loop could
  // no longer see as a change.
  int changes = Alpha() < 1 ? 1 : 0;
  float last = Alpha();
  while (transitions->IsFading()) {
    RunFrames();
    if (Alpha() != last) ++changes;
    // The first change may date from before the test stopped time, so only from the second on must
    // the fade have put the scale back to 1.
    if (changes > 1) {
      EXPECT_EQ(Time::Scale(), 1) << "a fade runs the game at its own pace";
    }
    last = Alpha();
  }
  EXPECT_EQ(changes, 20);
  EXPECT_EQ(Alpha(), 0);
  RunSeconds(0.2f);  // The walk stood still for as long as the game was paused.
  EXPECT_EQ(hero->Position(), Vec2(0));
  EXPECT_EQ(steps.back(), Vec2(0));
}

TEST_F(PhaseTransitionsTest,
       TheTransitionScreenShowsItsMapsLandWithTheCastleShiftedOnceFromMap3On) {
  const auto screen = FindOfType<GenerateTransitionScreen>();
  const auto castle = screen->castleSprite;
  // Must equal the local position that the scene text gives the castle.
  const Vec2 authored(-9, 1);
  const auto maps = Content().Catalogue<MapListSO>();
  // In the order a run, a second set-up of the same map and restores may bring them.
  for (const int mapN : {1, 3, 3, 4, 2, 5, 5}) {
    SCOPED_TRACE(mapN);
    runs->MapN = mapN;
    screen->SetUpTransitionScreen();
    const auto map = maps->GetMapSOForActMapN(1, mapN);
    ASSERT_EQ(screen->map, map);
    const bool shifted = mapN >= 3;
    EXPECT_EQ(castle->GetObject()->LocalPosition(),
              shifted ? authored + Vec2(-1.1f, -5) : authored);
    EXPECT_EQ(castle->flipX, shifted);
    EXPECT_EQ(
        castle->sprite,
        map->Castle.Root()->GetComponentInChildren<SpriteRenderer>(Inactive::Include)->sprite);
    EXPECT_EQ(screen->backgroundSpriteRenderer->sprite, map->BackgroundSprite);

    const auto road = screen->pathTilemap;
    // The loop below visits x from -4 to 4, which is nine cells. With a total of nine, no tile can
    // be left elsewhere from an earlier set-up.
    EXPECT_EQ(road->TileCount(), 9);
    for (int x = -4; x <= 4; ++x) {
      EXPECT_EQ(road->GetTile({x, -1}), map->PathTiles->GetDirectionTile("LR")) << x;
    }
  }
}

TEST_F(PhaseTransitionsTest, ARunContinuedBetweenLaterMapsShowsTheComingMapsCastleShiftedOnce) {
  StartFreshRun();
  // Wins three maps but chooses a next one only twice, so the run is left on the transition screen
  // after map 3.
  for (int won = 1; won <= 3; ++won) {
    BeatLevelUI::Instance->OnContinueNextLevel.Raise();
    ASSERT_TRUE(
        RunUntil([&] { return runs->Phase == PhaseType::Transition && !transitions->IsFading(); }));
    ASSERT_TRUE(RunUntil([&] { return !runs->IsGeneratingMaps(); }));
    if (won == 3) break;
    runs->SetChosenMapIdx(Vec2(0, 0));
    ASSERT_TRUE(
        RunUntil([&] { return runs->Phase == PhaseType::Level && !transitions->IsFading(); }));
  }
  const auto screen = FindOfType<GenerateTransitionScreen>();
  const Vec2 shifted = Vec2(-9, 1) + screen->castleShiftFromMap3;
  EXPECT_EQ(screen->mapN, 3) << "map 3 just won";
  EXPECT_EQ(screen->castleSprite->GetObject()->LocalPosition(), shifted);
  SaveManager::Instance->Save();
  // The relaunch waits until IsNewLoad() has turned false, and then two frames more.
  ASSERT_TRUE(RunUntil([] { return !SaveManager::Instance->IsNewLoad(); }));
  RunFrames(2);

  // Restarts on the same data folder and renews runs, transitions and hero. The screen found above
  // belongs to the old world, while shifted is a plain value and can still be compared.
  Launch(true);
  SaveManager::Instance->Load();
  RunFrames();
  ASSERT_EQ(runs->Phase, PhaseType::Transition);
  const auto restored = FindOfType<GenerateTransitionScreen>();
  EXPECT_EQ(restored->mapN, 4) << "the map that comes next";
  // Set up for map 3 before the save and for map 4 after it, the screen has to show the same
  // single shift.
  EXPECT_EQ(restored->castleSprite->GetObject()->LocalPosition(), shifted);
  EXPECT_TRUE(restored->castleSprite->flipX);
  EXPECT_LT(Distance(hero->Position(), Vec2(-9, -1.5f)), 0.3f) << "he comes out by the castle";
  ASSERT_TRUE(RunUntil([&] { return !transitions->IsFading(); }));
  EXPECT_EQ(hero->Position(), transitions->transitionStopPos);
}

TEST_F(PhaseTransitionsTest, ThePreviewCamerasFilmOnlyBetweenMapsAndFrameTheComingMap) {
  StartFreshRun();
  const auto preview = FindOfType<PreviewMapCamera>();
  const auto camera = preview->GetComponent<Camera>();
  EXPECT_FALSE(camera->IsEnabled());
  BeatLevelUI::Instance->OnContinueNextLevel.Raise();
  ASSERT_TRUE(RunUntil([&] { return runs->Phase == PhaseType::Transition; }));
  EXPECT_TRUE(camera->IsEnabled());
  // Map 1 has just been won, so the frame has to fit map 2 of act 1.
  const MapsDB& row = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(1, 2)->GetMapsDB();
  // orthographicSize is half the height in view. At 3 units a cell the height needs 1.5 *
  // MapHeight, and the width needs half its units divided by the aspect; the larger one shows the
  // whole map. With a width of 24, a height of 10 and an aspect of 2 that is max(72 / 4, 15) = 18.
  EXPECT_FLOAT_EQ(camera->orthographicSize,
                  std::max(3.0f * row.MapWidth / (2 * camera->Aspect()), 1.5f * row.MapHeight));
  preview->MoveCamera(Vec2(200, 3));
  EXPECT_EQ(preview->GetObject()->Position(), Vec2(200, 3));

  runs->SetChosenMapIdx(Vec2(0, 0));
  ASSERT_TRUE(RunUntil([&] { return runs->Phase == PhaseType::Level; }));
  EXPECT_FALSE(camera->IsEnabled());
}

}  // namespace
}  // namespace keepward
