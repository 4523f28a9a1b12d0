/*
 * Checks the cursor that a gamepad's stick moves: where it goes, what it clicks and which device
 * the game listens to. Most tests build the level below, feed it device events, and compare the
 * driver's virtual mouse with the picture on the screen and the pointer of the hero, which must
 * agree. The motion tests skip the frames: they write the stick straight into the hardware and
 * call the driver's UpdateMotion themselves, so that the result of a step can be worked out by
 * hand. Two tests do without that level: one has a small scene in the hardware pointer mode, the
 * other loads the Run scene.
 */
#include "core/scenes/LevelInitializer.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/HardwareCursor.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "input/InputTest.h"
#include "input/cursor/CursorVisibilityMaster.h"
#include "input/gamepad/CustomVirtualMouseInput.h"
#include "input/gamepad/GamepadCursorManager.h"
#include "input/gamepad/VirtualMouseUI.h"
#include "run/PhaseTransitionsManager.h"
#include "support/TestUnit.h"

namespace keepward {
namespace {

/// The game's own hub, in a level with a panel and a button to click.
constexpr std::string_view kLevel = R"(
components: {{UIManager: }}
children:
  Camera: {{tag: MainCamera, components: {{Camera: {{orthographicSize: 5}}}}}}
  Settings: {{components: {{SettingsManager: {{settings: [{{Key: CursorLock, PlayerPrefKey: CursorLock, DefaultValue: 0}}]}}}}}}
  Touch: {{components: {{MobileMaster: {{isMobile: {touch}}}}}}}
  Input: {{extends: input/Hub}}
  Panel: {{components: {{TestPanel: }}}}
  Screen:
    components: {{Canvas: }}
    children:
      Buy: {{extends: ui/Button, components: {{UiRect: {{anchor: BottomLeft, position: [200, 200], size: [200, 80]}}}}}}
  Tracker: {{components: {{GamepadCursorManager: }}}}
)";

class VirtualMouseTest : public DeviceTest {
 protected:
  // The level names TestPanel and the enemy test builds units, so these types must be known before
  // a scene is made from them.
  VirtualMouseTest() {
    Register<TestPanel>();
    RegisterTestUnitTypes(Content().Types());
  }

  // Formatting turns the doubled braces of kLevel into single ones and puts true or false in the
  // place of {touch}. The two frames give the new objects time to start before a test looks at
  // them.
  void MakeLevel(bool touch = false) {
    scene = Make(fmt::format(kLevel, fmt::arg("touch", touch)));
    RunFrames(2);
  }

  // Inactive ones are included because tests also ask for the driver while it is switched off, as
  // on a touch screen or just after the sticks are swapped.
  static Ref<CustomVirtualMouseInput> Driver() {
    return FindOfType<CustomVirtualMouseInput>(Inactive::Include);
  }
  // Looked up anew at each call, since a swap of the sticks replaces the device. The result is
  // null while the driver has none.
  static Ref<Device> Mouse() { return Driver()->VirtualMouse(); }
  static Vec2 Picture() { return VirtualMouseUI::Instance->GetVirtualMousePosition(); }
  // Needs a gamepad to be there, as front() of an empty list is undefined. The tests that use it
  // press a pad button first.
  static Ref<Device> Pad() { return Hardware().AllOf(DeviceKind::Gamepad).front(); }
  /// Pushes the cursor stick at once, without a frame.
  static void Push(Vec2 stick) { Hardware().Write(Pad(), controls::Of(Stick::Right), stick); }
  /// Moves the cursor's mouse there at once, as its driver does.
  static void Steer(Vec2 point) {
    // The delta goes first because it is measured from the old position; after the position is
    // written it would come out as zero.
    Hardware().WriteMouseDelta(Mouse(), point - Mouse()->Position());
    Hardware().WriteMousePosition(Mouse(), point);
  }
  Ref<SceneObject> scene;
  Hand hand;
};

// The length of the push is rescaled from 0.1..1 to 0..1 and raised to the power 1.8, while its
// direction stays. So 0.09 gives nothing, 0.3 gives (0.2 / 0.9)^1.8, about 0.067, and {0.6, 0.8},
// whose length is 1, comes back unchanged.
TEST_F(VirtualMouseTest, TheStickIsCurvedAndMustBePushedPastItsDeadZone) {
  MakeLevel();
  const struct {
    Vec2 stick;
    Vec2 push;
  } cases[] = {
      {{0, 0}, {0, 0}},
      {{0.09f, 0}, {0, 0}},
      {{0, -0.3f}, {0, -std::pow(0.2f / 0.9f, 1.8f)}},
      {{0.6f, 0.8f}, {0.6f, 0.8f}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} {}", each.stick.x, each.stick.y));
    EXPECT_LT(Distance(Driver()->ProcessStickInput(each.stick), each.push), 1e-5f);
  }

  // The press brings in a pad for Push to write to. A push of 0.3 still curves to about 0.067,
  // more than zero, yet twenty steps must leave the mouse exactly where it was.
  hand.Press(GamepadButton::North);
  Push({0.3f, 0});
  const Vec2 before = Mouse()->Position();
  for (int step = 0; step < 20; ++step) Driver()->UpdateMotion();
  EXPECT_EQ(Mouse()->Position(), before) << "a push this small is no push";
}

TEST_F(VirtualMouseTest, AHeldStickSettlesAtAFixedSpeedAndATurnSwingsRound) {
  MakeLevel();
  CustomVirtualMouseInput& driver = *Driver();
  hand.Press(GamepadButton::North);
  Push({1, 0});
  // Enough steps for the speed to stop changing. It settles at 540, which is nine tenths of the
  // 600 that the next check finds in the movement itself.
  for (int step = 0; step < 200; ++step) driver.UpdateMotion();
  EXPECT_NEAR(driver.virtualMouseVelocity.x, 540, 0.01f);
  const Vec2 before = Mouse()->Position();
  driver.UpdateMotion();
  EXPECT_NEAR(Mouse()->Position().x - before.x, 600 * 1.3f * Time::kFixedStep, 0.01f)
      << "600 units a second, and a unit is 1.3 pixels on a screen 1920 wide";
  // The delta reported by the mouse follows the stored velocity of 540 and leaves out the 1.3
  // pixels to a unit, so it is smaller than the way really covered.
  EXPECT_NEAR(Mouse()->Delta().x, 540 * Time::kFixedStep, 0.01f);

  // Worked through: 432 is the old 540 less a fifth, 180 is a fifth of 900, and a tenth of that
  // vector is left after the step.
  Push({0, 1});
  driver.UpdateMotion();
  EXPECT_LT(Distance(driver.virtualMouseVelocity, Vec2(432, 180) * 0.1f), 0.01f)
      << "a fifth of the way to the new direction, then most of it shed";

  Push({0, 0});
  driver.UpdateMotion();
  // The position is taken after the first step with the stick let go, so the cursor must be at
  // rest from that step on.
  const Vec2 still = Mouse()->Position();
  driver.UpdateMotion();
  EXPECT_EQ(Mouse()->Position(), still) << "a let-go stick stops the cursor at once";
}

// With the stick untouched, a step takes the cursor 3% of the way to the enemy. Each later case
// removes one condition of the pull and expects no movement at all.
TEST_F(VirtualMouseTest, AnEnemyNearTheCursorPullsItOnlyInPlayWithNoPanelOpen) {
  const TestUnit hero = TestUnit::Hero({}, {-3, -3});
  hero.object->SetTag("Player");
  const TestUnit enemy = TestUnit::Enemy({}, {0.5f, 0});
  MakeLevel();
  CustomVirtualMouseInput& driver = *Driver();
  const Ref<Camera> camera = Camera::Main();
  const Vec2 target = camera->WorldToScreen(enemy.target->GetLocation());

  const Vec2 start = Mouse()->Position();
  driver.UpdateMotion();
  EXPECT_LT(Distance(Mouse()->Position(), start + (target - start) * 0.03f), 0.01f);
  EXPECT_EQ(Picture(), Mouse()->Position()) << "the picture goes along";

  // Runs a single step and compares exactly, so even a tiny pull fails. The caller must undo the
  // previous obstacle first, or it would hide the one being tested.
  const auto ExpectNoPull = [&](std::string_view why) {
    const Vec2 before = Mouse()->Position();
    driver.UpdateMotion();
    EXPECT_EQ(Mouse()->Position(), before) << why;
  };
  FindOfType<TestPanel>()->Open();
  ExpectNoPull("a panel is open");
  FindOfType<TestPanel>()->Close();
  // The enemy was made half a unit from the origin and one step has closed just 3% of the gap, so
  // a radius of 0.2 leaves it out. The radius of 1 set afterwards takes it in again, which leaves
  // the missing hero as the reason in the last case.
  driver.snapRadius = 0.2f;
  ExpectNoPull("the enemy is too far");
  driver.snapRadius = 1;
  hero.object->SetTag("Untagged");
  // The tag changes while the driver runs, so the driver is switched off and on to start afresh
  // without a hero.
  driver.SetEnabled(false);
  driver.SetEnabled(true);
  ExpectNoPull("there is no hero to strike");
}

TEST_F(VirtualMouseTest, TheCursorStickPointsAndTheSouthButtonClicksWhatIsUnderIt) {
  MakeLevel();
  int clicks = 0;
  int accepts = 0;
  scene->Find("Screen/Buy")->GetComponent<Button>()->OnClick.Subscribe(&listener, [&] {
    ++clicks;
  });
  GameInput::Instance->OnAcceptAction.Subscribe(&listener, [&] { ++accepts; });
  EXPECT_FALSE(VirtualMouseUI::Instance->IsVirtualMouseShown());

  // The cursor starts at (960, 540) and the stick points right and up, so both coordinates must
  // grow.
  Send(PadConnectedEvent{}, PadStickEvent{Stick::Right, {1, 0.5f}});
  RunFrames(10);
  EXPECT_EQ(GameInput::Instance->GetActiveGameDevice(), GameDevice::Gamepad);
  EXPECT_TRUE(VirtualMouseUI::Instance->IsVirtualMouseShown());
  EXPECT_FALSE(World::Get<HardwareCursor>().IsVisible());
  EXPECT_GT(Picture().x, 1000);
  EXPECT_GT(Picture().y, 560);
  EXPECT_EQ(Picture(), Mouse()->Position());
  EXPECT_LT(Distance(CursorVisibilityMaster::Instance->GetCursorPosition(),
                     Camera::Main()->ScreenToWorld(Picture())),
            1e-4f)
      << "the hero's pointer is the gamepad's cursor";
  RunFrames(200);
  // Long enough to reach the corner. The margin is 2% of each side, so on 1920 x 1080 the cursor
  // stops at (1881.6, 1058.4).
  EXPECT_EQ(Picture(), Vec2(Screen::Size()) * 0.98f) << "kept off the edge of the screen";
  // Without this the held stick would go on pushing the cursor away from the point set next.
  hand.Send(PadStickEvent{Stick::Right, {0, 0}});

  Steer({300, 240});
  hand.Press(GamepadButton::South);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(accepts, 1) << "and the game hears one accept";
  EXPECT_FALSE(Mouse()->IsPressed(MouseButton::Left));
  // Press and release are sent apart so that the held right button can be seen in between.
  hand.Send(PadButtonEvent{GamepadButton::RightStickPress, 1});
  EXPECT_TRUE(Mouse()->IsPressed(MouseButton::Right));
  hand.Send(PadButtonEvent{GamepadButton::RightStickPress, 0});
  EXPECT_FALSE(Mouse()->IsPressed(MouseButton::Right));
}

TEST_F(VirtualMouseTest, UnpluggingThePadHandsTheGameBackToTheMouse) {
  MakeLevel();
  // Leaves the real mouse at a known point, where the hero's pointer must be again once the last
  // pad is gone.
  hand.MoveTo({700, 300});
  Send(PadConnectedEvent{.pad = 1}, PadConnectedEvent{.pad = 2},
       PadStickEvent{Stick::Right, {1, 0}, 2});
  ASSERT_TRUE(VirtualMouseUI::Instance->IsVirtualMouseShown());
  Send(PadDisconnectedEvent{.pad = 1});
  EXPECT_EQ(GameInput::Instance->GetActiveGameDevice(), GameDevice::Gamepad)
      << "another pad is still plugged in";

  Send(PadDisconnectedEvent{.pad = 2});
  EXPECT_EQ(GameInput::Instance->GetActiveGameDevice(), GameDevice::KeyboardMouse);
  EXPECT_FALSE(VirtualMouseUI::Instance->IsVirtualMouseShown());
  EXPECT_TRUE(World::Get<HardwareCursor>().IsVisible());
  EXPECT_LT(Distance(CursorVisibilityMaster::Instance->GetCursorPosition(),
                     Camera::Main()->ScreenToWorld({700, 300})),
            1e-4f);
}

TEST_F(VirtualMouseTest, TheNextSceneStartsWithThePadThatIsInUse) {
  // The old scene is destroyed and a frame run before the new one is made, so that the two never
  // stand side by side. What carries over is then the choice of device alone.
  const auto remake = [&] {
    Destroy(scene);
    RunFrames();
    MakeLevel();
  };
  MakeLevel();
  hand.Press(GamepadButton::North);
  remake();
  EXPECT_EQ(GameInput::Instance->GetActiveGameDevice(), GameDevice::Gamepad);
  EXPECT_TRUE(VirtualMouseUI::Instance->IsVirtualMouseShown());
  EXPECT_FALSE(World::Get<HardwareCursor>().IsVisible());

  Send(PadDisconnectedEvent{});
  remake();
  EXPECT_EQ(GameInput::Instance->GetActiveGameDevice(), GameDevice::KeyboardMouse);
  // Connecting sends no button or stick, so the keyboard and mouse must stay in charge.
  Send(PadConnectedEvent{});
  remake();
  EXPECT_EQ(GameInput::Instance->GetActiveGameDevice(), GameDevice::KeyboardMouse)
      << "a pad that is only plugged in";
}

TEST_F(VirtualMouseTest, SwappedSticksGetAFreshMouseAtTheEndOfTheFrame) {
  MakeLevel();
  hand.Press(GamepadButton::North);
  // This reference turns false when its device is removed, which is how the test sees the old
  // mouse go.
  const Ref<Device> old = Mouse();
  ASSERT_TRUE(old);
  EXPECT_EQ(old->Name(), "VirtualMouse");
  EXPECT_EQ(Driver()->StickAction(), GameInput::Instance->GetCursorPositionInput())
      << "the game's cursor stick, not the hub's own";
  Steer({400, 300});
  RunFrames();
  GameInput::Instance->SwapRebindBindingSticks();
  EXPECT_FALSE(old) << "the old mouse is gone at once";
  EXPECT_FALSE(Driver()->IsEnabled());
  // The driver stays disabled until this frame ends; then it is back with a new mouse that takes
  // over the old position.
  RunFrames();
  ASSERT_TRUE(Mouse());
  EXPECT_EQ(Mouse()->Name(), "VirtualMouse");
  EXPECT_EQ(Mouse()->Position(), Vec2(400, 300)) << "where the cursor was";

  Send(PadStickEvent{Stick::Left, {1, 0}});
  RunFrames(3);
  EXPECT_GT(Mouse()->Position().x, 430) << "the walking stick points now";
}

TEST_F(VirtualMouseTest, TheCursorKeepsItsSizeAndStaysOffTheEdges) {
  // The 2% margin on this screen is 20 pixels across and 10 up, so {5, 495} is brought back to
  // (20, 490).
  Screen::SetSize({1000, 500});
  MakeLevel();
  EXPECT_EQ(Picture(), Vec2(500, 250)) << "it starts in the middle";
  Steer({5, 495});
  RunFrames();
  EXPECT_EQ(Mouse()->Position(), Vec2(20, 490));
  EXPECT_EQ(Picture(), Vec2(20, 490));

  Destroy(scene);
  RunFrames();
  // Twice as wide as 1920, so a local scale of a half is what keeps the world scale at 1.
  Screen::SetSize({3840, 2160});
  MakeLevel();
  EXPECT_EQ(VirtualMouseUI::Instance->GetObject()->WorldScale(), Vec2(1));
  EXPECT_EQ(VirtualMouseUI::Instance->GetObject()->LocalScale(), Vec2(0.5f));
}

// The cursor's object is inactive and the driver has no mouse, yet showing and hiding it by call
// must still work.
TEST_F(VirtualMouseTest, OnATouchScreenTheCursorIsOffFromTheStart) {
  MakeLevel(true);
  const Ref<SceneObject> cursor = VirtualMouseUI::Instance->GetObject();
  EXPECT_FALSE(cursor->IsActiveSelf());
  EXPECT_FALSE(Driver()->VirtualMouse());
  VirtualMouseUI::Instance->ShowVirtualMouse();
  EXPECT_TRUE(VirtualMouseUI::Instance->IsVirtualMouseShown());
  VirtualMouseUI::Instance->HideVirtualMouse();
  EXPECT_FALSE(VirtualMouseUI::Instance->IsVirtualMouseShown());
}

TEST_F(VirtualMouseTest, InTheHardwareModeTheSystemsPointerStandsInForThePicture) {
  std::vector<Vec2> warps;
  // Subscribed before the scene is made, because the first warp comes as the driver starts and
  // would be missed later.
  World::Get<HardwareCursor>().OnWarp.Subscribe(&listener,
                                                [&](Vec2 point) { warps.push_back(point); });
  scene = Make(R"(
components: {Canvas: }
children:
  Mouse:
    components:
      CustomVirtualMouseInput:
        m_CursorMode: HardwareCursorIfAvailable
        m_CursorGraphic: Cursor
        m_CursorTransform: Cursor
        m_StickAction: {name: Stick, type: Value, control: Vector2, bindings: [{path: <Gamepad>/rightStick}]}
        m_LeftButtonAction: {name: Click, bindings: [{path: <Gamepad>/buttonSouth}]}
    children:
      Cursor: {position: [300, 200], components: {UiRect: , Image: }}
)");
  RunFrames();
  const Ref<CustomVirtualMouseInput> driver = Driver();
  EXPECT_FALSE(Hardware().Mouse().IsEnabled());
  EXPECT_FALSE(scene->Find("Mouse/Cursor")->GetComponent<Image>()->IsEnabled());
  const Vec2 start = scene->Find("Mouse/Cursor")->Position();
  EXPECT_THAT(warps, testing::ElementsAre(start));

  Send(PadConnectedEvent{}, PadStickEvent{Stick::Right, {1, 0}});
  ASSERT_FALSE(warps.empty());
  EXPECT_EQ(warps.back(), Mouse()->Position()) << "the pointer goes along";
  EXPECT_GT(warps.back().x, start.x);
  // Switching the driver off must give the real mouse back, which it had disabled for as long as
  // it ran.
  driver->SetEnabled(false);
  EXPECT_TRUE(Hardware().Mouse().IsEnabled());
}

// This tracker moves apart from the virtual mouse. Half a second covers about 500 pixels, so a
// further second would lead to about 2460, and it is held at 1920, the very edge, with no 2%
// margin.
TEST_F(VirtualMouseTest, ThePlainCursorMovesSteadilyFromTheMiddleAndStaysOnTheScreen) {
  MakeLevel();
  const Ref<GamepadCursorManager> tracker = FindOfType<GamepadCursorManager>();
  EXPECT_EQ(tracker->CurrentCursorScreenPos(), Vec2(960, 540));
  Send(PadConnectedEvent{}, PadStickEvent{Stick::Right, {0.5f, 0}});
  RunSeconds(0.5f);
  EXPECT_NEAR(tracker->CurrentCursorScreenPos().x, 960 + 500, 40) << "a half push is full speed";
  EXPECT_EQ(tracker->CurrentCursorScreenPos().y, 540);
  RunSeconds(1);
  EXPECT_EQ(tracker->CurrentCursorScreenPos().x, 1920);
}

class VirtualMouseInPlayTest : public DeviceTest {
 protected:
  Hand hand;
};

TEST_F(VirtualMouseInPlayTest, ThePadPointsInALevelAndItsUnpluggingBringsTheMouseBack) {
  LoadScene("Run");
  // The initializer is not found until the scene has loaded, hence the null test before its flag.
  // Waiting for the fade as well means that input arrives in a level already in play.
  ASSERT_TRUE(RunUntil([] {
    const auto level = FindOfType<LevelInitializer>();
    return level && level->IsInitialized && !PhaseTransitionsManager::Instance->IsFading();
  }));
  hand.MoveTo({400, 400});
  Send(PadConnectedEvent{}, PadStickEvent{Stick::Right, {-1, 0}});
  RunFrames(5);
  ASSERT_TRUE(VirtualMouseUI::Instance->IsVirtualMouseShown());
  const Vec2 point = VirtualMouseUI::Instance->GetVirtualMousePosition();
  // Five frames to the left from the middle, 960, must cover more than 30 pixels.
  EXPECT_LT(point.x, 930);
  EXPECT_LT(Distance(CursorVisibilityMaster::Instance->GetCursorPosition(),
                     Camera::Main()->ScreenToWorld(point)),
            1e-3f);

  Send(PadDisconnectedEvent{});
  EXPECT_FALSE(VirtualMouseUI::Instance->IsVirtualMouseShown());
  EXPECT_TRUE(World::Get<HardwareCursor>().IsVisible());
  EXPECT_LT(Distance(CursorVisibilityMaster::Instance->GetCursorPosition(),
                     Camera::Main()->ScreenToWorld({400, 400})),
            1e-3f);
}

}  // namespace
}  // namespace keepward
