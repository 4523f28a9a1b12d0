/*
 * Works the gallery's dropdown with mouse, touch, gamepad and keyboard, then checks the open list,
 * the selection and the caption. Each value the dropdown reports is gathered in one vector from
 * the start of a test, so the final comparison also proves which steps reported nothing. Rows are
 * asked of the dropdown at each use, and so have to be read while the list is open.
 */
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/GalleryTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DropdownTest : public GalleryTest {
 protected:
  // The base constructor has opened the gallery and the members below are set before this body
  // runs, so the dropdown can be subscribed to here.
  DropdownTest() { Record(dropdown->OnValueChanged, changes); }

  Ref<SceneObject> Row(int index) { return dropdown->Rows().at(index)->GetObject(); }
  std::string Caption() { return object->Find("Text")->GetComponent<Text>()->GetText(); }
  // The first hit must lie under the row, so a row that is clipped or covered fails. The height is
  // tested first, so a point off the screen answers false without a look at the hits.
  static bool CanBeClicked(Ref<SceneObject> row) {
    const Vec2 point = Hand::Spot(row).point;
    const auto hits = EventSystem::RayCast(point);
    return point.y > 0 && point.y < Screen::Height() && hits.front()->IsUnder(*row);
  }

  Ref<SceneObject> object = At("Options/Dropdown");
  Ref<Dropdown> dropdown = object->GetComponent<Dropdown>();
  std::vector<int> changes;
};

TEST_F(DropdownTest, ThePointerChoosesARowAndAClickElsewhereOnlyCloses) {
  hand.Click(object);
  EXPECT_EQ(object->Find("Dropdown List")->Child(0)->Child(0)->Child(1), Row(0));
  hand.Click(object->Find("Dropdown List/Scrollbar/Handle"));
  ASSERT_TRUE(dropdown->IsExpanded());
  hand.Click(Row(2));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(Caption(), "Español");

  // Row 2 is chosen already, so choosing it again reports nothing and 2 stands only once in the
  // changes.
  hand.Tap(object);
  hand.Tap(Row(2));
  hand.Click(object);
  int clicks = 0;
  At<Button>("Buttons/Plain")->OnClick.Subscribe(&listener, [&] { ++clicks; });
  hand.Click(At("Buttons/Plain"));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(clicks, 0);
  EXPECT_THAT(changes, ElementsAre(2));
}

TEST_F(DropdownTest, AGamepadWalksTheListWithoutLeavingIt) {
  dropdown->SetValue(9);
  dropdown->Select();
  hand.Press(GamepadButton::South);
  EXPECT_EQ(Selected(), Row(9));
  EXPECT_TRUE(CanBeClicked(Row(9))) << "the list opens at the chosen row";
  // The first press goes from row 9 to row 10. The other two and the press to the left leave it
  // there, so South reports 10.
  for (int i = 0; i < 3; ++i) hand.Press(GamepadButton::DpadDown);
  hand.Press(GamepadButton::DpadLeft);
  hand.Press(GamepadButton::South);
  EXPECT_EQ(Selected(), object);

  hand.Press(GamepadButton::South);
  // Up leaves row 10, but East closes the list without choosing, so no third value is reported.
  hand.Press(GamepadButton::DpadUp);
  hand.Press(GamepadButton::East);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(Selected(), object);
  EXPECT_THAT(changes, ElementsAre(9, 10));
}

TEST_F(DropdownTest, AnOpenListHasTheSelectionOrCloses) {
  hand.Click(object);
  hand.Click(object->Find("Dropdown List/Scrollbar/Handle"));
  hand.Press(Key::DownArrow);
  EXPECT_EQ(Selected(), Row(0));
  At<Button>("Buttons/Plain")->Select();
  EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, RefillingNotifiesNobodyEvenFromInsideAChange) {
  // Choosing row 4 leaves two options, so the value falls back to the last, "An", without a second
  // report. Later 99 is cut to that same row, and an empty list does not open.
  dropdown->OnValueChanged.Subscribe(&listener, [&] { dropdown->SetOptions({"Aus", "An"}); });
  hand.Click(object);
  hand.Click(Row(4));
  EXPECT_EQ(Caption(), "An");
  dropdown->SetValue(99);
  dropdown->SetOptions({});
  hand.Click(object);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(Caption(), "");
  EXPECT_THAT(changes, ElementsAre(4));
}

TEST_F(DropdownTest, TheListEscapesAMaskStaysOnScreenAndClosesWithItsPanel) {
  const auto view = At<ScrollView>("Scrolling/ScrollView");
  object->SetParent(view->Content()->GetObject());
  At<UiRect>("Scrolling")->SetAnchoredPosition({620, -280});
  view->SetVerticalPosition(0);
  RunFrames();
  hand.Click(object);
  for (int row = 0; row < 7; ++row) EXPECT_TRUE(CanBeClicked(Row(row))) << row;

  hand.MoveTo({5, 5});
  // A positive turn would raise the position from 0 if it reached the view.
  hand.TurnWheel(1);
  EXPECT_EQ(view->VerticalPosition(), 0) << "what lies behind the list holds still";
  At("Scrolling")->SetActive(false);
  At("Scrolling")->SetActive(true);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_THAT(EventSystem::RayCast({5, 5}), IsEmpty());
}

TEST_F(DropdownTest, TheSceneMayEndWithTheListOpenAndAFingerOnIt) {
  hand.Tap(object);
  hand.Touch(TouchPhase::Began, Row(1));
  // The spot is worked out while the row exists, since the finger lifts after the scene has gone.
  const Hand::Spot finger = Row(1);
  LoadScene("WidgetSample");
  hand.Touch(TouchPhase::Ended, finger);
  EXPECT_FALSE(dropdown);
  EXPECT_FALSE(Selected());
  EXPECT_THAT(changes, IsEmpty());
}

}  // namespace
}  // namespace keepward
