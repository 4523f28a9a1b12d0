/*
 * Moves the gallery's scroll view by wheel, scrollbar, drag, flick and selection. Position 1 is
 * the top and 0 the bottom. The gallery's time scale is 0, so the coasting checked here has to run
 * without game time.
 */
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/GalleryTest.h"
#include "engine/ui/widgets/ScrollView.h"

namespace keepward {
namespace {

class ScrollViewTest : public GalleryTest {
 protected:
  Ref<SceneObject> Row(int index) { return view->Content()->GetObject()->Child(index); }

  Ref<ScrollView> view = At<ScrollView>("Scrolling/ScrollView");
  Ref<SceneObject> bar = At("Scrolling/ScrollView/Scrollbar");
};

TEST_F(ScrollViewTest, WheelAndScrollbarMoveItAndStopAtTheEnds) {
  hand.MoveTo(Row(1));
  hand.TurnWheel(1);
  EXPECT_EQ(view->VerticalPosition(), 1);
  hand.TurnWheel(-1);
  EXPECT_THAT(view->VerticalPosition(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
  hand.TurnWheel(-50);
  EXPECT_EQ(view->VerticalPosition(), 0);

  hand.Drag(bar->Find("Handle"), bar);
  EXPECT_NEAR(view->VerticalPosition(), 0.5f, 0.01f);
  // A click at 0.98 of the bar gives exactly 1, as the handle cannot go past the end.
  hand.Click({bar, {0.5f, 0.98f}});
  EXPECT_EQ(view->VerticalPosition(), 1);
}

TEST_F(ScrollViewTest, ADragTakesThePressFromARowButAShakyTapDoesNot) {
  int clicks = 0;
  Row(2)->GetComponent<Button>()->OnClick.Subscribe(&listener, [&] { ++clicks; });
  const Vec2 start = Hand::Spot(Row(2)).point;
  // Four pixels still count as a click on the row, while sixty scroll the content by that much and
  // leave the count at 1.
  hand.Drag(start, start + Vec2(0, 4));
  EXPECT_EQ(clicks, 1);
  hand.Drag(start, start + Vec2(0, 60));
  RunSeconds(1);
  EXPECT_NEAR(Hand::Spot(Row(2)).point.y, start.y + 60, 0.5f);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AFlickCoastsOn) {
  const Vec2 start = Hand::Spot(Row(2)).point;
  hand.Touch(TouchPhase::Began, start);
  hand.Touch(TouchPhase::Moved, start + Vec2(0, 15));
  // The finger travels only 30 pixels, so a row that ends more than 60 away was carried on after
  // the release.
  hand.Touch(TouchPhase::Ended, start + Vec2(0, 30));
  RunSeconds(1);
  EXPECT_GT(Hand::Spot(Row(2)).point.y, start.y + 60);
}

TEST_F(ScrollViewTest, ItFollowsTheSelectionAndContentThatShrinks) {
  Row(0)->GetComponent<Button>()->Select();
  for (int i = 0; i < 5; ++i) hand.Press(Key::DownArrow);
  EXPECT_EQ(Selected(), Row(5));
  EXPECT_LT(view->VerticalPosition(), 0.05f);

  // What is left fits the view, so the old offset must go back to 0 and the bar hide.
  for (int i = 2; i < 6; ++i) Row(i)->SetActive(false);
  RunFrames();
  EXPECT_EQ(view->Content()->AnchoredPosition().y, 0);
  EXPECT_FALSE(bar->IsActiveSelf());
}

}  // namespace
}  // namespace keepward
