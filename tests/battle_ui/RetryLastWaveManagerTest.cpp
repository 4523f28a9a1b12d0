// The panel of a fallen castle: its two buttons and the pause it holds.

#include "battle_ui/scores/RetryLastWaveManager.h"
#include "engine/platform/Screen.h"
#include "engine/ui/widgets/Button.h"
#include "input/UIManager.h"
#include "support/DeviceTest.h"
#include "support/Hand.h"

namespace keepward {
namespace {

// Shows the panel of a fallen castle and presses its surrender button with a simulated hand. The
// scene holds a camera, the input hub with the panel counter, and the panel itself, which is
// reached through its static Instance after one frame. Showing the panel stores an action and
// stops time; surrendering runs that action and closes the panel.
class RetryLastWaveManagerTest : public DeviceTest {
 protected:
  RetryLastWaveManagerTest() {
    Screen::SetSize({1280, 720});
    Make(R"(
children:
  Camera: {tag: MainCamera, components: {Camera: {orthographicSize: 5}}}
  Input: {extends: input/Hub, components: {UIManager: }}
  CastleFallen: {extends: screens/CastleFallen}
)");
    RunFrames();
    panel = RetryLastWaveManager::Instance;
  }
  void Press(const Ref<Button>& button) {
    RunSeconds(0.3f);
    hand.Click(button->GetObject());
    RunFrames();
  }

  Ref<RetryLastWaveManager> panel;
  Hand hand;
};

TEST_F(RetryLastWaveManagerTest, ItPausesAndASurrenderRunsOnlyTheLatestActionOnce) {
  EXPECT_FALSE(panel->panel->IsActiveSelf()) << "hidden until the castle falls";
  std::vector<std::string> ran;
  panel->ShowRetryLastWaveUI([&] { ran.push_back("first"); });
  // The second call replaces the stored action instead of queuing behind it, and must not count
  // the panel again.
  panel->ShowRetryLastWaveUI([&] { ran.push_back("second"); });
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(panel->panel->IsActiveSelf());
  EXPECT_TRUE(UIManager::Instance->IsInUI());

  Press(panel->surrenderButton);
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_FALSE(panel->panel->IsActiveSelf());
  EXPECT_FALSE(UIManager::Instance->IsInUI()) << "shown twice, it was one panel";
  // The action was used up by the button, so a direct call on the closed panel runs nothing.
  panel->Surrender();
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(RetryLastWaveManagerTest, ASurrenderWithNoActionOnlyHidesThePanel) {
  // With an empty action there is nothing to call, yet the panel must still close and leave the
  // counter.
  panel->ShowRetryLastWaveUI({});
  Press(panel->surrenderButton);
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_FALSE(UIManager::Instance->IsInUI());
}

}  // namespace
}  // namespace keepward
