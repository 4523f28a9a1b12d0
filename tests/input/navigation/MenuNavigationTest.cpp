/*
 * Checks how menus are walked with keys and a pad: which element a step leads to, what is selected
 * when a menu opens or closes, and what happens without a hub or on a touch screen. The tests
 * write menus as YAML, build them on a canvas and press keys through the hand. Each menu links its
 * shown elements into a graph, and the hub, MenuUIMaster, keeps the current and previous menu and
 * the last selected element, and moves the selection along that graph. The hub's selection lands a
 * frame late, so frames must run between a request and its check.
 */
#include <gmock/gmock.h>

#include "engine/platform/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Selectable.h"
#include "input/InputTest.h"
#include "input/MobileMaster.h"
#include "input/navigation/MenuUIMaster.h"
#include "input/navigation/MenuUINavigation.h"

namespace keepward {
namespace {

// A button to put into a menu; with active false it is built hidden.
struct Placed {
  std::string name;
  Vec2 position;
  bool active = true;
};

/// A menu of buttons placed on the screen, with a list of its elements in the given order.
std::string MenuYaml(std::string_view name, const std::vector<Placed>& buttons,
                     std::string_view flags = "_isStartMenu: true") {
  // Both strings grow in the same pass, so the order of the list is the order of the buttons
  // given. That order matters: it settles ties between neighbours and decides which element is the
  // first.
  std::string list;
  std::string children;
  for (const Placed& button : buttons) {
    list += (list.empty() ? "" : ", ") + button.name;
    children += fmt::format(
        "          {}: {{active: {}, components: {{UiRect: {{position: [{}, {}], size: 30}}, "
        "Button: }}}}\n",
        button.name, button.active, button.position.x, button.position.y);
  }
  return fmt::format(R"(
      {}:
        components: {{MenuUINavigation: {{_interactables: [{}], {}}}}}
        children:
{})",
                     name, list, flags, children);
}

/// The input hub with the menu hub, and menus on an overlay canvas, walked with keys and a pad.
class MenuNavigationTest : public DeviceTest {
 protected:
  // A fixed size, so that button positions and pointer points mean the same in each test.
  MenuNavigationTest() { Screen::SetSize({1920, 1080}); }

  /// The menus named in `hidden` are hidden at once, as screens hide their panels as they start.
  void MakeScene(const std::string& menus,
                 std::string_view rootComponents = "GameInput: ", bool withHub = true) {
    MakeScene(menus, {}, rootComponents, withHub);
  }
  void MakeScene(const std::string& menus, const std::vector<std::string>& hidden,
                 std::string_view rootComponents = "GameInput: ", bool withHub = true) {
    // Without a hub a plain object takes its place, so the list of children keeps its shape. The
    // hub text goes in as an argument and is not formatted again, so its braces are single.
    scene = Make(fmt::format(R"(
components: {{{}}}
children:
  {}
  Canvas:
    components: {{Canvas: }}
    children:
{})",
                             rootComponents,
                             withHub ? "Hub: {components: {MenuUIMaster: }}" : "Other: {}", menus));
    // Hidden before the first frame runs; the frames after it let the remaining menus register and
    // the first selection land.
    for (const std::string& name : hidden) At(name)->SetActive(false);
    RunFrames(4);
  }
  // Asks the event system and not the hub, because the two can differ: the pointer can change this
  // one while the hub keeps its own.
  static Ref<SceneObject> Selected() { return World::Get<EventSystem>().Selected(); }
  static std::string SelectedName() { return Selected() ? Selected()->Name() : "nothing"; }
  // Paths start below the canvas, so "Menu/Play" is the button Play in the menu named Menu.
  Ref<SceneObject> At(std::string_view path) const {
    return scene->Find(fmt::format("Canvas/{}", path));
  }
  Ref<MenuUINavigation> Menu(std::string_view name) const {
    return At(name)->GetComponent<MenuUINavigation>();
  }
  /// A step of the menu keys, and the frame in which the hub's selection lands.
  void Step(Key key) {
    // The press alone would leave the old selection in place when the test looks.
    hand.Press(key);
    RunFrames();
  }
  void Step(GamepadButton button) {
    hand.Press(button);
    RunFrames();
  }

  Ref<SceneObject> scene;
  Hand hand;
};

// Each case asks one menu for one neighbour, and "none" stands for a null result. In the first
// case Near is about 23 units from Bottom and Middle is 50, but Near lies 12 off the vertical
// line, so Middle wins. In the tie, both buttons are 5 to the side and 80 up, so the order of the
// list decides.
TEST_F(MenuNavigationTest, TheGraphLinksEachElementToItsBestNeighbourInEachDirection) {
  struct Case {
    std::string what;
    std::vector<Placed> buttons;
    std::string from;
    Direction direction;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"an element in line beats a nearer one off the line",
       {{"Top", {0, 100}}, {"Middle", {0, 50}}, {"Bottom", {0, 0}}, {"Near", {12, 20}}},
       "Bottom",
       Direction::Up,
       "Middle"},
      {"an element off the line is taken when none is in line",
       {{"Low", {0, 0}}, {"High", {100, 200}}},
       "Low",
       Direction::Up,
       "High"},
      {"an element up and to the left is the Up neighbour...",
       {{"Here", {0, 0}}, {"UpLeft", {-60, 60}}},
       "Here",
       Direction::Up,
       "UpLeft"},
      {"...and the Left one",
       {{"Here", {0, 0}}, {"UpLeft", {-60, 60}}},
       "Here",
       Direction::Left,
       "UpLeft"},
      {"on equal distance the one listed first wins",
       {{"Here", {0, 0}}, {"First", {5, 80}}, {"Second", {-5, 80}}},
       "Here",
       Direction::Up,
       "First"},
      {"a hidden element is never a neighbour",
       {{"Here", {0, 0}}, {"Hidden", {0, 40}, false}, {"Far", {0, 300}}},
       "Here",
       Direction::Up,
       "Far"},
      {"the same height is neither up nor down",
       {{"Here", {0, 0}}, {"Beside", {200, 0}}},
       "Here",
       Direction::Down,
       "none"},
      {"None leads nowhere",
       {{"Here", {0, 0}}, {"Beside", {200, 0}}},
       "Here",
       Direction::None,
       "none"},
      {"the last in a row has no Right",
       {{"Here", {0, 0}}, {"Beside", {200, 0}}},
       "Beside",
       Direction::Right,
       "none"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    MakeScene(MenuYaml("Menu", each.buttons));
    const Ref<SceneObject> next =
        Menu("Menu")->GetNeighbor(At("Menu/" + each.from), each.direction);
    EXPECT_EQ(next ? next->Name() : "none", each.expected);
    // The old hub has to be gone before the next case builds its own, since a second hub destroys
    // its own object.
    Destroy(scene);
    RunFrames();
  }
}

TEST_F(MenuNavigationTest, AHiddenElementHasNoEntryAndIsSkippedAsTheFirst) {
  MakeScene(MenuYaml("Menu", {{"Hidden", {0, 100}, false}, {"Shown", {0, 0}}}));
  EXPECT_FALSE(Menu("Menu")->Graph().contains(At("Menu/Hidden")));
  // Shown has an entry, but an empty one, because its one possible neighbour is hidden.
  EXPECT_TRUE(Menu("Menu")->Graph().at(At("Menu/Shown")).empty());
  EXPECT_EQ(SelectedName(), "Shown") << "the start menu selects its first shown element";
  EXPECT_EQ(MenuUIMaster::Instance->CurrentMenu(), Menu("Menu"));
}

TEST_F(MenuNavigationTest, KeysAndTheDpadWalkTheGraphAndTheToolkitNoLongerDoes) {
  MakeScene(MenuYaml(
      "Menu",
      {{"Play", {0, 100}}, {"Settings", {0, 0}}, {"Quit", {0, -100}}, {"Credits", {300, -100}}}));
  EXPECT_EQ(SelectedName(), "Play");
  // The toolkit's own navigation is off; if it also answered the keys, one press could move the
  // selection twice.
  EXPECT_EQ(At("Menu/Play")->GetComponent<Selectable>()->Navigation(), NavigationMode::None);
  Step(Key::DownArrow);
  EXPECT_EQ(SelectedName(), "Settings");
  Step(Key::S);
  EXPECT_EQ(SelectedName(), "Quit");
  // Credits is level with Quit and 300 to its right, so the pad can go there and back in a row.
  Step(GamepadButton::DpadRight);
  EXPECT_EQ(SelectedName(), "Credits");
  Step(GamepadButton::DpadLeft);
  EXPECT_EQ(SelectedName(), "Quit");
  Step(Key::DownArrow);
  EXPECT_EQ(SelectedName(), "Quit") << "nothing below the last";
  // Settings lies between Quit and Play, so a press that counted twice would end on Play.
  Step(Key::UpArrow);
  EXPECT_EQ(SelectedName(), "Settings") << "one step for one press";
}

TEST_F(MenuNavigationTest, AStepWithNothingSelectedRestoresTheLastElementAndMovesOnFromIt) {
  MakeScene(MenuYaml("Menu", {{"Play", {0, 100}}, {"Settings", {0, 0}}, {"Quit", {0, -100}}}));
  Step(Key::DownArrow);
  ASSERT_EQ(SelectedName(), "Settings");
  // Clears the event system's selection alone; the hub still remembers Settings. Ending on
  // Settings would mean that the step was spent on restoring it.
  World::Get<EventSystem>().SetSelected({});
  Step(Key::DownArrow);
  EXPECT_EQ(SelectedName(), "Quit") << "restored and moved on in the same step";
}

TEST_F(MenuNavigationTest, AStepWithNothingToRestoreLetsTheMenuSelectItsFirstElementOnly) {
  MakeScene(MenuYaml("Menu", {{"Play", {0, 100}}, {"Settings", {0, 0}}, {"Quit", {0, -100}}}));
  ASSERT_EQ(SelectedName(), "Play");
  // Play is the element that the hub remembers, and hiding it leaves nothing to restore. The menu
  // then falls back on Settings, and reaching Quit would show that the step had been taken as
  // well.
  At("Menu/Play")->SetActive(false);
  World::Get<EventSystem>().SetSelected({});
  Step(Key::DownArrow);
  EXPECT_EQ(SelectedName(), "Settings") << "the first shown element, and no step on from it";
}

// Exactly 0.5 does not count as a push, so {0.6, -0.5} is Right although vertical goes first. With
// {0.7, 0.7} both axes pass and vertical wins. The function is static and needs no scene.
TEST_F(MenuNavigationTest, TheInputDirectionPrefersVerticalAndNeedsMoreThanHalfAPush) {
  const std::vector<std::pair<Vec2, Direction>> cases{
      {{0.7f, 0.7f}, Direction::Up},    {{0.5f, 0}, Direction::None},
      {{0.3f, -0.4f}, Direction::None}, {{0, -0.51f}, Direction::Down},
      {{-0.6f, 0.2f}, Direction::Left}, {{0.6f, -0.5f}, Direction::Right},
      {{0, 0}, Direction::None},
  };
  for (const auto& [navigate, expected] : cases) {
    EXPECT_EQ(MenuUIMaster::DirectionOf(navigate), expected) << navigate.x << ", " << navigate.y;
  }
}

TEST_F(MenuNavigationTest, OfTwoSelectionsInOneFrameOnlyTheLastHappens) {
  MakeScene(MenuYaml("Menu", {{"Play", {0, 100}}, {"Settings", {0, 0}}, {"Quit", {0, -100}}}));
  MenuUIMaster& hub = *MenuUIMaster::Instance;
  // The second request replaces the first before either has landed, so Settings must never become
  // the hub's last element.
  hub.SetSelectedButton(At("Menu/Settings"));
  hub.SetSelectedButton(At("Menu/Quit"));
  EXPECT_EQ(SelectedName(), "Play") << "a frame late";
  RunFrames(2);
  EXPECT_EQ(SelectedName(), "Quit");
  EXPECT_EQ(hub.LastSelected(), At("Menu/Quit"));
}

// A UIManager with no panel open is what marks play here; the other tests have none in their
// scene, and there the menu selects its first element. A selection made from outside stays where
// it is when a key is pressed.
TEST_F(MenuNavigationTest, DuringPlayWithNoPanelOpenTheHubSelectsNothing) {
  MakeScene(MenuYaml("Menu", {{"Play", {0, 100}}, {"Settings", {0, 0}}}),
            "GameInput: , UIManager: ");
  EXPECT_EQ(SelectedName(), "nothing");
  MenuUIMaster::Instance->SetSelectedButton(At("Menu/Settings"));
  RunFrames(2);
  EXPECT_EQ(SelectedName(), "nothing");
  World::Get<EventSystem>().SetSelected(At("Menu/Play"));
  Step(Key::DownArrow);
  EXPECT_EQ(SelectedName(), "Play") << "the keys walk the hero";
}

// Main, Slots and Confirm are opened in turn, and closing Confirm has to pass over the hidden
// Slots to reach Main.
TEST_F(MenuNavigationTest, ClosingAMenuGoesBackToTheLastShownOfTheTwoBeforeIt) {
  MakeScene(
      MenuYaml("Main", {{"Play", {0, 100}}, {"Options", {0, 0}}}) +
          MenuYaml("Slots", {{"Slot1", {0, 100}}, {"Slot2", {0, 0}}}, "_isStartMenu: false") +
          MenuYaml("Confirm", {{"Yes", {-100, 0}}, {"No", {100, 0}}}, "_onBackOpenPrevious: true"),
      std::vector<std::string>{"Slots", "Confirm"});
  ASSERT_EQ(MenuUIMaster::Instance->CurrentMenu(), Menu("Main"));
  // Moves Main off its first element, so that a return to Options can be told from a fresh start
  // on Play.
  Step(Key::DownArrow);
  At("Slots")->SetActive(true);
  RunFrames(3);
  EXPECT_EQ(MenuUIMaster::Instance->CurrentMenu(), Menu("Slots"));
  EXPECT_EQ(SelectedName(), "Slot1");
  Step(Key::DownArrow);
  At("Confirm")->SetActive(true);
  RunFrames(3);
  EXPECT_EQ(MenuUIMaster::Instance->CurrentMenu(), Menu("Confirm"));
  EXPECT_EQ(MenuUIMaster::Instance->PreviousMenu(), Menu("Slots"));

  // Slots goes first, so that it is already hidden when Confirm looks for a menu to go back to.
  // The menu just closed then becomes the previous one.
  At("Slots")->SetActive(false);
  At("Confirm")->SetActive(false);
  RunFrames(2);
  EXPECT_EQ(MenuUIMaster::Instance->CurrentMenu(), Menu("Main"));
  EXPECT_EQ(SelectedName(), "Options") << "where the player left it";
  EXPECT_EQ(MenuUIMaster::Instance->PreviousMenu(), Menu("Confirm"));
}

// The reference to the second object turns false once it is destroyed, and the instance must still
// be the first hub.
TEST_F(MenuNavigationTest, ASecondHubDestroysItsOwnObject) {
  MakeScene(MenuYaml("Menu", {{"Play", {0, 0}}}));
  const Ref<MenuUIMaster> first = MenuUIMaster::Instance;
  const Ref<SceneObject> second = Make("components: {MenuUIMaster: }");
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(MenuUIMaster::Instance, first);
}

// Three scenes in a row: one with no hub, one whose hub is destroyed while the menus live on, and
// one torn down with its menu open. In the last two the point is that hiding gets through without
// a hub or a living scene.
TEST_F(MenuNavigationTest, WithoutAHubMenusStillShowAndHide) {
  const std::string menus =
      MenuYaml("Back", {{"Play", {0, 0}}}) +
      MenuYaml("Menu", {{"Slot", {0, 0}}}, "_isStartMenu: true, _onBackUI: ../Back");
  MakeScene(menus, "GameInput: ", false);
  At("Menu")->SetActive(false);  // Its first hiding does nothing.
  At("Menu")->SetActive(true);
  // Back is hidden by hand so that closing Menu has something to show again.
  At("Back")->SetActive(false);
  At("Menu")->SetActive(false);
  RunFrames(3);
  EXPECT_TRUE(At("Back")->IsActiveSelf()) << "the menu behind shows again";
  Destroy(scene);
  RunFrames();

  // The hub goes first, as it may when its scene is torn down before the menus' scene.
  MakeScene(MenuYaml("Main", {{"Play", {0, 0}}}) +
            MenuYaml("Menu", {{"Slot", {0, 0}}}, "_onBackOpenPrevious: true"));
  // Uses up the first hiding, so that the one after the hub is gone is a hiding that tries to go
  // back.
  At("Menu")->SetActive(false);
  At("Menu")->SetActive(true);
  Destroy(scene->Find("Hub"));
  RunFrames();
  At("Menu")->SetActive(false);
  At("Menu")->SetActive(true);
  RunFrames(3);
  EXPECT_FALSE(MenuUIMaster::Instance);
  Destroy(scene);
  RunFrames();

  // A menu hidden as its scene goes away shows nothing again.
  MakeScene(menus);
  // Here too the first hiding is spent early, which leaves the one caused by the teardown to
  // count.
  At("Menu")->SetActive(false);
  At("Menu")->SetActive(true);
  Destroy(scene);
  RunFrames();
  EXPECT_FALSE(scene);
}

TEST_F(MenuNavigationTest, ADestroyedBackMenuCountsAsNotSet) {
  MakeScene(
      MenuYaml("Main", {{"Play", {0, 100}}, {"Options", {0, 0}}}) +
      MenuYaml("Slots", {{"Slot1", {0, 0}}}, "_onBackUI: ../Gone, _onBackOpenPrevious: true") +
      "      Gone: {components: {MenuUINavigation: }}\n");
  // Slots names Gone as the menu behind it, and destroying Gone leaves that reference dead.
  // Closing Slots must then treat it as unset and use the previous menu, Main.
  Destroy(At("Gone"));
  RunFrames();
  At("Slots")->SetActive(false);  // The first hiding.
  At("Slots")->SetActive(true);
  RunFrames(3);
  ASSERT_EQ(MenuUIMaster::Instance->CurrentMenu(), Menu("Slots"));
  At("Slots")->SetActive(false);
  RunFrames(3);
  EXPECT_EQ(MenuUIMaster::Instance->CurrentMenu(), Menu("Main")) << "the previous menu instead";
  EXPECT_EQ(SelectedName(), "Play");
}

// The same menu that selects Play elsewhere must here leave the graph empty, the hub without a
// current menu and the selection at nothing.
TEST_F(MenuNavigationTest, OnATouchScreenNothingIsBuiltOrRegistered) {
  MakeScene(MenuYaml("Menu", {{"Play", {0, 100}}, {"Settings", {0, 0}}}),
            "GameInput: , MobileMaster: {isMobile: true}");
  EXPECT_TRUE(Menu("Menu")->Graph().empty());
  EXPECT_FALSE(MenuUIMaster::Instance->CurrentMenu());
  EXPECT_EQ(SelectedName(), "nothing");
}

TEST_F(MenuNavigationTest, ThePointerLeavesTheKeysToGoOnFromWhereTheyWere) {
  // The menu text is patched so that Settings alone reacts to the pointer with a hover effect,
  // while the other two stay plain buttons.
  std::string menu =
      MenuYaml("Menu", {{"Play", {0, 100}}, {"Settings", {0, 0}}, {"Quit", {0, -100}}});
  const std::string swells =
      "Image: , Button: , FeedbackPlayer: {steps: [{kind: Scale, to: 1.1, seconds: 0.1}]}, "
      "PlayFeedbacksOnHover: {OnHoverFeedback: .}";
  // The colon in "Settings:" skips the name in the list of elements, which comes earlier and has
  // none, and finds the button itself. The "Button: " after it is then the one that belongs to
  // Settings.
  const size_t settings = menu.find("Button: ", menu.find("Settings:"));
  menu.replace(settings, std::string_view("Button: ").size(), swells);
  MakeScene(menu);
  ASSERT_EQ(SelectedName(), "Play");
  hand.MoveTo(At("Menu/Settings"));
  RunFrames(2);
  EXPECT_EQ(SelectedName(), "Settings") << "the pointer selects what it hovers";
  EXPECT_EQ(MenuUIMaster::Instance->LastSelected(), At("Menu/Play")) << "but the hub keeps its own";
  // A corner of the screen with no button under it.
  hand.MoveTo(Vec2(5, 5));
  EXPECT_EQ(SelectedName(), "nothing") << "the pointer left it";
  // Counted from Play, which the hub still remembers, one step down is Settings. Counted from the
  // button that was hovered it would have been Quit.
  Step(Key::DownArrow);
  EXPECT_EQ(SelectedName(), "Settings") << "one step on from where the keys were";
}

}  // namespace
}  // namespace keepward
