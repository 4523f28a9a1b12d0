/*
 * Checks the state of keyboard, mouse, touch and gamepad that the engine shows after raw events. A
 * test sends a batch of events and asks what the frame sees; when a batch holds changes that one
 * frame cannot show together, such as a key going down and up, the rest appears in the next frame,
 * hence the RunFrames() between the checks. The tests need no state of their own, so the fixture
 * is DeviceTest under another name.
 */
#include "engine/devices/Devices.h"
#include "support/DeviceTest.h"

namespace keepward {
namespace {

using DevicesTest = DeviceTest;
using testing::ElementsAre;

TEST_F(DevicesTest, AKeyTappedWithinOneFrameIsSeenDownAndThenUp) {
  // Both events come in one batch, and the release waits a frame. Code that asks once a frame
  // would otherwise miss the tap.
  Send(KeyEvent{Key::J, true}, KeyEvent{Key::J, false});
  EXPECT_TRUE(Hardware().WasKeyPressed(Key::J));
  EXPECT_TRUE(Hardware().IsKeyHeld(Key::J));

  RunFrames();
  EXPECT_FALSE(Hardware().WasKeyPressed(Key::J));
  EXPECT_TRUE(Hardware().WasKeyReleased(Key::J));
  EXPECT_FALSE(Hardware().IsKeyHeld(Key::J));
}

TEST_F(DevicesTest, AClickIsSeenWhereItHappenedThoughTheMouseMovedOn) {
  Send(MouseMoveEvent{{10, 20}}, MouseButtonEvent{MouseButton::Left, true},
       MouseMoveEvent{{500, 20}}, MouseWheelEvent{{0, 1}}, MouseWheelEvent{{0, 2}});
  EXPECT_TRUE(Hardware().Mouse().WasPressedThisFrame(MouseButton::Left));
  EXPECT_EQ(Hardware().PointerPosition(), Vec2(10, 20));

  RunFrames();
  // The move held back by the click arrives now: 500 - 10 = 490. The two wheel steps add up, 1 + 2
  // = 3.
  EXPECT_EQ(Hardware().Mouse().Delta(), Vec2(490, 0));
  EXPECT_EQ(Hardware().WheelScroll(), 3);
  RunFrames();
  EXPECT_EQ(Hardware().Mouse().Delta(), Vec2(0));
  EXPECT_EQ(Hardware().WheelScroll(), 0);
}

TEST_F(DevicesTest, AnyKeyCountsPressesOfEveryDeviceButNoMovement) {
  Send(PadConnectedEvent{});
  const std::pair<DeviceEvent, bool> cases[] = {
      {KeyEvent{Key::F5, true}, true},
      {KeyEvent{Key::F5, false}, false},
      {MouseButtonEvent{MouseButton::Right, true}, true},
      {PadButtonEvent{GamepadButton::North, 1}, true},
      {TouchEvent{TouchPhase::Began, {5, 5}}, true},
      {TouchEvent{TouchPhase::Moved, {50, 5}}, false},
      {MouseMoveEvent{{9, 9}}, false},
      {PadStickEvent{Stick::Left, {1, 0}}, false},
  };
  // Nothing is let go except F5, so the last rows also show that controls still held from earlier
  // ones do not count again.
  for (const auto& [event, counts] : cases) {
    Send(event);
    EXPECT_EQ(Hardware().WasAnyKeyPressed(), counts) << "kind of event " << event.index();
  }
}

TEST_F(DevicesTest, TouchesKeepTheirOrderAndLeadThePointerWithoutClicking) {
  const auto phases = [] {
    std::vector<std::pair<int, TouchPhase>> seen;
    for (const Touch& touch : Hardware().Touches()) seen.emplace_back(touch.id, touch.phase);
    return seen;
  };
  using enum TouchPhase;
  using std::pair;
  EXPECT_FALSE(Hardware().Touchscreen());

  // 70 and 3 are the ids that come with the events, and they may be reused; the engine numbers
  // touches itself, from 1. So the later touch with id 70 becomes 3 and stands behind 2.
  Send(TouchEvent{Began, {10, 10}, 70}, TouchEvent{Began, {90, 90}, 3},
       TouchEvent{Ended, {10, 10}, 70});
  EXPECT_THAT(phases(), ElementsAre(pair(1, Began), pair(2, Began)));
  EXPECT_EQ(Hardware().PointerPosition(), Vec2(90, 90));
  EXPECT_FALSE(Hardware().Mouse().IsPressed(MouseButton::Left));

  RunFrames();
  EXPECT_THAT(phases(), ElementsAre(pair(1, Ended), pair(2, Stationary)));
  EXPECT_TRUE(Hardware().Touchscreen()->IsPressed(controls::kTouchPress));

  Send(TouchEvent{Began, {20, 20}, 70}, TouchEvent{Moved, {95, 90}, 3});
  EXPECT_THAT(phases(), ElementsAre(pair(2, Moved), pair(3, Began)));
  EXPECT_EQ(Hardware().Touches()[0].delta, Vec2(5, 0));
}

TEST_F(DevicesTest, SticksHaveARoundDeadZoneAndTriggersDoNotChatter) {
  Send(PadConnectedEvent{}, PadStickEvent{Stick::Right, {0.1f, 0.1f}});
  const Ref<Device> pad = Hardware().AllOf(DeviceKind::Gamepad).at(0);
  EXPECT_EQ(pad->Value(Stick::Right), Vec2(0));
  // The ratio 0.5 / 0.1 = 5 survives, so the dead zone shortens the vector as a whole and leaves
  // its direction alone.
  Send(PadStickEvent{Stick::Right, {0.1f, 0.5f}});
  EXPECT_FLOAT_EQ(pad->Value(Stick::Right).y / pad->Value(Stick::Right).x, 5);
  Send(PadStickEvent{Stick::Right, {1, 1}});
  EXPECT_FLOAT_EQ(Length(pad->Value(Stick::Right)), 1);

  // Pressing and releasing have different thresholds: 0.45 is not enough to press, but enough to
  // stay pressed after 0.55.
  for (const auto& [value, pressed] :
       {std::pair{0.45f, false}, {0.55f, true}, {0.45f, true}, {0.3f, false}}) {
    Send(PadButtonEvent{GamepadButton::LeftTrigger, value});
    EXPECT_EQ(pad->IsPressed(GamepadButton::LeftTrigger), pressed) << value;
  }
}

TEST_F(DevicesTest, LosingFocusLetsGoOfEverything) {
  Send(KeyEvent{Key::W, true}, MouseMoveEvent{{7, 8}}, MouseButtonEvent{MouseButton::Left, true},
       TouchEvent{TouchPhase::Began, {1, 1}});
  EXPECT_FALSE(Hardware().IsPointerAway());
  Send(FocusLostEvent{});
  EXPECT_TRUE(Hardware().WasKeyReleased(Key::W));
  EXPECT_FALSE(Hardware().Mouse().IsPressed(MouseButton::Left));
  EXPECT_EQ(Hardware().Mouse().Position(), Vec2(7, 8));
  // Canceled and not Ended, so that a lost focus can be told from a finger that was lifted.
  EXPECT_EQ(Hardware().Touches().at(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(Hardware().IsPointerAway());

  Send(MouseMoveEvent{{9, 9}});
  EXPECT_FALSE(Hardware().IsPointerAway());
  Send(PointerLeftEvent{});
  EXPECT_TRUE(Hardware().IsPointerAway());
  EXPECT_EQ(Hardware().PointerPosition(), Vec2(9, 9));
}

TEST_F(DevicesTest, AVirtualMouseCanStandInForTheRealOne) {
  const Ref<Device> mouse = Hardware().AddDevice(DeviceKind::Mouse, "VirtualMouse");
  Hardware().SetEnabled(&Hardware().Mouse(), false);
  Hardware().OnAfterInput.Subscribe(
      &listener, [&] { Hardware().WriteMousePosition(mouse, mouse->Position() + Vec2(100, 0)); });
  Send(MouseMoveEvent{{5, 5}}, MouseButtonEvent{MouseButton::Left, true});
  RunFrames();
  // The listener ran in two frames, one for Send and one for RunFrames(), and moved the mouse by
  // 100 each time. PointerPosition() still follows the disabled real mouse, though its button no
  // longer counts.
  EXPECT_EQ(mouse->Position(), Vec2(200, 0));
  EXPECT_EQ(Hardware().PointerPosition(), Vec2(5, 5));
  EXPECT_FALSE(Hardware().Mouse().IsPressed(MouseButton::Left));

  Hardware().RemoveDevice(mouse);
  EXPECT_FALSE(mouse);
  EXPECT_EQ(Hardware().AllOf(DeviceKind::Mouse).size(), 1u);
}

}  // namespace
}  // namespace keepward
