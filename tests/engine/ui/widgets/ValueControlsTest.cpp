/*
 * Checks when the toggle, the slider and the progress bar report a change, by recording the
 * reported values and comparing the whole list at the end. The gallery is paused, so the bar there
 * has to move on real time, while a bar set to game time must stand still.
 */
#include "engine/ui/widgets/AnimatedProgressBar.h"
#include "engine/ui/widgets/GalleryTest.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ToggleTest = GalleryTest;
using SliderTest = GalleryTest;
using AnimatedProgressBarTest = GalleryTest;

TEST_F(ToggleTest, NotifiesOfEveryChangeAndOfNothingElse) {
  const auto toggle = At<Toggle>("Options/Toggle");
  std::vector<bool> changes;
  Record(toggle->OnValueChanged, changes);
  // The toggle is on already, so this reports nothing and the first value recorded is the false of
  // the click.
  toggle->SetOn(true);
  hand.Click(At("Options/Toggle/Text"));
  EXPECT_FALSE(At("Options/Toggle/Box/Check")->IsActiveSelf());
  hand.Press(Key::Enter);
  EXPECT_TRUE(At("Options/Toggle/Box/Check")->IsActiveSelf());
  toggle->SetInteractable(false);
  hand.Click(toggle->GetObject());
  toggle->SetOn(false);
  EXPECT_THAT(changes, ElementsAre(false, true, false));
}

TEST_F(SliderTest, FollowsThePointerWithoutJumpingUnderIt) {
  const auto slider = At<Slider>("Options/Slider");
  const auto track = At("Options/Slider/Track");
  const auto handle = track->Find("Handle");
  std::vector<float> changes;
  Record(slider->OnValueChanged, changes);
  slider->SetValue(0.6f);
  // The handle is pressed off its centre, which must not pull the value to the pointer.
  hand.Click({handle, {0.8f, 0.5f}});
  EXPECT_THAT(changes, IsEmpty());

  hand.Click({track, {0.25f, 0.5f}});
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-3f);
  EXPECT_NEAR(handle->Position().x, Hand::Spot(track, {0.25f, 0.5f}).point.x, 0.1f);
  // The pointer ends beyond the track, so the value is cut to 1, and 1 is reported once however
  // the drag gets there.
  hand.Drag(handle, {1279, 10});
  EXPECT_EQ(slider->Value(), 1);
  EXPECT_EQ(std::ranges::count(changes, 1.0f), 1);

  slider->SetInteractable(false);
  hand.Drag(handle, track);
  EXPECT_EQ(slider->Value(), 1);
}

TEST_F(SliderTest, KeysStepItToItsVeryEndEvenWithoutNavigation) {
  const auto slider = At<Slider>("Options/Slider");
  slider->SetNavigation(NavigationMode::None);
  slider->Select();
  // Twelve steps of 0.05 come to 0.6. The exact comparison with 0 allows no remainder from
  // repeated float steps.
  for (int i = 0; i < 12; ++i) hand.Press(GamepadButton::DpadLeft);
  EXPECT_EQ(slider->Value(), 0);
  hand.Press(Key::RightArrow);
  EXPECT_FLOAT_EQ(slider->Value(), 0.05f);
}

TEST_F(AnimatedProgressBarTest, MovesWhilePausedAndNotifiesOnlyWhenARiseEnds) {
  const auto bar = At<AnimatedProgressBar>("Buttons/Bar");
  std::vector<float> stops;
  // The listener starts a new rise from inside the report. The move to 7 stops at 1, is recorded,
  // and the bar then runs from 0 to 0.5, so the stops are 1 and 0.5.
  bar->OnIncreaseStopped.Subscribe(&listener, [&] {
    stops.push_back(bar->Fill());
    if (bar->Fill() < 1) return;
    // A level was gained, and the rest of the experience runs in.
    bar->SetFill(0);
    bar->MoveTo(0.5f);
  });
  bar->MoveTo(7);
  RunFrames(2);
  EXPECT_NEAR(bar->Fill(), 0.7f, 1e-3f);
  RunSeconds(1);
  EXPECT_THAT(stops, ElementsAre(1, 0.5f));

  // A fall ends without a report, and SetFill below drops the rise to 0.9 halfway, so the number
  // of stops stays 2.
  bar->MoveTo(0.2f);
  RunSeconds(1);
  EXPECT_EQ(At<Image>("Buttons/Bar/Fill")->FillAmount(), 0.2f);
  bar->MoveTo(0.9f);
  bar->SetFill(0.4f);
  RunSeconds(1);
  EXPECT_EQ(bar->Fill(), 0.4f);
  EXPECT_EQ(stops.size(), 2u);
}

TEST_F(AnimatedProgressBarTest, OneOnGameTimeWaitsOutAPause) {
  const auto bar =
      Make("{extends: ui/ProgressBar, components: {AnimatedProgressBar: {realTime: false}}}",
           screen)
          ->GetComponent<AnimatedProgressBar>();
  bar->MoveTo(1);
  RunSeconds(1);
  EXPECT_EQ(bar->Fill(), 0);
  Time::SetScale(1);
  RunSeconds(1);
  EXPECT_EQ(bar->Fill(), 1);
}

}  // namespace
}  // namespace keepward
