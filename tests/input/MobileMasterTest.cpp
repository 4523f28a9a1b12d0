// The gestures of a touch screen: taps, drags and pinches, and what an open tooltip and an
// on-screen stick take from them; and the tooltips that a lifted finger closes in the main menu.

#include "engine/platform/Screen.h"
#include "input/MobileMaster.h"
#include "menus/MainMenuMobileMaster.h"
#include "menus/SmartUIButton.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "support/InterfaceTest.h"

namespace keepward {
namespace {

// Both points are well away from the trigger and the stick, which lie 300 to either side of the
// middle, so a touch here lands on no part of the interface.
constexpr Vec2 kField{200, 200};
constexpr Vec2 kElsewhere{1600, 200};

class MobileMasterTest : public InterfaceTest {
 protected:
  MobileMasterTest() {
    Screen::SetSize({1920, 1080});
    Time::SetScale(0);  // Touches go by the real clock.
  }

  /// A screen with a tooltip's trigger on the left of the middle and a stick on the right.
  void OpenScreen(bool touch, std::string_view layer = "MobileMaster") {
    // Doubled braces come out of the format as single ones, and the two bare pairs take the layer
    // and its flag. The tooltips support touch whatever the flag says, so they can be opened even
    // when the layer ignores fingers.
    Open(fmt::format(R"(
      children:
        Tooltips: {{extends: ui/Tooltips, components: {{TooltipService: {{touchSupport: true}}}}}}
        Touch: {{components: {{{}: {{isMobile: {}}}}}}}
        Hud:
          components: {{Canvas: {{}}}}
          children:
            Gold:
              components:
                UiRect: {{position: [-300, 0], size: 100}}
                Image: {{}}
                TooltipTrigger: {{tooltipStyle: TraitsRelicsSkillsDescription, staysOpen: true}}
                SmartUIButton: {{}}
            Stick: {{extends: ui/Joystick, components: {{UiRect: {{position: [300, 0]}}}}}}
    )",
                     layer, touch));
    mobile = MobileMaster::Instance;
  }
  /// Holds a finger on the trigger until its tooltip opens, and lifts it there.
  void OpenTooltip(int finger = 5) {
    // No other touch in these tests is given the number 5, so this finger is not mistaken for one
    // of theirs.
    hand.Touch(TouchPhase::Began, At("Hud/Gold"), finger);
    RunSeconds(0.5f);
    hand.Touch(TouchPhase::Ended, At("Hud/Gold"), finger);
    ASSERT_TRUE(TooltipTrigger::IsTooltipActive());
  }
  // A tap answers for both actions at once, so both are asked.
  bool Tapped() const { return mobile->IsPressingInteract() && mobile->IsPressingMoveToPos(); }

  Ref<MobileMaster> mobile;
};

TEST_F(MobileMasterTest, AFingerThatLiftsWhereItCameDownTapsInThatFrameOnly) {
  OpenScreen(true);
  hand.Touch(TouchPhase::Began, kField);
  EXPECT_FALSE(Tapped());
  // Each step is 4 pixels, though the finger ends 8 from where it began. The limit of 5 applies to
  // a single step and not to the sum, so this is still a tap.
  hand.Touch(TouchPhase::Moved, kField + Vec2(4, 0));
  hand.Touch(TouchPhase::Moved, kField + Vec2(8, 0));
  EXPECT_EQ(mobile->MovingCameraDirection(), Vec2(0)) << "no step was over 5 pixels";
  hand.Touch(TouchPhase::Ended, kField + Vec2(8, 0));
  EXPECT_TRUE(Tapped());
  RunFrames();
  EXPECT_FALSE(Tapped());
}

TEST_F(MobileMasterTest, AFingerThatSlidesDragsTheCameraUntilItLiftsAndNeverTaps) {
  OpenScreen(true);
  hand.Touch(TouchPhase::Began, kField);
  hand.Touch(TouchPhase::Moved, kField + Vec2(20, -10));
  EXPECT_EQ(mobile->MovingCameraDirection(), Vec2(20, -10));
  // No touch event arrives in these frames, and the direction stays until the finger moves again
  // or lifts.
  RunFrames(3);
  EXPECT_EQ(mobile->MovingCameraDirection(), Vec2(20, -10)) << "the last step, while it lasts";
  hand.Touch(TouchPhase::Ended, kField + Vec2(20, -10));
  EXPECT_FALSE(Tapped());
  EXPECT_EQ(mobile->MovingCameraDirection(), Vec2(0));
}

TEST_F(MobileMasterTest, TwoFingersZoomByTheChangeOfTheirDistanceFromTheSecondFrameOn) {
  OpenScreen(true);
  hand.Touch(TouchPhase::Began, kField, 0);
  hand.Touch(TouchPhase::Began, kField + Vec2(200, 0), 1);
  // There is no earlier distance to compare with yet, so the first frame with two fingers can only
  // record the 200 pixels between them.
  EXPECT_FALSE(mobile->IsZoomingIn() || mobile->IsZoomingOut()) << "the first pinch frame";
  struct Step {
    float apart;
    bool in, out;
  };
  // From 200 to 300 the fingers part, which zooms out. From 300 to 250 they close, which zooms in.
  // At 250 again nothing changes, and neither answer holds.
  for (const Step step :
       {Step{300, false, true}, Step{250, true, false}, Step{250, false, false}}) {
    hand.Touch(TouchPhase::Moved, kField + Vec2(step.apart, 0), 1);
    EXPECT_EQ(mobile->IsZoomingIn(), step.in) << step.apart;
    EXPECT_EQ(mobile->IsZoomingOut(), step.out) << step.apart;
  }
}

TEST_F(MobileMasterTest, NoTapComesFromTheInterfaceNorBesideAHeldStick) {
  OpenScreen(true);
  hand.Tap(At("Hud/Gold"));
  EXPECT_FALSE(Tapped()) << "lifted on the interface";

  // Finger 1 stays down on the stick while another taps the field. The same tap counts as soon as
  // the stick is released.
  hand.Touch(TouchPhase::Began, At("Hud/Stick"), 1);
  EXPECT_TRUE(mobile->IsTouchOnJoystick());
  hand.Tap(kField);
  EXPECT_FALSE(Tapped()) << "a finger rests on the stick";
  hand.Touch(TouchPhase::Ended, At("Hud/Stick"), 1);
  EXPECT_FALSE(mobile->IsTouchOnJoystick());
  hand.Tap(kField);
  EXPECT_TRUE(Tapped());
}

TEST_F(MobileMasterTest, AFingerLiftedBesideAnOpenTooltipClosesItAndDoesNothingElse) {
  OpenScreen(true);
  bool clicked = false;
  At<SmartUIButton>("Hud/Gold")->OnClick.Subscribe(&listener, [&] { clicked = true; });
  OpenTooltip();
  EXPECT_FALSE(clicked) << "the finger was held to read the tooltip";
  // The tap lands on the trigger itself, so the button gets its click and the tooltip stays open.
  // Only a lift beside it closes it.
  hand.Tap(At("Hud/Gold"));
  EXPECT_TRUE(clicked) << "a plain tap clicks";
  EXPECT_TRUE(TooltipTrigger::IsTooltipActive()) << "lifted on its trigger";

  hand.Tap(kField);
  EXPECT_FALSE(TooltipTrigger::IsTooltipActive());
  EXPECT_FALSE(Tapped()) << "that tap only closed the tooltip";
  // The tooltip is gone by now, so the same tap at the same point reaches the game.
  hand.Tap(kField);
  EXPECT_TRUE(Tapped());
}

TEST_F(MobileMasterTest, WithoutTheFlagNothingAnswers) {
  OpenScreen(false);
  hand.Tap(kField);
  EXPECT_FALSE(mobile->IsPressingInteract());
  // With the flag set, these gestures would answer: the fingers part from 200 to 400 pixels, and
  // then the one that is left slides by 50.
  hand.Touch(TouchPhase::Began, kField, 0);
  hand.Touch(TouchPhase::Began, kField + Vec2(200, 0), 1);
  hand.Touch(TouchPhase::Moved, kField + Vec2(400, 0), 1);
  EXPECT_FALSE(mobile->IsZoomingOut());
  hand.Touch(TouchPhase::Ended, kField + Vec2(400, 0), 1);
  hand.Touch(TouchPhase::Moved, kField + Vec2(50, 0), 0);
  EXPECT_EQ(mobile->MovingCameraDirection(), Vec2(0));
}

TEST_F(MobileMasterTest, EitherLayerShowsWhatOnlyFingersNeedAndHidesWhatTheyCannotUse) {
  struct Case {
    std::string_view layer;
    bool touch;
  };
  // Close begins hidden and Keys begins shown. With touch both must change, which means that the
  // layer has to find an object that is not active. Without touch both stay as they were made.
  for (const Case& each : {Case{"MobileMaster", true}, Case{"MainMenuMobileMaster", true},
                           Case{"MobileMaster", false}, Case{"MainMenuMobileMaster", false}}) {
    Open(fmt::format(R"(
      children:
        Touch: {{components: {{{}: {{isMobile: {}}}}}}}
        Close: {{active: false, components: {{TouchOnly: }}}}
        Keys: {{components: {{NotOnTouch: }}}}
    )",
                     each.layer, each.touch));
    RunFrames();
    EXPECT_EQ(At("Close")->IsActiveSelf(), each.touch) << each.layer;
    EXPECT_EQ(At("Keys")->IsActiveSelf(), !each.touch) << each.layer;
    Destroy(screen);
    RunFrames();
  }
}

// The main menu's touch.

TEST_F(MobileMasterTest, InTheMainMenuALiftedFingerClosesTheTooltipUnlessItLiftsOnItsTrigger) {
  struct Case {
    bool touch;
    Vec2 lifted;
    bool staysOpen;
  };
  // The same lift beside the trigger closes the tooltip with the flag and leaves it open without
  // it.
  for (const Case& each : {Case{true, kElsewhere, false}, Case{false, kElsewhere, true}}) {
    OpenScreen(each.touch, "MainMenuMobileMaster");
    OpenTooltip();
    hand.Tap(each.lifted);
    EXPECT_EQ(TooltipTrigger::IsTooltipActive(), each.staysOpen) << each.touch;
    // The second case leaves its tooltip open, so it is hidden by hand before the next screen is
    // made.
    TooltipTrigger::HideAllTooltips();
    Destroy(screen);
    RunFrames();
  }
  OpenScreen(true, "MainMenuMobileMaster");
  OpenTooltip();
  hand.Tap(At("Hud/Gold"));
  EXPECT_TRUE(TooltipTrigger::IsTooltipActive());
  // Two fingers lift together, the first on the trigger: nothing closes in that frame.
  hand.Touch(TouchPhase::Began, At("Hud/Gold"), 1);
  // The lifts go out in one Send, so that they fall in the same frame. The one on the trigger is
  // enough to keep the tooltip, although the other is far from it.
  hand.Touch(TouchPhase::Began, kElsewhere, 2);
  Send(TouchEvent{TouchPhase::Ended, Hand::Spot(At("Hud/Gold")).point, 1},
       TouchEvent{TouchPhase::Ended, kElsewhere, 2});
  EXPECT_TRUE(TooltipTrigger::IsTooltipActive());
}

}  // namespace
}  // namespace keepward
