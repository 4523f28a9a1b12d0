#include "engine/ui/widgets/Button.h"
#include "input/InputTest.h"
#include "menus/ConfirmUI.h"
#include "support/Ear.h"

namespace keepward {
namespace {

/// The game's dialog, whose buttons click, beside a panel and a tower menu whose opening and
/// closing sound.
class MenuSoundsTest : public InputTest {
 protected:
  MenuSoundsTest() {
    MakeScene(
        "  Confirm: {extends: menus/ConfirmDialog}\n"
        "  PanelSounds: {extends: feedback/PanelSounds}\n");
    dialog = FindOfType<ConfirmUI>();
  }

  /// Whether anything is heard once the action is done.
  bool Heard(const std::function<void()>& action) {
    RunFrames();
    // What sounded before has rung out.
    ear.Listen(1);
    action();
    RunFrames();
    return !ear.Listen(0.5f).IsSilent();
  }

  void Ask() {
    dialog->ShowQuitMainMenuConfirmUI([] {}, [] {});
    RunFrames();
  }

  // Before anything plays.
  const Ear ear;
  Ref<ConfirmUI> dialog;
};

TEST_F(MenuSoundsTest, AButtonClicksByEveryDeviceEvenAsItClosesItsScreenButNotWhileLocked) {
  // The dialog's own sounds as it opens and closes are kept out of the way.
  scene->Find("PanelSounds")->SetActive(false);
  const auto click = [this] { hand.Click(dialog->confirmButton->GetObject()); };
  const auto submit = [this] {
    dialog->confirmButton->Select();
    hand.Press(Key::Enter);
  };
  for (const auto& press : {std::function<void()>(click), std::function<void()>(submit)}) {
    Ask();
    EXPECT_TRUE(Heard(press));
    EXPECT_FALSE(dialog->IsShown()) << "the press closed the dialog";
  }
  Ask();
  dialog->confirmButton->SetInteractable(false);
  EXPECT_FALSE(Heard(click));
}

TEST_F(MenuSoundsTest, AScreenSoundsAsItOpensAndClosesButTheTowerMenuDoesNot) {
  EXPECT_TRUE(Heard([this] { Panel()->Open(); }));
  EXPECT_TRUE(Heard([this] { Panel()->Close(); }));
  EXPECT_FALSE(Heard([this] { TowerMenu()->Open(); }));
  EXPECT_FALSE(Heard([this] { TowerMenu()->Close(); }));
}

}  // namespace
}  // namespace keepward
