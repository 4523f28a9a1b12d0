/*
 * Holds and moves fingers on the gallery's joystick, and compares the widget's own axes with the
 * stick value that the input hardware reports. Both must return to zero when the finger lifts or
 * the joystick is hidden.
 */
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/GalleryTest.h"
#include "engine/ui/widgets/OnScreenJoystick.h"

namespace keepward {
namespace {

class OnScreenJoystickTest : public GalleryTest {
 protected:
  static Vec2 DrivenStick() {
    return Hardware().AllOf(DeviceKind::Joystick).at(0)->Value(controls::kJoystickStick);
  }

  Ref<SceneObject> object = At("Joystick");
  Ref<OnScreenJoystick> stick = object->GetComponent<OnScreenJoystick>();
};

TEST_F(OnScreenJoystickTest, ItBelongsToOneFingerWhileOthersWorkTheRest) {
  int presses = 0;
  int clicks = 0;
  stick->OnPressed.Subscribe(&listener, [&] { ++presses; });
  At<Button>("Buttons/Plain")->OnClick.Subscribe(&listener, [&] { ++clicks; });

  hand.Touch(TouchPhase::Began, object, 1);
  EXPECT_TRUE(stick->HasInput());
  EXPECT_NEAR(Length(stick->Axes()), 0, 1e-3f);
  // The finger is 0.15 of the height above the centre and gives 0.5, so 0.3 of it is full throw.
  // The next move goes far past that and is cut to -1.
  hand.Touch(TouchPhase::Moved, {object, {0.5f, 0.65f}}, 1);
  EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-3f);
  hand.Touch(TouchPhase::Moved, {object, {-2, 0.5f}}, 1);

  hand.Tap(object);
  hand.Tap(At("Buttons/Plain"));
  EXPECT_NEAR(stick->Horizontal(), -1, 1e-3f);
  EXPECT_NEAR(DrivenStick().x, -1, 1e-3f);
  EXPECT_LT(At("Joystick/Knob")->Position().x, object->Position().x);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 1);

  hand.Touch(TouchPhase::Ended, {5, 5}, 1);
  EXPECT_FALSE(stick->HasInput());
  EXPECT_EQ(DrivenStick(), Vec2(0));
}

TEST_F(OnScreenJoystickTest, HidingItUnderAFingerLetsGo) {
  hand.Touch(TouchPhase::Began, {object, {0.9f, 0.5f}});
  object->SetActive(false);
  EXPECT_EQ(DrivenStick(), Vec2(0));
  object->SetActive(true);
  // The finger held from before the hiding does not take the joystick again by moving.
  hand.Touch(TouchPhase::Moved, {object, {0.1f, 0.5f}});
  EXPECT_FALSE(stick->HasInput());
  EXPECT_EQ(stick->Axes(), Vec2(0));
}

}  // namespace
}  // namespace keepward
