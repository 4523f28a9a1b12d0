// The last panel of a run, and the way from it back to the main menu.

#include "battle_ui/scores/AfterGameUI.h"
#include "core/saving/SaveManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/widgets/Button.h"
#include "input/UIManager.h"
#include "support/DeviceTest.h"
#include "support/Hand.h"

namespace keepward {
namespace {

// Loads a scene with the panel, a panel counter and two managers that outlive scene loads, so that
// leaving for the menu has something to clear away. MainMenu is a single bare object, which keeps
// the check to what the old scene leaves behind.
class AfterGameUITest : public DeviceTest {
 protected:
  AfterGameUITest() {
    Screen::SetSize({1280, 720});
    Content().AddFile("scenes/Ended.yaml", R"(
objects:
  Kept: {components: {DontDestroyOnLoadManager: , SaveManager: }}
  Camera: {tag: MainCamera, components: {Camera: {orthographicSize: 5}}}
  Input: {extends: input/Hub, components: {UIManager: }}
  AfterGame: {extends: screens/AfterGame}
)");
    Content().AddFile("scenes/MainMenu.yaml", "objects: {Menu: }");
    LoadScene("Ended");
    RunFrames();
    // The search takes in inactive objects because the panel is still closed at this point.
    panel = FindOfType<AfterGameUI>(Inactive::Include);
    panel->OnOpenUI.Subscribe(&listener, [this] { ++opened; });
  }

  Ref<AfterGameUI> panel;
  int opened = 0;
  Hand hand;
};

TEST_F(AfterGameUITest, ItPausesOverTheGameWithOnlyTheTextOfAWinOrOfALoss) {
  EXPECT_FALSE(panel->IsOpen());
  for (const bool win : {true, false}) {
    // The pass before has left the scale at 0; without this reset the second pass could not show
    // that the panel pauses the game itself.
    Time::SetScale(1);
    panel->ShowAfterGameUI(win);
    RunFrames();
    EXPECT_EQ(panel->winText->IsActiveSelf(), win);
    EXPECT_EQ(panel->loseText->IsActiveSelf(), !win);
    EXPECT_FALSE(panel->neutralText->IsActiveSelf());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(panel->onActivateAfterGameFeedback->IsPlaying());
  }
  // Both passes show the panel with no closing between them, so the second one changes the text
  // but neither reports an opening nor raises the count of open panels.
  EXPECT_EQ(opened, 1) << "a panel that never closes counts once";
  EXPECT_EQ(UIManager::Instance->nUIsOpen, 1);
}

TEST_F(AfterGameUITest, TheMainMenuButtonLeavesNothingOfTheRunAndTheMenuRunsAtFullSpeed) {
  // Makes sure that the manager is there first, or its absence after the click would prove
  // nothing.
  ASSERT_TRUE(SaveManager::Instance);
  panel->ShowAfterGameUI(false);
  RunSeconds(0.5f);
  hand.Click(panel->mainmenuBtn->GetObject());
  RunFrames(3);
  ASSERT_EQ(Scenes().Active()->Name(), "MainMenu");
  // These two sit on the object meant to survive scene loads, so loading the menu would not be
  // enough to remove them.
  EXPECT_FALSE(SaveManager::Instance);
  EXPECT_FALSE(DontDestroyOnLoadManager::Instance);
  EXPECT_FALSE(FindOfType<AfterGameUI>(Inactive::Include));
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace keepward
