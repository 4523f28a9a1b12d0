// The walk between two maps in the campaign scene, without a window.

#include "battle_ui/scores/BeatLevelUI.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "core/scenes/Loader.h"
#include "core/scenes/LoadingScreen.h"
#include "defenders/Castle.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "input/UIManager.h"
#include "run/PhaseTransitionsManager.h"
#include "run/RunManager.h"
#include "run/maps/GenerateTransitionScreen.h"
#include "support/GameSceneTest.h"

namespace keepward {
namespace {

// Loads the Run scene on a save slot of its own and lets the loading screen finish before a test
// starts.
class TransitionGameTest : public WorldTest {
 protected:
  TransitionGameTest() {
    PassTutorial();
    // SaveManager has to exist before its Instance is used on the next line, and the slot is set
    // before Run loads.
    Make("components: {DontDestroyOnLoadManager: , SaveManager: }");
    SaveManager::Instance->SetSavePath(SaveSlotFile(0));
    Loader::Load("Run");
    RunFrames();
    // Loading takes many frames, and the progress bar going away marks its end. This is an EXPECT
    // because an ASSERT returns from its function, which a constructor cannot do.
    EXPECT_TRUE(RunUntil([] { return !FindOfType<LoadingProgressBar>(); }, 30));
  }
  static bool InView(Vec2 point) { return Camera::Main()->View().Contains(point); }
};

TEST_F(TransitionGameTest, TheHeroWalksFromTheWonMapPastTheMerchantIntoTheChosenOne) {
  const auto runs = RunManager::Instance;
  const auto transitions = PhaseTransitionsManager::Instance;
  const auto hero = FindWithTag("Player");
  ASSERT_TRUE(RunUntil([&] { return !transitions->IsFading(); }));
  EXPECT_EQ(hero->Position(), Vec2(0)) << "he came out of the first map's castle";

  BeatLevelUI::Instance->OnContinueNextLevel.Raise();
  ASSERT_TRUE(
      RunUntil([&] { return runs->Phase == PhaseType::Transition && !transitions->IsFading(); }));
  // Map generation is waited for apart from the fade, since maps[2] is read below.
  ASSERT_TRUE(RunUntil([&] { return !runs->IsGeneratingMaps(); }));
  RunFrames();
  EXPECT_EQ(hero->Position(), transitions->transitionStopPos);
  EXPECT_FALSE(UIManager::Instance->IsInUI());
  const auto screen = FindOfType<GenerateTransitionScreen>();
  EXPECT_EQ(screen->mapN, 1) << "the map just won";
  EXPECT_TRUE(screen->castleSprite->sprite);
  // Tests the position of each sprite, not its edges, so a picture may still reach past the view.
  for (const auto& renderer : screen->GetComponentsInChildren<SpriteRenderer>()) {
    EXPECT_TRUE(InView(renderer->GetObject()->Position())) << renderer->GetObject()->Name();
  }
  EXPECT_TRUE(InView(hero->Position()));

  // SetChosenMapIdx takes a position, not a number. The position of maps[2] has to come back as
  // chosenMapIdx 2.
  const Vec2 next = runs->maps[2]->Position();
  runs->SetChosenMapIdx(next);
  ASSERT_TRUE(
      RunUntil([&] { return runs->Phase == PhaseType::Level && !transitions->IsFading(); }));
  RunFrames(2);
  EXPECT_EQ(runs->MapN, 2);
  EXPECT_EQ(runs->chosenMapIdx, 2);
  EXPECT_EQ(hero->Position(), Vec2(0));
  EXPECT_EQ(screen->mapN, 2) << "ready for when this map is won";
  EXPECT_FALSE(UIManager::Instance->IsInUI());
}

}  // namespace
}  // namespace keepward
