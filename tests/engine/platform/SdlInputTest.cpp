/*
 * Feeds SDL events to SdlInput and checks what reaches the devices and the actions mapped to them.
 * The gamepad test attaches a virtual joystick and lets SDL queue the events itself, while the
 * pointer and key test builds each event by hand. Both run frames afterwards, so the actions have
 * taken in the input before they are examined.
 */
#include <SDL.h>

#include "engine/devices/ActionSet.h"
#include "engine/devices/ActionSheet.h"
#include "engine/platform/Screen.h"
#include "engine/platform/window/SdlInput.h"
#include "support/DeviceTest.h"

namespace keepward {
namespace {

class SdlInputTest : public DeviceTest {
 protected:
  /// Half the screen's pixels each way, as on a high-DPI monitor.
  static constexpr Vec2 kWindowSize{960, 540};

  SdlInputTest() {
    actions.Enable();
    Pump();
  }

  // Empties SDL's queue first and only then runs frames, so everything queued arrives together.
  void Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) input.Handle(event, kWindowSize);
    RunFrames();
  }
  // Bypasses SDL's queue, so the event arrives exactly as it was written.
  void Report(const SDL_Event& event) {
    input.Handle(event, kWindowSize);
    RunFrames();
  }
  MappedAction& Action(std::string_view name) { return *actions.FindAction(name); }

  SdlInput input;
  ActionSet actions{*Content().Find<ActionSheet>("SampleActions")};
};

TEST_F(SdlInputTest, AGamepadDrivesActionsFromBeingPluggedInUntilItIsPulledOut) {
  const size_t others = Hardware().All().size();
  const int index = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  Pump();
  ASSERT_EQ(Hardware().All().size(), others + 1);
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));

  Ref<Device> performer;
  Action("Skill1").OnPerformed.Subscribe(
      &listener, [&](const ActionNotice& notice) { performer = notice.device; });
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
  // SDL's vertical stick axis grows downwards, so its minimum means fully up and Move becomes (0,
  // 1).
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  // A trigger's raw axis rests at its minimum, not at zero, so this is a trigger let go.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
  Pump();
  ASSERT_TRUE(performer);
  EXPECT_EQ(performer->Kind(), DeviceKind::Gamepad);
  EXPECT_EQ(Action("Move").Value(), Vec2(0, 1));
  EXPECT_EQ(Action("CursorPosition").Value(), Vec2(1, 0));
  EXPECT_TRUE(Action("ZoomIn").IsPressed());
  EXPECT_FALSE(Action("ZoomOut").IsPressed());

  SDL_JoystickDetachVirtual(index);
  Pump();
  RunFrames();
  // The handle goes dead with the device, and the stick and button that were still held must not
  // stay stuck in their actions.
  EXPECT_FALSE(performer);
  EXPECT_EQ(Action("Move").Value(), Vec2(0));
  EXPECT_FALSE(Action("Skill1").IsPressed());
}

TEST_F(SdlInputTest, PointersArriveInPixelsWithYUpAndKeysByTheirPlace) {
  Screen::SetSize({1920, 1080});
  Report({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 0}});
  // The window's pixel centre (100.5, 0.5) doubles to (201, 1), and measured from the bottom that
  // is 1080 - 1 = 1079.
  EXPECT_LT(Distance(Hardware().PointerPosition(), {201, 1079}), 0.01f);
  Report({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 77, .x = 0.25f, .y = 0.75f}});
  // Finger positions are fractions of the window: 0.25 * 1920 = 480 and (1 - 0.75) * 1080 = 270.
  EXPECT_EQ(Hardware().Touches().at(0).position, Vec2(480, 270));

  Report({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_AUDIOMUTE}}});
  EXPECT_FALSE(Hardware().WasAnyKeyPressed());
  // The key in W's place types z on this layout, yet it still moves up, because the scancode
  // decides.
  Report({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W, .sym = SDLK_z}}});
  EXPECT_EQ(Action("Move").Value(), Vec2(0, 1));
  // No key release is sent here, so losing the focus must itself let go of W.
  Report({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_EQ(Action("Move").Value(), Vec2(0));

  // Even next to the window's edge the pointer counts as present until the leave event comes.
  Report({.motion = {.type = SDL_MOUSEMOTION, .x = 959, .y = 200}});
  EXPECT_FALSE(Hardware().IsPointerAway());
  Report({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_LEAVE}});
  EXPECT_TRUE(Hardware().IsPointerAway());
}

}  // namespace
}  // namespace keepward
