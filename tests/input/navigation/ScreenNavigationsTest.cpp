/*
 * Checks which element the navigation of several screens selects first and where each direction
 * leads from an element. A test hands a fragment of YAML to the fixture, which hangs it under a
 * canvas beside a MenuUIMaster and runs frames before anything is read. The test then asks
 * GetNeighbor or the built graph for single links, or presses keys through the hand and reads the
 * selection from the EventSystem. Where a test changes what a screen shows, the graph is built
 * again before the new links are checked. Expected links follow from the positions in the YAML,
 * where a greater y is higher on the screen.
 */
#include <gmock/gmock.h>

#include "battle_ui/book/HeroStatsUI.h"
#include "battle_ui/waves/FutureWavesUI.h"
#include "engine/platform/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "input/InputTest.h"
#include "input/navigation/ChooseMapUINavigation.h"
#include "input/navigation/CollectionUINavigation.h"
#include "input/navigation/LoadCampaignUINavigation.h"
#include "input/navigation/MenuUIMaster.h"
#include "input/navigation/RunMenuUINavigation.h"
#include "input/navigation/ShopUINavigation.h"
#include "menus/saves/LoadingCampaignSaves.h"
#include "menus/switchers/UISwitcher.h"

namespace keepward {
namespace {

/// A button for a scene's YAML, at a place on a 1920 x 1080 screen counted from its middle.
std::string ButtonYaml(std::string_view name, Vec2 position, std::string_view indent,
                       std::string_view extra = "") {
  // The extra text becomes a second component after Button, so "TooltipTrigger: " gives "Button: ,
  // TooltipTrigger: ". The line ends in a newline so that several buttons can be joined, and the
  // indent must match the children they are put among, or the YAML nests them elsewhere.
  return fmt::format(
      "{}{}: {{components: {{UiRect: {{position: [{}, {}], size: 30}}, Button: {}{}}}}}\n", indent,
      name, position.x, position.y, extra.empty() ? "" : ", ", extra);
}

/// The screens' own navigations on an overlay canvas, with the input hub and the menu hub.
class ScreenNavigationsTest : public DeviceTest {
 protected:
  // The size is set before a test builds its scene, which puts x 0 in the middle of a screen 1920
  // wide.
  ScreenNavigationsTest() { Screen::SetSize({1920, 1080}); }

  // The fragment is pasted in as it stands, so its top node must be indented by six spaces to
  // become a child of Canvas. Braces are doubled because the text goes through fmt::format. The
  // four frames come before any test reads the graph or the selection.
  void MakeScene(std::string_view screen) {
    scene = Make(fmt::format(R"(
components: {{GameInput: }}
children:
  Hub: {{components: {{MenuUIMaster: }}}}
  Canvas:
    components: {{Canvas: }}
    children:
{})",
                             screen));
    RunFrames(4);
  }
  Ref<SceneObject> At(std::string_view path) const {
    return scene->Find(fmt::format("Canvas/{}", path));
  }
  // Gives "nothing" when no element is selected, while NameOf gives "none" for a null element, so
  // a failed expectation tells the two apart.
  static std::string SelectedName() {
    const Ref<SceneObject> selected = World::Get<EventSystem>().Selected();
    return selected ? selected->Name() : "nothing";
  }
  static std::string NameOf(const Ref<SceneObject>& element) {
    return element ? element->Name() : "none";
  }
  static std::vector<std::string> Names(const std::vector<Ref<SceneObject>>& elements) {
    std::vector<std::string> names;
    names.reserve(elements.size());
    for (const Ref<SceneObject>& element : elements) names.push_back(NameOf(element));
    return names;
  }
  // Runs frames after the press, so the selection can be read straight after the call.
  void Step(Key key) {
    hand.Press(key);
    RunFrames();
  }

  Ref<SceneObject> scene;
  Hand hand;
};

/// A book with two listed tab buttons on the left and `entries` entries in rows of six.
std::string CollectionYaml(int entries) {
  // Ten spaces make the tabs children of Book, beside Grid; the entries take fourteen to fall
  // under the grid's own children. With no entries that children key stays without a value.
  std::string children =
      ButtonYaml("TabA", {-400, 0}, "          ") + ButtonYaml("TabB", {-400, -200}, "          ");
  children += "          Grid:\n            children:\n";
  for (int k = 0; k < entries; ++k) {
    // Entry 13 gets row 2 and column 1, so it is named E2_1 and stands at (100, -200).
    const int row = k / 6;
    const int column = k % 6;
    children += ButtonYaml(fmt::format("E{}_{}", row, column),
                           {float(100 * column), float(-100 * row)}, "              ");
  }
  return fmt::format(R"(
      Book:
        components: {{CollectionUINavigation: {{_interactables: [TabA, TabB], _isStartMenu: true}}}}
        children:
{})",
                     children);
}

TEST_F(ScreenNavigationsTest, TheCollectionLaysItsEntriesOutInRowsOfSixWithoutWrapping) {
  // Fourteen entries fill two rows of six and leave E2_0 and E2_1 in the third.
  MakeScene(CollectionYaml(14));
  const auto& book = *At("Book")->GetComponent<CollectionUINavigation>();
  EXPECT_EQ(book.Grid().size(), 14u);
  // The grid is asked by row and then column: {2, 1} is the last of the fourteen, as 2 * 6 + 1 =
  // 13.
  EXPECT_EQ(NameOf(book.Grid().value_or({2, 1}, nullptr)), "E2_1");
  EXPECT_THAT(Names(book.AllInteractables()), testing::ElementsAre("TabA", "TabB"))
      << "the entries stand on their own grid";
  EXPECT_EQ(SelectedName(), "E0_0") << "the first entry is selected first";

  struct Case {
    std::string from;
    Direction direction;
    std::string expected;
  };
  // Down from E1_3 finds nothing because the third row ends at column 1, and the grid does not
  // fall back to E2_1. Right from E0_5 does not run on to E1_0. Leaving the grid goes by position:
  // E2_0 and TabB share y -200, while E1_0 at y -100 lies midway between the tabs at 0 and -200.
  const std::vector<Case> cases{
      {"Grid/E1_3", Direction::Up, "E0_3"},    {"Grid/E1_3", Direction::Down, "none"},
      {"Grid/E1_3", Direction::Left, "E1_2"},  {"Grid/E1_3", Direction::Right, "E1_4"},
      {"Grid/E2_1", Direction::Right, "none"}, {"Grid/E0_5", Direction::Right, "none"},
      {"Grid/E1_0", Direction::Down, "E2_0"},  {"Grid/E2_0", Direction::Left, "TabB"},
      {"Grid/E1_0", Direction::Left, "TabA"},  // As near to both: the one listed first.
      {"TabA", Direction::Right, "E0_0"},      {"TabB", Direction::Right, "E2_0"},
      {"TabA", Direction::Down, "TabB"},
  };
  auto& navigation = *At("Book")->GetComponent<CollectionUINavigation>();
  for (const Case& each : cases) {
    EXPECT_EQ(NameOf(navigation.GetNeighbor(At("Book/" + each.from), each.direction)),
              each.expected)
        << each.from << " " << EnumName(each.direction);
  }

  // The walk goes from E0_0 to E0_1, down to E1_1, left to E1_0 and left again out of the grid to
  // TabA.
  Step(Key::RightArrow);
  Step(Key::DownArrow);
  Step(Key::LeftArrow);
  Step(Key::LeftArrow);
  EXPECT_EQ(SelectedName(), "TabA") << "walked through the grid and out of it";
}

TEST_F(ScreenNavigationsTest, AnEmptyCollectionFollowsTheBaseRules) {
  MakeScene(CollectionYaml(0));
  const auto& book = *At("Book")->GetComponent<CollectionUINavigation>();
  EXPECT_TRUE(book.Grid().empty());
  EXPECT_EQ(SelectedName(), "TabA");
  // TabB stands 200 below TabA, so it is the Down link. Nothing stands to the right once there are
  // no entries, and the direction is then absent from the links instead of holding a null element.
  EXPECT_EQ(NameOf(book.Graph().at(At("Book/TabA")).value_or(Direction::Down, nullptr)), "TabB");
  EXPECT_FALSE(book.Graph().at(At("Book/TabA")).contains(Direction::Right));
}

/// A map choice with a waves tooltip on its first card, two buttons that set off and the run
/// book's button on the right.
std::string MapChoiceYaml(bool bookShown) {
  // Defend2 is left out of _interactables and named in defendButtons alone, so finding it among
  // the interactables shows that those buttons are taken in too. Caption has a tooltip trigger but
  // stands outside Rewards, Curses and WavesGrid, which makes it the one that must be passed over.
  return fmt::format(R"(
      Panel:
        components:
          ChooseMapUINavigation: {{_interactables: [Defend1, Book], runMenuButton: Book,
            defendButtons: [Defend1, Defend2], _isStartMenu: true,
            _shouldTrackAllTooltipTriggers: true}}
        children:
{}{}{}          Maps:
            children:
              MapsLayout:
                children:
                  MapA:
                    children:
                      MapSelectionSide:
                        children:
                          Reward: {{children: {{Rewards: {{children: {{Gold: {{components: {{UiRect: {{position: [-300, 200], size: 30}}, TooltipTrigger: }}}}}}}}}}}}
                          Curse: {{children: {{Curses: {{children: {{Fog: {{components: {{UiRect: {{position: [-200, 200], size: 30}}, TooltipTrigger: }}}}}}}}}}}}
                      MapInfo: {{children: {{Enemies: {{children: {{WavesGrid: {{children: {{Wave1: {{components: {{UiRect: {{position: [-300, 100], size: 30}}, TooltipTrigger: }}}}}}}}}}}}}}}}
                      Caption: {{components: {{UiRect: {{position: [-300, 300], size: 30}}, TooltipTrigger: }}}}
)",
                     ButtonYaml("Defend1", {0, -400}, "          "),
                     ButtonYaml("Defend2", {-300, -400}, "          "),
                     fmt::format("          Book: {{active: {}, components: {{UiRect: {{position: "
                                 "[400, -400], size: 30}}, Button: }}}}\n",
                                 bookShown));
}

TEST_F(ScreenNavigationsTest, TheMapChoiceTakesInItsCardsTooltipsAndLeadsFromTheBookToSettingOff) {
  MakeScene(MapChoiceYaml(true));
  auto& choice = *At("Panel")->GetComponent<ChooseMapUINavigation>();
  EXPECT_THAT(Names(choice.AllInteractables()),
              testing::ElementsAre("Defend1", "Book", "Defend2", "Gold", "Fog", "Wave1"))
      << "the rewards, curses and waves, and no other tooltip";
  EXPECT_EQ(SelectedName(), "Defend1") << "the listed element, not the first one found";
  // Defend1 is 400 to the left of the book and Defend2 is 700, so a choice by distance would give
  // Defend1.
  EXPECT_EQ(NameOf(choice.GetNeighbor(At("Panel/Book"), Direction::Left)), "Defend2")
      << "the last shown of the buttons that set off, not the nearest";
  // Gold is straight above the wave at x -300; Fog is at the same height but 100 to the side.
  EXPECT_EQ(NameOf(choice.GetNeighbor(
                At("Panel/Maps/MapsLayout/MapA/MapInfo/Enemies/WavesGrid/Wave1"), Direction::Up)),
            "Gold");

  // With Defend2 hidden, Defend1 is the last defend button still shown. The graph is rebuilt by
  // hand here so that the next line does not depend on when the component would do it.
  At("Panel/Defend2")->SetActive(false);
  choice.BuildNavigationGraph();
  EXPECT_EQ(NameOf(choice.GetNeighbor(At("Panel/Book"), Direction::Left)), "Defend1");
  // MakeScene overwrites the scene handle, so the first scene is destroyed while the handle still
  // points to it.
  Destroy(scene);
  RunFrames();

  MakeScene(MapChoiceYaml(false));
  const auto& hidden = *At("Panel")->GetComponent<ChooseMapUINavigation>();
  // An inactive element gets no entry in the graph, so the links of Defend1 are those of position
  // alone: Defend2 is 300 to its left at the same height.
  EXPECT_FALSE(hidden.Graph().contains(At("Panel/Book")));
  EXPECT_EQ(NameOf(hidden.Graph().at(At("Panel/Defend1")).value_or(Direction::Left, nullptr)),
            "Defend2")
      << "the base graph as built";
}

TEST_F(ScreenNavigationsTest, TheRunBookKeepsUpAndDownOnTheirHalfOfTheScreen) {
  // The middle of a screen 1920 wide is at x 0 here; Stat and Across stand either side of it.
  MakeScene(fmt::format(R"(
      Book:
        components:
          RunMenuUINavigation: {{_interactables: [Stat], _isStartMenu: true,
            _shouldTrackAllTooltipTriggers: true}}
        children:
{}{}{}{}          Relic: {{components: {{UiRect: {{position: [-200, 300], size: 30}}, TooltipTrigger: }}}}
          Trait: {{components: {{UiRect: {{position: [-100, 200], size: 30}}, TooltipTrigger: , MultiTooltipsFiller: }}}}
)",
                        ButtonYaml("Stat", {-100, 0}, "          "),
                        ButtonYaml("Across", {50, 30}, "          "),
                        ButtonYaml("AcrossBelow", {50, -30}, "          "),
                        ButtonYaml("Sword", {-100, -400}, "          ", "TooltipTrigger: ")));
  auto& book = *At("Book")->GetComponent<RunMenuUINavigation>();
  // Sword carries both a Button and a TooltipTrigger and must appear once. Trait would be the
  // nearest element above Stat if it were taken in, so leaving it out also matters to the Up link
  // below.
  EXPECT_THAT(Names(book.AllInteractables()),
              testing::ElementsAre("Stat", "Across", "AcrossBelow", "Sword", "Relic"))
      << "a control's tooltip is not taken twice, and a filler of tooltips not at all";
  const auto neighbour = [&](std::string_view from, Direction direction) {
    return NameOf(book.GetNeighbor(At(fmt::format("Book/{}", from)), direction));
  };
  // Across is about 153 away from Stat, at 150 to the side and 30 up, and Relic about 316, yet
  // Relic wins because it shares Stat's left half.
  EXPECT_EQ(neighbour("Stat", Direction::Up), "Relic") << "not the nearer one across the middle";
  EXPECT_EQ(neighbour("Stat", Direction::Down), "Sword");
  EXPECT_EQ(neighbour("Across", Direction::Up), "none") << "however near the one across";
  // Both stand at x 50, in the right half, so a vertical move between them is allowed.
  EXPECT_EQ(neighbour("Across", Direction::Down), "AcrossBelow");
  // Across and AcrossBelow are equally far from Stat, 150 to the side and 30 up or down; the one
  // that comes first in the list is expected.
  EXPECT_EQ(neighbour("Stat", Direction::Right), "Across") << "left and right cross freely";
  EXPECT_EQ(neighbour("AcrossBelow", Direction::Left), "Stat");
}

TEST_F(ScreenNavigationsTest, TheRunBookTakesInTheRowsOfTheStatsPageShownNow) {
  MakeScene(fmt::format(R"(
      Book:
        components: {{RunMenuUINavigation: {{_interactables: [Close], _isStartMenu: true}}}}
        children:
{}          Stats: {{components: {{HeroStatsUI: }}}}
          Speed: {{active: false, components: {{UiRect: {{position: [-300, 0], size: 30}}, TooltipTrigger: }}}}
)",
                        ButtonYaml("Close", {-300, 300}, "          ")));
  // Speed has no Button, and this scene does not set _shouldTrackAllTooltipTriggers, so the row
  // can come in only by way of the stats page.
  const auto& book = *At("Book")->GetComponent<RunMenuUINavigation>();
  ASSERT_FALSE(book.Graph().contains(At("Book/Speed")));
  // The other page shows a row that the first did not.
  At("Book/Speed")->SetActive(true);
  // Switching the page is what must lead to a new graph; the test does not call
  // BuildNavigationGraph itself. Speed then lies 300 straight below Close.
  At("Book/Stats")->GetComponent<HeroStatsUI>()->ShowSecondaryStats();
  RunFrames(2);
  EXPECT_EQ(NameOf(book.Graph().at(At("Book/Close")).value_or(Direction::Down, nullptr)), "Speed");
  EXPECT_EQ(SelectedName(), "Close") << "the selection stays";
}

TEST_F(ScreenNavigationsTest, ThePauseMenuFollowsItsPanelOfComingWaves) {
  MakeScene(fmt::format(R"(
      Pause:
        components:
          PauseUINavigation: {{_interactables: [Resume], _isStartMenu: true,
            _updateNavitationGraphOnEnable: true}}
        children:
{}{}          Music: {{extends: ui/Slider, components: {{UiRect: {{position: [100, 100]}}}}}}
          Waves:
            components: {{FutureWavesUI: {{toggleOpenCloseUI: ../Toggle, futureWavesPanel: Panel}}}}
            children:
              Panel:
                active: false
                children:
{})",
                        ButtonYaml("Resume", {0, 200}, "          "),
                        ButtonYaml("Toggle", {0, 0}, "          "),
                        ButtonYaml("Wave1", {0, -200}, "                  ")));
  // The YAML names PauseUINavigation, but the component is fetched as MenuUINavigation, which is
  // enough to read the graph.
  const auto& pause = *At("Pause")->GetComponent<MenuUINavigation>();
  ASSERT_FALSE(At("Pause/Waves/Panel")->IsActiveSelf()) << "the panel closes as it starts";
  EXPECT_FALSE(pause.Graph().contains(At("Pause/Waves/Panel/Wave1")));

  // Toggle must hold the selection before Enter is pressed, since the key acts on the selected
  // button. It lies 200 below Resume.
  Step(Key::DownArrow);
  ASSERT_EQ(SelectedName(), "Toggle");
  hand.Press(Key::Enter);
  RunFrames(3);
  ASSERT_TRUE(At("Pause/Waves/Panel")->IsActiveSelf());
  EXPECT_TRUE(pause.Graph().contains(At("Pause/Waves/Panel/Wave1"))) << "built again";
  EXPECT_EQ(SelectedName(), "Resume") << "and its first element selected again";
  // The two steps go from Resume at y 200 to Toggle at 0 and on to Wave1 at -200, which could not
  // be reached while the panel was closed.
  Step(Key::DownArrow);
  Step(Key::DownArrow);
  EXPECT_EQ(SelectedName(), "Wave1") << "the panel's rows can be reached";

  // Resume and Toggle both stand to the left of the slider, at x 0 against its 100, so the missing
  // Left link is not for want of a neighbour. Up and Down stay free for moving on.
  const auto& music = pause.Graph().at(At("Pause/Music"));
  EXPECT_FALSE(music.contains(Direction::Left)) << "left and right turn a slider";
  EXPECT_FALSE(music.contains(Direction::Right));
  EXPECT_EQ(NameOf(music.value_or(Direction::Up, nullptr)), "Resume");
  EXPECT_EQ(NameOf(pause.Graph().at(At("Pause/Resume")).value_or(Direction::Right, nullptr)),
            "Music")
      << "the slider is still reached";
}

TEST_F(ScreenNavigationsTest, RebuiltSaveSlotsAreLinkedAgainWhereTheSelectionStands) {
  MakeScene(fmt::format(R"(
      Slots:
        components:
          LoadingCampaignSaves: {{saveSlots: []}}
          LoadCampaignUINavigation: {{_interactables: [Slot1, Slot2, Back], _isStartMenu: true}}
        children:
{}{}{})",
                        ButtonYaml("Slot1", {-300, 0}, "          "),
                        ButtonYaml("Slot2", {300, 0}, "          "),
                        ButtonYaml("Back", {0, -300}, "          ")));
  const auto& slots = *At("Slots")->GetComponent<LoadCampaignUINavigation>();
  // The selection is moved off the first slot, so that a rebuild which selected the first element
  // again would be noticed.
  Step(Key::RightArrow);
  ASSERT_EQ(SelectedName(), "Slot2");

  // A deleted campaign moves the second slot's buttons under the first.
  At("Slots/Slot2")->SetPosition(At("Slots/Slot2")->Position() + Vec2(-600, 200));
  // No slots are given to LoadingCampaignSaves, so the test raises the event itself. Slot2 went
  // from (300, 0) to (-300, 200) and now stands straight above Slot1, which gives the Down link
  // expected below.
  At("Slots")->GetComponent<LoadingCampaignSaves>()->OnUpdateSaveSlot.Raise();
  RunFrames(2);
  EXPECT_EQ(SelectedName(), "Slot2") << "the selection stays";
  EXPECT_EQ(NameOf(slots.Graph().at(At("Slots/Slot2")).value_or(Direction::Down, nullptr)),
            "Slot1");
  // Linking the slots again must neither add an element twice nor drop one.
  EXPECT_EQ(slots.AllInteractables().size(), 3u);
}

TEST_F(ScreenNavigationsTest, TheSetupFollowsItsTabs) {
  MakeScene(fmt::format(R"(
      Setup:
        components:
          CharacterSelectUINavigation: {{_interactables: [Begin], _isStartMenu: true,
            _updateNavitationGraphOnEnable: true}}
        children:
{}          Pages:
            components: {{LeftRightUISwitcher: }}
            children:
              Warrior:
                children:
{}              Archer:
                active: false
                children:
{})",
                        ButtonYaml("Begin", {0, -400}, "          "),
                        ButtonYaml("Knight", {0, 0}, "                  "),
                        ButtonYaml("Hunter", {0, 0}, "                  ")));
  // Knight is not listed in _interactables; it is found because its page is shown.
  const auto& setup = *At("Setup")->GetComponent<MenuUINavigation>();
  EXPECT_TRUE(setup.Graph().contains(At("Setup/Pages/Warrior/Knight")));
  Step(Key::UpArrow);
  ASSERT_EQ(SelectedName(), "Knight");

  // Knight and Hunter stand at the same place on different pages, so the same key from Begin
  // reaches one or the other depending on which page the graph was built from.
  At("Setup/Pages")->GetComponent<LeftRightUISwitcher>()->SwitchToNext();
  RunFrames(3);
  // The rebuild selects the first element, Begin, since Knight went away with its page.
  EXPECT_EQ(SelectedName(), "Begin");
  Step(Key::UpArrow);
  EXPECT_EQ(SelectedName(), "Hunter") << "the page shown now";
}

TEST_F(ScreenNavigationsTest, TheShopSelectsTheFirstCardThatCanStillBeBought) {
  MakeScene(fmt::format(R"(
      Shop:
        components:
          ShopUINavigation: {{_interactables: [Leave], _isStartMenu: true,
            _firstElementIsFirstExtra: true, _updateNavitationGraphOnEnable: true}}
        children:
{}          Cards:
            children:
{}{}              Dear: {{components: {{UiRect: {{position: [300, 0], size: 30}}, Button: {{interactable: false}}}}}}
          Tabs:
            children:
{})",
                        ButtonYaml("Leave", {0, -400}, "          "),
                        ButtonYaml("Sword", {-300, 0}, "              "),
                        ButtonYaml("Bow", {0, 0}, "              "),
                        ButtonYaml("Relics", {0, 400}, "              ")));
  auto& shop = *At("Shop")->GetComponent<ShopUINavigation>();
  // Leave is the listed element, but _firstElementIsFirstExtra puts the selection on the first one
  // found beyond the list.
  EXPECT_EQ(SelectedName(), "Sword");

  // Each purchase greys its card and has the shop walked anew.
  const auto buy = [&](std::string_view card) {
    // Both steps are needed: the card stops being interactable, and the navigation is then
    // activated again to choose its first element anew.
    At(fmt::format("Shop/Cards/{}", card))->GetComponent<Selectable>()->SetInteractable(false);
    shop.ActivateMenuUINavigation(true);
    RunFrames(2);
  };
  buy("Sword");
  EXPECT_EQ(SelectedName(), "Bow") << "not the sold card";
  buy("Bow");
  // With Sword and Bow sold and Dear not interactable from the start, no card is left and the
  // choice passes to the button under Tabs.
  EXPECT_EQ(SelectedName(), "Relics") << "past the card too dear, to the next control";
}

}  // namespace
}  // namespace keepward
