/*
 * Checks how a chosen difficulty travels from a click to the run's starting choices, the stored
 * preferences and the texts on screen. The first fixture drives the whole panel of five levels
 * together with the summary button in the menu, and the second a single picker that assigns units
 * to one difficulty item. Both read the preferences when their scene is made, so a test stores a
 * value first, or destroys the scene and makes it again, to see it taken up. Between them stands a
 * plain test of the text format for a picker's value.
 */
#include "core/master_data/DataContainer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/AnimatedProgressBar.h"
#include "engine/ui/widgets/Button.h"
#include "menus/difficulty/DifficultySlotUI.h"
#include "menus/difficulty/DifficultyUI.h"
#include "run/StartRunDecisions.h"
#include "support/DeviceTest.h"
#include "support/Hand.h"

namespace keepward {
namespace {

/// The game's difficulty panel with its summary button, and the run's starting choices.
class DifficultyUITest : public DeviceTest {
 protected:
  // Left to the tests rather than the constructor, because the stored level must be in place
  // before the panel starts.
  void MakeMenu() {
    scene = Make(R"(
children:
  Decisions: {components: {DontDestroyOnLoadManager: , StartRunDecisions: }}
  Menu:
    components: {Canvas: }
    children:
      Summary:
        extends: ui/Button
        children:
          Icon: {components: {UiRect: {size: [30, 30]}, Image: {sprite: ui/knob}}}
  Difficulty:
    extends: menus/DifficultyPanel
    components:
      DifficultyUI: {difficultyButtonText: /Menu/Summary, difficultyButtonIcon: /Menu/Summary/Icon}
)");
    RunFrames();
    // The panel hides its own object at the start, so a search among active objects alone would
    // not find it.
    panel = FindOfType<DifficultyUI>(Inactive::Include);
  }

  std::string TextAt(std::string_view path) const {
    return scene->Find(path)->GetComponent<Text>()->GetText();
  }
  Ref<Button> Level(int level) const {
    return scene->Find(fmt::format("Difficulty/Panel/Levels/Level{}", level))
        ->GetComponent<Button>();
  }

  Ref<SceneObject> scene;
  Ref<DifficultyUI> panel;
  Hand hand;
};

// Each level adds 100 % to the strength and 15 % to the bonus, so level 2 shows +200% and +30%.
// Level 0 shows 0% without a sign.
TEST_F(DifficultyUITest, AClickedLevelShowsWhatItMeansAndIsTheRunsAndTheNextSessionsLevel) {
  MakeMenu();
  EXPECT_FALSE(scene->Find("Difficulty")->IsActiveSelf()) << "hidden until asked for";
  EXPECT_EQ(panel->GetMaxDifficulty(), 4);
  struct Case {
    int level;
    const char* curses;
    const char* rating;
    const char* bonus;
    const char* name;
  };
  // The button of the selected level cannot be pressed, so the order 2, 4, 0 makes every click
  // choose a level other than the current one.
  for (const Case& c :
       {Case{2, "2", "+200%", "+30%", "Grim"}, Case{4, "4", "+400%", "+60%", "Merciless"},
        Case{0, "0", "0%", "0%", "Calm"}}) {
    SCOPED_TRACE(c.level);
    panel->ShowUI();
    RunFrames();
    hand.Click(Level(c.level)->GetObject());
    // Gives the animated bar time to arrive at its new fill, which is the level's share of the
    // highest: 0.5 for level 2.
    RunFrames(60);
    EXPECT_EQ(TextAt("Difficulty/Panel/Rows/Curses/Value"), c.curses);
    EXPECT_EQ(TextAt("Difficulty/Panel/Rows/Strength/Value"), c.rating);
    EXPECT_EQ(TextAt("Difficulty/Panel/Rows/Bonus/Value"), c.bonus);
    EXPECT_FLOAT_EQ(
        scene->Find("Difficulty/Panel/Bar")->GetComponent<AnimatedProgressBar>()->Fill(),
        static_cast<float>(c.level) / 4);
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(Level(k)->IsInteractable(), k != c.level) << k;
    EXPECT_EQ(StartRunDecisions::Instance->_totalDifficulty, c.level);
    // The default of -1 keeps a level that was never stored apart from a stored level 0.
    EXPECT_EQ(PreferenceStore::Get<int>("Difficulty", -1), c.level);
    EXPECT_EQ(TextAt("Menu/Summary/Text"), c.name);
    EXPECT_EQ(scene->Find("Menu/Summary/Icon")->GetComponent<Image>()->GetColor(),
              scene->Find(fmt::format("Difficulty/Panel/Levels/Level{}/Icon", c.level))
                  ->GetComponent<Image>()
                  ->GetColor());
  }
}

TEST_F(DifficultyUITest, TheStoredLevelIsTakenAtStartWithoutShowingThePanel) {
  // The levels run from 0 to 4, so a stored 9 becomes 4 and a stored -2 becomes 0.
  for (const auto& [stored, expected] : {std::pair{3, 3}, {9, 4}, {-2, 0}}) {
    SCOPED_TRACE(stored);
    PreferenceStore::Set("Difficulty", stored);
    MakeMenu();
    EXPECT_FALSE(scene->Find("Difficulty")->IsActiveSelf());
    EXPECT_EQ(panel->GetSelectedDifficulty(), expected) << "a level beyond the buttons is clamped";
    EXPECT_EQ(StartRunDecisions::Instance->_totalDifficulty, expected);
    EXPECT_FALSE(Level(expected)->IsInteractable());
    // The old scene must be gone before the next pass, or FindOfType might return its panel and
    // the old choices would still be there. The frame after it lets the destruction take effect.
    Destroy(scene);
    RunFrames();
  }
}

// The value per unit decides the form: 2 and -1 give whole numbers, the fractions give
// percentages, and 0 gives 0% without a sign. Both 12.5 and 37.5 lie exactly halfway and go to the
// even neighbour, 12 and 38, so rounding halves upwards would fail the first of them.
TEST(DifficultySlotFormat, TheValueIsAWholeNumberOrARoundedPercentageWithItsSign) {
  struct Case {
    float perUnit;
    int units;
    const char* text;
  };
  for (const Case& c :
       {Case{0.1f, 3, "+30%"}, Case{-0.05f, 1, "-5%"}, Case{2, 2, "+4"}, Case{0.125f, 1, "+12%"},
        Case{0.375f, 1, "+38%"}, Case{0, 3, "0%"}, Case{-1, 3, "-3"}}) {
    EXPECT_EQ(DifficultySlotUI::FormatValue(c.perUnit, c.units), c.text)
        << c.perUnit << " x " << c.units;
  }
}

/// A picker for enemy hit points, whose row allows 3 units of 15 %.
class DifficultySlotUITest : public DeviceTest {
 protected:
  // Called twice in one test, the second time to see whether a new picker takes its units from the
  // preferences. The scene before it must have been destroyed, since the picker is found by its
  // type.
  Ref<DifficultySlotUI> MakePicker() {
    scene = Make(R"(
components: {Canvas: }
children:
  Picker:
    components:
      DifficultySlotUI: {difficultyItem: EnemyHP, itemNameTransform: Name, valueTransform: Value,
                         pointsTransform: Points, plusButton: Plus, minusButton: Minus}
    children:
      Name: {extends: ui/Label}
      Value: {extends: ui/Label}
      Points: {extends: ui/Label}
      Plus: {extends: ui/Button}
      Minus: {extends: ui/Button}
)");
    RunFrames();
    return FindOfType<DifficultySlotUI>();
  }
  std::string TextOf(const char* name) const {
    return scene->Find(fmt::format("Picker/{}", name))->GetComponent<Text>()->GetText();
  }
  bool Pressable(const char* name) const {
    return scene->Find(fmt::format("Picker/{}", name))->GetComponent<Button>()->IsInteractable();
  }

  Ref<SceneObject> scene;
};

TEST_F(DifficultySlotUITest, UnitsStayWithinTheRowsRangeAndAreRemembered) {
  auto picker = MakePicker();
  int changes = 0;
  picker->onUnitsAssignedChanged.Subscribe(&listener, [&] { ++changes; });
  EXPECT_EQ(TextOf("Name"), "Stout Foes");
  // The label shows the price of one unit even while none is assigned; GetItemDifficultyPoints
  // gives the total, 3 for three units.
  EXPECT_EQ(TextOf("Points"), "1");
  EXPECT_FALSE(Pressable("Minus"));
  EXPECT_TRUE(Pressable("Plus"));
  // The fourth call meets the limit of 3 and leaves the units as they are. It still counts below,
  // where four calls make four changes, so a listener cannot take the event as proof that the
  // number moved.
  for (int i = 0; i < 4; ++i) picker->TryToModifyUnitsAssigned(+1);
  EXPECT_EQ(picker->GetUnitsAssigned(), 3) << "no more than the row's most";
  // Three units of the row's value, whatever the table makes it.
  const DifficultyItemsDB* row = LastRow(DataContainer::Get().difficultyItemsData,
                                         &DifficultyItemsDB::ItemId, DifficultyItem::EnemyHP);
  ASSERT_TRUE(row);
  EXPECT_EQ(TextOf("Value"), fmt::format("+{}%", std::lround(3 * 100 * row->ValuePerUnit)));
  EXPECT_EQ(scene->Find("Picker/Value")->GetComponent<Text>()->GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_FALSE(Pressable("Plus"));
  EXPECT_TRUE(Pressable("Minus"));
  EXPECT_EQ(picker->GetItemDifficultyPoints(), 3);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(PreferenceStore::Get<int>("Difficulty.EnemyHP"), 3);

  Destroy(scene);
  RunFrames();
  picker = MakePicker();
  EXPECT_EQ(picker->GetUnitsAssigned(), 3) << "taken again from the preferences";
  // Two calls more than there are units, to show that the count stops at 0 instead of turning
  // negative.
  for (int i = 0; i < 5; ++i) picker->TryToModifyUnitsAssigned(-1);
  EXPECT_EQ(picker->GetUnitsAssigned(), 0);
  EXPECT_EQ(TextOf("Value"), "+0%") << "the sign is the value per unit's";
  // The value is red while units are assigned and goes back to white at 0.
  EXPECT_EQ(scene->Find("Picker/Value")->GetComponent<Text>()->GetColor(), (Color{1, 1, 1, 1}));
  EXPECT_FALSE(Pressable("Minus"));
}

}  // namespace
}  // namespace keepward
