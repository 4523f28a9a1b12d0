/*
 * Drives panel switchers in a small scene described as text, checking which panel is shown, which
 * buttons can be pressed and how often a switch is announced. MakeMenu has to run first in a test,
 * since it builds the scene and fills the switcher references and counters that the rest reads.
 * Tests then act either by calling a switcher directly or by pressing keys through the input hub
 * with a panel open, running frames so that the key is handled. Results are read back as short
 * strings, from Shown for panels and Locks for buttons.
 */
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "input/InputTest.h"
#include "menus/ConfirmUI.h"
#include "menus/switchers/UISwitcher.h"

namespace keepward {
namespace {

/// A menu with three buttons and a switcher of three panels before it, the last with a list to
/// open; the tab switcher has three tabs and a row of three tab buttons.
class SwitcherTest : public InputTest {
 protected:
  // The text goes through fmt, so doubled braces come out as single ones and the lone pair takes
  // switcherFields. With "mainUI: /Menu" the switcher's line becomes "components: {UISwitcher:
  // {mainUI: /Menu}}".
  void MakeMenu(std::string_view switcherFields) {
    MakeScene(fmt::format(R"(
  Menu:
    children:
      Play: {{components: {{Button: }}}}
      Options: {{components: {{Button: }}}}
      Hidden: {{active: false, components: {{Button: }}}}
  Back: {{components: {{Button: }}}}
  Switcher:
    components: {{UISwitcher: {{{}}}}}
    children:
      First: {{}}
      Second: {{}}
      Third:
        children:
          List: {{extends: ui/Dropdown}}
  Other: {{}}
  Tabs:
    components: {{LeftRightUISwitcher: {{_interactableButtons: [/Row/A, /Row/B, /Row/C]}}}}
    children:
      TabA: {{}}
      TabB: {{active: false}}
      TabC: {{active: false}}
  Row:
    children:
      A: {{components: {{Button: }}}}
      B: {{components: {{Button: }}}}
      C: {{components: {{Button: }}}}
  Confirm: {{extends: menus/ConfirmDialog}}
)",
                          switcherFields));
    switcher = FindOfType<UISwitcher>();
    tabs = FindOfType<LeftRightUISwitcher>();
    // Subscribed only once the scene is made, so the counters cover just the switches that a test
    // asks for, not the panel shown at start.
    switcher->OnSwitchTab.Subscribe(&listener, [this] { ++switches; });
    tabs->OnSwitchTab.Subscribe(&listener, [this] { ++tabSwitches; });
  }

  /// The names of the panels shown, in order.
  static std::string Shown(const SceneObject& parent) {
    std::string names;
    // Reads each child's own flag, so a panel still counts as shown while its parent is hidden.
    // Nothing shown gives an empty string.
    for (const auto& child : parent.Children())
      if (child->IsActiveSelf()) names += (names.empty() ? "" : " ") + child->Name();
    return names;
  }
  /// "+" for a button that can be pressed, "-" for one that cannot.
  std::string Locks(std::initializer_list<const char*> paths) const {
    // One mark per path, in the order given. Each path must lead to an object with a Button, as
    // neither lookup is checked.
    std::string marks;
    for (const char* path : paths)
      marks += scene->Find(path)->GetComponent<Button>()->IsInteractable() ? '+' : '-';
    return marks;
  }
  Ref<SceneObject> At(const char* path) const { return scene->Find(path); }

  Ref<UISwitcher> switcher;
  Ref<LeftRightUISwitcher> tabs;
  int switches = 0;
  int tabSwitches = 0;
};

TEST_F(SwitcherTest, APanelLocksTheMenuBehindUntilAllAreClosed) {
  MakeMenu("mainUI: /Menu, interactableButtons: [/Back], defaultDisplay: /Switcher/Second");
  EXPECT_EQ(Shown(*At("Switcher")), "Second") << "the default at start";
  // Locked by hand first, otherwise its "+" below would not prove that the switch freed it.
  At("Back")->GetComponent<Button>()->SetInteractable(false);
  switcher->SwitchTo(At("Switcher/First"));
  EXPECT_EQ(Shown(*At("Switcher")), "First");
  EXPECT_EQ(Locks({"Menu/Play", "Menu/Options", "Menu/Hidden", "Back"}), "--++")
      << "only the shown buttons behind are locked; the listed ones are freed";
  EXPECT_EQ(switches, 1);

  switcher->SwitchTo(At("Other"));
  switcher->SwitchTo(nullptr);
  EXPECT_EQ(Shown(*At("Switcher")), "First") << "a panel of another parent changes nothing";
  EXPECT_EQ(switches, 1);

  switcher->CloseAll();
  EXPECT_EQ(Shown(*At("Switcher")), "");
  EXPECT_EQ(Locks({"Menu/Play", "Menu/Options"}), "++");
}

TEST_F(SwitcherTest, CancelClosesThePanelsUnlessAListIsOpenOrThereIsNoMenuBehind) {
  MakeMenu("mainUI: /Menu");
  EXPECT_EQ(Shown(*At("Switcher")), "") << "no default: all closed at start";
  const auto cancel = [this] {
    Panel()->Open();  // the cancel input is heard only over an open panel
    RunFrames();
    hand.Press(Key::Escape);
    RunFrames();
    Panel()->Close();
  };
  // The same panel stays up through all three cancels. The first two must each be refused for
  // their own reason, so the list is collapsed before the switcher is hidden.
  switcher->SwitchTo(At("Switcher/Third"));
  const auto list = At("Switcher/Third/List")->GetComponent<Dropdown>();
  list->SetOptions({"Low", "High"});
  list->Expand();
  cancel();
  EXPECT_EQ(Shown(*At("Switcher")), "Third") << "the open list takes the cancel";
  list->Collapse();
  At("Switcher")->SetActive(false);
  cancel();
  At("Switcher")->SetActive(true);
  EXPECT_EQ(Shown(*At("Switcher")), "Third") << "a hidden switcher ignores the cancel";
  cancel();
  EXPECT_EQ(Shown(*At("Switcher")), "");
}

TEST_F(SwitcherTest, CancelOnAQuestionOverAPanelAnswersOnlyTheQuestion) {
  MakeMenu("mainUI: /Menu");
  switcher->SwitchTo(At("Switcher/First"));
  const auto confirm = FindOfType<ConfirmUI>();
  bool declined = false;
  confirm->ShowConfirmDeleteSaveSlotUI([] {}, [&] { declined = true; });
  Panel()->Open();
  RunFrames();
  hand.Press(Key::Escape);
  RunFrames();
  EXPECT_FALSE(confirm->IsShown());
  EXPECT_TRUE(declined);
  EXPECT_EQ(Shown(*At("Switcher")), "First") << "the panel under the question stays";
  // The same key again, now with the question gone, reaches the panel that it spared before.
  hand.Press(Key::Escape);
  RunFrames();
  Panel()->Close();
  EXPECT_EQ(Shown(*At("Switcher")), "");
}

TEST_F(SwitcherTest, WithoutAMenuBehindThePanelsNeverClose) {
  MakeMenu("");
  switcher->SwitchTo(At("Switcher/Second"));
  // Closing, going to a default that was not set and the cancel key are tried in turn, and the
  // panel must outlast all three.
  switcher->CloseAll();
  switcher->SwitchToDefault();
  Panel()->Open();
  RunFrames();
  hand.Press(Key::Escape);
  RunFrames();
  EXPECT_EQ(Shown(*At("Switcher")), "Second");
}

TEST_F(SwitcherTest, TabsWrapAroundAndLockTheCurrentTabsButton) {
  MakeMenu("");
  EXPECT_EQ(tabs->GetCurrentPanel(), At("Tabs/TabA"));
  tabs->SwitchToPrevious();
  EXPECT_EQ(Shown(*At("Tabs")), "TabC") << "previous from the first is the last";
  EXPECT_EQ(Locks({"Row/A", "Row/B", "Row/C"}), "++-");
  tabs->SwitchToNext();
  EXPECT_EQ(Shown(*At("Tabs")), "TabA") << "next from the last is the first";
  EXPECT_EQ(Locks({"Row/A", "Row/B", "Row/C"}), "-++");
  EXPECT_EQ(tabSwitches, 2);

  // The row still marks A, locked by the last step, although B is now shown. The count reaches 3
  // with this switch, and the refused one after it adds nothing.
  tabs->SwitchTo(At("Tabs/TabB"));
  EXPECT_EQ(Shown(*At("Tabs")), "TabB");
  EXPECT_EQ(Locks({"Row/A", "Row/B", "Row/C"}), "-++") << "a direct switch leaves the row";
  tabs->SwitchTo(At("Other"));
  EXPECT_EQ(tabs->GetCurrentPanel(), At("Tabs/TabB"));
  EXPECT_EQ(tabSwitches, 3);
}

TEST_F(SwitcherTest, TheTabKeysTurnTabsOverAPanelOnlyWhileAllowedAndShown) {
  MakeMenu("");
  // Left open for the whole test, so a key that does nothing below is not explained by a closed
  // panel.
  Panel()->Open();
  RunFrames();
  const auto press = [this](Key key) {
    hand.Press(key);
    RunFrames();
  };
  press(Key::X);
  EXPECT_EQ(tabs->GetCurrentIndex(), 1);
  press(Key::Z);
  // From index 1 the two presses go to 0 and then wrap to 2.
  press(Key::Z);
  EXPECT_EQ(tabs->GetCurrentIndex(), 2) << "the previous tab, twice";
  At("Tabs")->SetActive(false);
  press(Key::X);
  At("Tabs")->SetActive(true);
  EXPECT_EQ(tabs->GetCurrentIndex(), 2) << "hidden, the keys do nothing";
  // The tabs are active again by now, so only this flag can hold the key back.
  tabs->_changeTabOnKey = false;
  press(Key::X);
  EXPECT_EQ(tabs->GetCurrentIndex(), 2) << "not allowed, the keys do nothing";
}

}  // namespace
}  // namespace keepward
