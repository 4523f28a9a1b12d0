/*
 * Checks the navigation of the settings screen: its form rows, its controls page, a form of two
 * columns and an open dropdown. The constructor builds one scene for each test and opens it
 * through the SettingsManager, so the tests start with the General page shown and its first row
 * selected. Links are read with GetNeighbor, while key presses go through the hand and show in the
 * EventSystem's selection. Tests that need another page switch to it and run frames before reading
 * links.
 */
#include <gmock/gmock.h>

#include "engine/platform/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Dropdown.h"
#include "input/GameInput.h"
#include "input/navigation/MenuUIMaster.h"
#include "input/navigation/SettingsUINavigation.h"
#include "menus/settings/SettingsManager.h"
#include "menus/switchers/UISwitcher.h"
#include "support/DeviceTest.h"
#include "support/Hand.h"

namespace keepward {
namespace {

// A settings screen with two pages. On the first, three rows stand 40 pixels apart but far to the
// side of one another, as rows of a form do; the second is the controls page.
constexpr std::string_view kScene = R"(
components: {GameInput: }
children:
  Hub: {components: {MenuUIMaster: }}
  Settings:
    components:
      Canvas:
      SettingsManager: {_panel: Screen}
    children:
      Screen:
        components:
          SettingsUINavigation:
            _interactables: [Quit, Reset]
            _quitGO: Quit
            _resetDefaultsGO: Reset
            _firstElementIsFirstExtra: true
            _updateNavitationGraphOnEnable: true
          SettingsUIInputController:
        children:
          Pages:
            components: {LeftRightUISwitcher: }
            children:
              General:
                children:
                  Music: {extends: ui/Slider, components: {UiRect: {position: [0, 200]}}}
                  Story:
                    extends: ui/Dropdown
                    components:
                      UiRect: {position: [300, 160]}
                      Dropdown: {options: [Always, Once, Never]}
                  Shake: {extends: ui/Toggle, components: {UiRect: {position: [-300, 120]}}}
              ControlsPanel:
                children:
                  Move: {extends: ui/Button, components: {UiRect: {position: [0, 200]}}}
                  Cast: {extends: ui/Button, components: {UiRect: {position: [400, 200]}}}
              # Two columns of rows, each row as wide as its column.
              Form:
                active: false
                children:
                  L1: {components: {UiRect: {position: [-300, 100], size: [500, 50]}}, children: {Toggle: {extends: ui/Toggle}}}
                  L2: {components: {UiRect: {position: [-300, 48], size: [500, 50]}}, children: {Toggle: {extends: ui/Toggle}}}
                  L3: {components: {UiRect: {position: [-300, -60], size: [500, 50]}}, children: {Toggle: {extends: ui/Toggle}}}
                  R1: {components: {UiRect: {position: [300, 100], size: [500, 50]}}, children: {Toggle: {extends: ui/Toggle}}}
                  R2: {components: {UiRect: {position: [300, 48], size: [500, 50]}}, children: {Toggle: {extends: ui/Toggle}}}
                  R3: {components: {UiRect: {position: [300, -4], size: [500, 50]}}, children: {Toggle: {extends: ui/Toggle}}}
          Quit: {extends: ui/Button, components: {UiRect: {position: [200, -300]}}}
          Reset: {extends: ui/Button, components: {UiRect: {position: [200, -400]}}}
)";

class SettingsNavigationTest : public DeviceTest {
 protected:
  SettingsNavigationTest() {
    Screen::SetSize({1920, 1080});
    // The text is not passed through fmt::format, so its braces are single.
    scene = Make(std::string(kScene));
    RunFrames();
    // A frame has run on the scene before the manager's Instance is used. The time scale is set
    // after the opening, so whatever the opening does to it, the frames and the timed waits of the
    // tests run at 1.
    SettingsManager::Instance->OpenSettings();
    Time::SetScale(1);
    RunFrames(3);
  }

  Ref<SceneObject> At(std::string_view path) const {
    return scene->Find(fmt::format("Settings/Screen/{}", path));
  }
  SettingsUINavigation& Navigation() const {
    return *scene->Find("Settings/Screen")->GetComponent<SettingsUINavigation>();
  }
  /// Where each direction leads from the element, as "Up:Music Right:Reset".
  std::string Links(std::string_view path) const {
    // The directions are joined in a fixed order and those without a neighbour are skipped, so
    // comparing the whole string also proves that no other link exists. An element with no links
    // gives an empty string.
    std::string links;
    for (const Direction direction :
         {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
      const Ref<SceneObject> next = Navigation().GetNeighbor(At(path), direction);
      if (!next) continue;
      links += fmt::format("{}{}:{}", links.empty() ? "" : " ", EnumName(direction), next->Name());
    }
    return links;
  }
  static std::string SelectedName() {
    const Ref<SceneObject> selected = World::Get<EventSystem>().Selected();
    return selected ? selected->Name() : "nothing";
  }
  void Step(Key key) {
    hand.Press(key);
    RunFrames();
  }
  Ref<Dropdown> Story() const { return At("Pages/General/Story")->GetComponent<Dropdown>(); }

  Ref<SceneObject> scene;
  Hand hand;
};

TEST_F(SettingsNavigationTest, RowsLeadStraightUpAndDownAndAllButSlidersRightToReset) {
  EXPECT_EQ(SelectedName(), "Music") << "the first row";
  EXPECT_EQ(Links("Pages/General/Music"), "Down:Story") << "a slider keeps left and right";
  // Shake is 40 below Story but 600 to its left, and still counts as straight down, because the
  // rows are taken in order of height and not by their sideways distance.
  EXPECT_EQ(Links("Pages/General/Story"), "Up:Music Down:Shake Right:Reset");
  EXPECT_EQ(Links("Pages/General/Shake"), "Up:Story Right:Reset")
      << "the buttons below are never a row's Down";
  // The two buttons may have further links, so just the one between them is checked, here and on
  // the next line.
  EXPECT_THAT(Links("Quit"), testing::HasSubstr("Down:Reset"));
  EXPECT_THAT(Links("Reset"), testing::HasSubstr("Up:Quit"));

  Step(Key::DownArrow);
  Step(Key::DownArrow);
  EXPECT_EQ(SelectedName(), "Shake");
  Step(Key::RightArrow);
  EXPECT_EQ(SelectedName(), "Reset");
}

TEST_F(SettingsNavigationTest, TheControlsPageKeepsThePlainGraph) {
  At("Pages")->GetComponent<LeftRightUISwitcher>()->SwitchToNext();
  RunFrames(3);
  EXPECT_THAT(Links("Pages/ControlsPanel/Move"), testing::HasSubstr("Right:Cast"));
  EXPECT_THAT(Links("Pages/ControlsPanel/Cast"), testing::HasSubstr("Left:Move"));
  // On the General page the last row has no Down link; here Quit, at y -300, is reached from a row
  // at 200.
  EXPECT_THAT(Links("Pages/ControlsPanel/Move"), testing::HasSubstr("Down:Quit"))
      << "rows reach the buttons below as in any menu";
  EXPECT_EQ(SelectedName(), "Move") << "the new page's first row";
}

TEST_F(SettingsNavigationTest, AFormOfTwoColumnsIsWalkedDownEachColumn) {
  // Form is neither the page shown nor the next one, so it is named directly.
  At("Pages")->GetComponent<LeftRightUISwitcher>()->SwitchTo(At("Pages/Form"));
  RunFrames(3);
  // The element in every row is called Toggle, so a name cannot tell the rows apart. The checks
  // that follow compare the objects themselves.
  EXPECT_EQ(Links("Pages/Form/L1/Toggle"), "Down:Toggle Right:Reset");
  // L3 is 108 below L2, from 48 to -60, while R3 is just 52 below it, at -4. The column decides
  // before the distance does.
  EXPECT_EQ(Navigation().GetNeighbor(At("Pages/Form/L2/Toggle"), Direction::Down),
            At("Pages/Form/L3/Toggle"))
      << "not the nearer row of the other column";
  EXPECT_EQ(Navigation().GetNeighbor(At("Pages/Form/R1/Toggle"), Direction::Down),
            At("Pages/Form/R2/Toggle"));
  EXPECT_EQ(Navigation().GetNeighbor(At("Pages/Form/R2/Toggle"), Direction::Up),
            At("Pages/Form/R1/Toggle"));
  // R3 is the last of its column, and L3 at -60 is the one row lower than its -4.
  EXPECT_EQ(Navigation().GetNeighbor(At("Pages/Form/R3/Toggle"), Direction::Down),
            At("Pages/Form/L3/Toggle"))
      << "below the end of a column, the nearest row of any";
}

TEST_F(SettingsNavigationTest, AnOpenDropdownHoldsTheNavigationAndTheCancelUntilItCloses) {
  Step(Key::DownArrow);
  ASSERT_EQ(SelectedName(), "Story");
  hand.Press(Key::Enter);
  ASSERT_TRUE(Story()->IsExpanded());
  // The navigation counts as inside the dropdown from the press on, before the selection has moved
  // into the list.
  EXPECT_TRUE(Navigation().IsInDropdown());
  // The list's first row is checked after a short wait and not straight after the press.
  RunSeconds(0.15f);
  EXPECT_EQ(World::Get<EventSystem>().Selected(), Story()->Rows().front()->GetObject());
  Step(Key::DownArrow);
  // Shake lies below Story, so a null neighbour shows that the open list holds the navigation
  // back.
  EXPECT_EQ(Navigation().GetNeighbor(At("Pages/General/Story"), Direction::Down), nullptr);

  // One cancel must do one thing. If it reached the screen as well, closing the list would also
  // close the settings.
  hand.Press(Key::Escape);
  RunFrames();
  EXPECT_FALSE(Story()->IsExpanded()) << "the cancel closed the list";
  EXPECT_TRUE(scene->Find("Settings/Screen")->IsActiveSelf()) << "but not the screen";
  // The next cancel closes the screen, with no move needed between.
  hand.Press(Key::Escape);
  RunFrames();
  EXPECT_FALSE(Navigation().IsInDropdown());
  EXPECT_FALSE(scene->Find("Settings/Screen")->IsActiveSelf())
      << "a cancel with no list open closes the screen";
}

TEST_F(SettingsNavigationTest, ADropdownThatDoesNotOpenIsForgottenAtOnce) {
  Step(Key::DownArrow);
  // Story stays selected but no longer answers Enter, so the press starts a wait for a list that
  // does not open.
  Story()->SetInteractable(false);
  hand.Press(Key::Enter);
  RunSeconds(0.15f);
  EXPECT_FALSE(Navigation().IsInDropdown());
  // Were the dropdown still counted as open, GetNeighbor would give null and the selection would
  // stay on Story.
  Step(Key::DownArrow);
  EXPECT_EQ(SelectedName(), "Shake");
}

}  // namespace
}  // namespace keepward
