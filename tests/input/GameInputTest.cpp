/*
 * Feeds key, mouse, gamepad and touch input to the GameInput hub and checks which events it raises
 * and what its queries answer. The fixture subscribes to the hub's routed events and writes their
 * names into one list, in the order raised; Heard hands the list over and empties it. What an
 * input becomes depends on shared state: whether a panel is open, whether a skill is being aimed,
 * whether input is blocked and which device was used last. The tests set up that state, act
 * through the hand and compare the list. Only one hub lives at a time, so a scene has to be gone
 * before the next is made.
 */
#include "abilities/SkillsStore.h"
#include "abilities/data/SkillSO.h"
#include "engine/storage/PreferenceStore.h"
#include "input/GameInput.h"
#include "input/InputTest.h"
#include "support/TestSkillParts.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A press of one key, button or touch, let go a frame later.
using Press = std::variant<Key, GamepadButton, MouseButton, TouchPhase>;

class GameInputTest : public InputTest {
 protected:
  // The extra text is glued to the end of the scene's YAML, so it must be whole lines indented as
  // children. Listening starts before the first frame, so events raised while the hub starts up
  // are heard too.
  void MakeScene(std::string extraChildren = {}) {
    scene = Make(std::string(kScene) + extraChildren);
    Listen();
    RunFrames();
  }

  /// Hears every routed event of the hub, by its name.
  void Listen() {
    GameInput& input = *GameInput::Instance;
    // These events carry no arguments and can share one table. The skill event brings the number
    // of its slot and is subscribed on its own below.
    const std::pair<Event<>*, std::string> events[] = {
        {&input.OnCancelUIAction, "CancelUI"},
        {&input.OnCancelSkillAction, "CancelSkill"},
        {&input.OnAcceptSkillAction, "AcceptSkill"},
        {&input.OnPauseAction, "Pause"},
        {&input.OnShowBookAction, "ShowBook"},
        {&input.OnCenterCameraAction, "CenterCamera"},
        {&input.OnSwapWeaponAction, "SwapWeapon"},
        {&input.OnSpeedTimeAction, "SpeedTime"},
        {&input.OnSlowTimeAction, "SlowTime"},
        {&input.OnStartWaveAction, "StartWave"},
        {&input.OnConstructionAction, "Construction"},
        {&input.OnAcceptAction, "Accept"},
        {&input.OnNavigationAction, "Navigation"},
        {&input.OnUINextTabAction, "NextTab"},
        {&input.OnUIPrevTabAction, "PrevTab"},
        {&input.OnGameDeviceChanged, "DeviceChanged"},
    };
    for (const auto& [event, name] : events) {
      // Each handler keeps its own copy of the name, because the table is gone once Listen
      // returns.
      event->Subscribe(&listener, [this, name = name] { heard.push_back(name); });
    }
    input.OnSkillAction.Subscribe(&listener, [this](const GameInput::OnSkillActionArgs& args) {
      heard.push_back(fmt::format("Skill{}", args.SkillN));
    });
  }

  /// What the hub raised since the last call.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  // A variant holds one alternative, so exactly one branch acts. A touch is a full tap at a fixed
  // point whatever phase the variant holds.
  void Do(const Press& press) {
    if (const Key* key = std::get_if<Key>(&press)) hand.Press(*key);
    if (const auto* button = std::get_if<GamepadButton>(&press)) hand.Press(*button);
    if (const auto* mouse = std::get_if<MouseButton>(&press)) {
      hand.Send(MouseButtonEvent{*mouse, true});
      hand.Send(MouseButtonEvent{*mouse, false});
    }
    if (std::holds_alternative<TouchPhase>(press)) hand.Tap({300, 300});
  }

  std::vector<std::string> heard;
};

// NoManager is a scene with the hub alone and no UIManager to ask about panels.
enum class State { NoPanel, Panel, TowerMenu, NoManager };

struct Route {
  std::string name;
  Press press;
  std::vector<std::string> noPanel;
  std::vector<std::string> panel;  ///< Also with only the tower menu, unless told below.
  std::optional<std::vector<std::string>> towerMenu = std::nullopt;
};

TEST_F(GameInputTest, EachActionBecomesTheEventThatThePanelsAllow) {
  using V = std::vector<std::string>;
  // Each row gives the events expected in play, then with a panel open. East casts Skill2 in play
  // but cancels in a panel, and Q goes silent there. D-pad up raises two events in play, StartWave
  // before Navigation, and only Navigation in a panel.
  const Route routes[] = {
      {"Escape", Key::Escape, V{"Pause"}, V{"CancelUI"}},
      {"east button", GamepadButton::East, V{"Skill2"}, V{"CancelUI"}},
      {"Q", Key::Q, V{"Skill1"}, V{}},
      {"E", Key::E, V{"Skill2"}, V{}},
      {"3", Key::Digit3, V{"SpeedTime"}, V{}},
      {"1", Key::Digit1, V{"SlowTime"}, V{}},
      {"C", Key::C, V{"StartWave"}, V{}},
      {"d-pad up", GamepadButton::DpadUp, V{"StartWave", "Navigation"}, V{"Navigation"}},
      {"X", Key::X, V{"Construction"}, V{"NextTab"}},
      {"Z", Key::Z, V{"Construction"}, V{"PrevTab"}},
      {"right shoulder", GamepadButton::RightShoulder, V{"Construction"}, V{"NextTab"}},
      {"Tab", Key::Tab, V{"ShowBook"}, V{"ShowBook"}},
      {"Space", Key::Space, V{"CenterCamera"}, V{"CenterCamera"}},
      {"R", Key::R, V{"SwapWeapon"}, V{"SwapWeapon"}},
      {"Enter", Key::Enter, V{"Accept"}, V{"Accept"}},
      {"click", MouseButton::Left, V{"Accept"}, V{"Accept"}},
      {"tap", TouchPhase::Began, V{"Accept"}, V{"Accept"}},
      {"south button", GamepadButton::South, V{"Accept"}, V{"Accept"}},
      {"up arrow", Key::UpArrow, V{"Navigation"}, V{"Navigation"}},
  };
  for (const State state : {State::NoPanel, State::Panel, State::TowerMenu, State::NoManager}) {
    // The old hub has to go before the next is made, since a second hub gives way to the first.
    if (scene) Destroy(scene);
    RunFrames();
    if (state == State::NoManager) {
      scene = Make("components: {GameInput: }");
      Listen();
      RunFrames();
    } else {
      MakeScene();
    }
    if (state == State::Panel) Panel()->Open();
    if (state == State::TowerMenu) TowerMenu()->Open();
    for (const Route& route : routes) {
      SCOPED_TRACE(fmt::format("{} in state {}", route.name, static_cast<int>(state)));
      // NoManager is checked against the panel column as well: without a UIManager the hub behaves
      // as if a panel were open.
      const V& expected = state == State::NoPanel                        ? route.noPanel
                          : state == State::TowerMenu && route.towerMenu ? *route.towerMenu
                                                                         : route.panel;
      // The rows share one scene, so a press must not change the state for those after it. Escape
      // raises CancelUI in the panel state, for example, and Q in a later row still expects the
      // panel to be open.
      Do(route.press);
      std::vector<std::string> events = Heard();
      // Going from a key row to a gamepad row or back raises DeviceChanged as well. That depends
      // on the order of the rows, not on the route under test.
      std::erase(events, "DeviceChanged");
      EXPECT_EQ(events, expected);
    }
  }
}

TEST_F(GameInputTest, AimingTurnsCancelAndAcceptIntoTheSkillsOwn) {
  Register<TestTargeting>();
  // The wait flag keeps the targeting open, so the skill is still being cast while the keys below
  // are pressed.
  Content().AddFile("definitions/Aimed.yaml",
                    "{type: SkillSO, skillId: Aimed, targetingStrategy: {type: TestTargeting, "
                    "wait: true}}");
  MakeScene(
      "  Hero: {tag: Player, components: {SkillsStore: }, children: {Slot: {components: "
      "{SkillManager: }}}}\n");
  const auto skills = FindOfType<SkillsStore>();
  EXPECT_FALSE(skills->IsCasting()) << "before any cast";
  skills->AddSkill(Content().Find<SkillSO>("Aimed"));
  // Slots count from 1, and the hero has just the one.
  ASSERT_TRUE(skills->Use(1, skills->GetObject()));
  ASSERT_TRUE(skills->IsCasting());
  Do(Key::Escape);
  Do(Key::Enter);
  Do(Key::Q);
  // While aiming, Escape and Enter turn into the skill's own cancel and accept, in place of Pause
  // and Accept. Q still asks for Skill1.
  EXPECT_THAT(Heard(), ElementsAre("CancelSkill", "AcceptSkill", "Skill1"));

  Panel()->Open();
  Do(Key::Escape);
  Do(Key::Enter);
  // An open panel takes the cancel for itself, but accept still goes to the skill. The cast is
  // still open here: hearing CancelSkill did not end it.
  EXPECT_THAT(Heard(), ElementsAre("CancelUI", "AcceptSkill"));
}

TEST_F(GameInputTest, ASecondHubGoesAndTheFirstHearsOnce) {
  // Both hubs are made before Listen subscribes, so the single ShowBook also shows that the
  // Instance it found is the hub that stayed.
  MakeScene("  Second: {components: {GameInput: }}\n");
  RunFrames();
  EXPECT_EQ(FindAllOfType<GameInput>().size(), 1u);
  Do(Key::Tab);
  EXPECT_THAT(Heard(), ElementsAre("ShowBook"));
}

TEST_F(GameInputTest, BlockedInputIsHeardByNobody) {
  MakeScene();
  // Blocking covers the queries as well as the events: IsPressingInteract answers false in the
  // very frame of the press.
  GameInput::Instance->BlockAllEvents(true);
  Do(Key::Tab);
  hand.Send(MouseButtonEvent{MouseButton::Left, true});
  EXPECT_FALSE(GameInput::Instance->IsPressingInteract());
  // Released while still blocked, so that no button is down when input is let through again.
  hand.Send(MouseButtonEvent{MouseButton::Left, false});
  EXPECT_THAT(Heard(), IsEmpty());

  GameInput::Instance->BlockAllEvents(false);
  Do(Key::Tab);
  // One ShowBook only: the Tab pressed during the block is dropped, not kept for later.
  EXPECT_THAT(Heard(), ElementsAre("ShowBook"));
}

TEST_F(GameInputTest, AKeyHeldAsTheHubWakesCentresTheCameraOnce) {
  // The key goes down before there is a hub. The hub has to notice it on waking and raise the
  // event once, not again in each of the frames that follow.
  hand.Send(KeyEvent{Key::Space, true});
  MakeScene();
  RunFrames(5);
  EXPECT_THAT(Heard(), ElementsAre("CenterCamera"));
}

TEST_F(GameInputTest, ThePlayersOwnKeysAreLoadedAndABrokenRecordKeepsTheDefaults) {
  // Stored before the scene is made, because the hub reads its bindings as it starts. The record
  // moves Skill1 to F, so of the two presses below only F is heard and Q has lost its action.
  PreferenceStore::Set<std::string>(
      GameInput::PLAYER_PREFS_BINDINGS,
      R"({"bindings": [{"action": "Player/Skill1", "id": "Player/Skill1/0", "path": "<Keyboard>/f",
          "interactions": "", "processors": ""}]})");
  MakeScene();
  Do(Key::F);
  Do(Key::Q);
  EXPECT_THAT(Heard(), ElementsAre("Skill1"));

  Destroy(scene);
  RunFrames();
  // Text that is not JSON must not stop the hub from starting. A new hub is needed to read it, and
  // Q casts Skill1 again.
  PreferenceStore::Set<std::string>(GameInput::PLAYER_PREFS_BINDINGS, "{not json");
  MakeScene();
  Do(Key::Q);
  EXPECT_THAT(Heard(), ElementsAre("Skill1"));
}

TEST_F(GameInputTest, TheActiveDeviceFollowsTheLastInputButNotAStillMouse) {
  MakeScene();
  const auto device = [] { return GameInput::Instance->GetActiveGameDevice(); };
  EXPECT_EQ(device(), GameDevice::KeyboardMouse);

  Do(GamepadButton::South);
  Do(GamepadButton::West);
  EXPECT_EQ(device(), GameDevice::Gamepad);
  Do(MouseButton::Left);
  hand.TurnWheel(1);
  EXPECT_EQ(device(), GameDevice::Gamepad) << "a click without a move";
  // A second mouse that stands for the gamepad's cursor. Its moves and clicks must not count as
  // the player taking up the real mouse.
  const Ref<Device> virtualMouse = Hardware().AddDevice(DeviceKind::Mouse, "VirtualMouse");
  Hardware().WriteMousePosition(virtualMouse, {400, 400});
  Hardware().WriteMouseButton(virtualMouse, MouseButton::Left, true);
  Hardware().WriteMouseButton(virtualMouse, MouseButton::Left, false);
  RunFrames();
  EXPECT_EQ(device(), GameDevice::Gamepad) << "the gamepad's own cursor";
  // South gives DeviceChanged and Accept, West gives Skill1, and the two left clicks give an
  // Accept each. The clicks act although they leave the active device alone, and the wheel raises
  // nothing.
  EXPECT_THAT(Heard(), ElementsAre("DeviceChanged", "Accept", "Skill1", "Accept", "Accept"));

  hand.MoveTo({500, 500});
  EXPECT_EQ(device(), GameDevice::KeyboardMouse) << "the mouse moved";
  Do(GamepadButton::North);
  Do(Key::Tab);
  EXPECT_EQ(device(), GameDevice::KeyboardMouse);
  Do(GamepadButton::North);
  Do(TouchPhase::Began);
  EXPECT_EQ(device(), GameDevice::KeyboardMouse) << "a touch plays like the mouse";
  // The mouse move gives the first DeviceChanged alone. Each of the four inputs after it switches
  // the device again, and DeviceChanged comes before the action's own event.
  EXPECT_THAT(Heard(),
              ElementsAre("DeviceChanged", "DeviceChanged", "SwapWeapon", "DeviceChanged",
                          "ShowBook", "DeviceChanged", "SwapWeapon", "DeviceChanged", "Accept"));
}

TEST_F(GameInputTest, PressesCountInTheirFrameAndZoomKeysWhileHeld) {
  MakeScene();
  GameInput& input = *GameInput::Instance;
  hand.Send(MouseButtonEvent{MouseButton::Left, true});
  // Interact answers only in the frame of the press, while IsSkillPressed stays true until the
  // button is let go, as the checks after the next frame show.
  EXPECT_TRUE(input.IsPressingInteract() && input.IsSkillPressed(nullptr));
  EXPECT_FALSE(input.IsPressingMoveToPos() || input.IsSkillReleased(nullptr));
  RunFrames();
  EXPECT_FALSE(input.IsPressingInteract());
  EXPECT_TRUE(input.IsSkillPressed(nullptr));
  hand.Send(MouseButtonEvent{MouseButton::Left, false});
  EXPECT_TRUE(input.IsSkillReleased(nullptr) && !input.IsSkillPressed(nullptr));

  hand.Send(MouseButtonEvent{MouseButton::Right, true});
  // The right button serves two queries at once, move-to and skill cancel. Both last one frame;
  // only IsSkillCanceledPressed goes on while it is held.
  EXPECT_TRUE(input.IsPressingMoveToPos() && input.IsSkillCanceledPressedThisFrame(nullptr));
  RunFrames();
  EXPECT_TRUE(input.IsSkillCanceledPressed(nullptr));
  EXPECT_FALSE(input.IsPressingMoveToPos() || input.IsSkillCanceledPressedThisFrame(nullptr));
  hand.Send(MouseButtonEvent{MouseButton::Right, false});

  // The two zoom keys do not cancel each other: with both held, both queries are true, and letting
  // go of one leaves the other.
  Send(KeyEvent{Key::Digit2, true}, KeyEvent{Key::Digit4, true});
  RunFrames(3);
  EXPECT_TRUE(input.IsZoomingIn() && input.IsZoomingOut());
  hand.Send(KeyEvent{Key::Digit2, false});
  EXPECT_FALSE(input.IsZoomingIn());
  EXPECT_TRUE(input.IsZoomingOut());
}

TEST_F(GameInputTest, AnOpenPanelStopsTheHeroButNotTheCursorStick) {
  MakeScene();
  GameInput& input = *GameInput::Instance;
  Send(KeyEvent{Key::W, true}, KeyEvent{Key::D, true});
  Send(PadConnectedEvent{}, PadStickEvent{Stick::Right, {0, -1}});
  // W and D together give a diagonal scaled to length 1, so walking slantwise is no faster. The
  // keys still steer although the stick moved last.
  EXPECT_LT(Distance(input.GetManualMovementNormalized(), Normalized({1, 1})), 1e-6f);
  EXPECT_EQ(input.GetGamepadCursorMovementNormalized(), Vec2(0, -1));

  Panel()->Open();
  // W and D are still held, so the zero comes from the panel and not from a release.
  EXPECT_EQ(input.GetManualMovementNormalized(), Vec2(0));
  EXPECT_EQ(input.GetGamepadCursorMovementNormalized(), Vec2(0, -1));
}

TEST_F(GameInputTest, MovementIsToldOnceAFrameForTheDeviceInUse) {
  MakeScene();
  GameInput& input = *GameInput::Instance;
  int mouseMoves = 0;
  int stickMoves = 0;
  input.OnMouseMoved.Subscribe(&listener, [&] { ++mouseMoves; });
  input.OnVirtualMouseMoved.Subscribe(&listener, [&] { ++stickMoves; });

  // The first move counts once, and the flag falls again in the next frame without any input.
  hand.MoveTo({100, 100});
  EXPECT_TRUE(input.IsMouseMoved());
  RunFrames();
  EXPECT_FALSE(input.IsMouseMoved());
  hand.MoveTo({100.05f, 100});
  EXPECT_EQ(mouseMoves, 1) << "a twentieth of a pixel is no move";

  Send(PadConnectedEvent{}, PadStickEvent{Stick::Right, {1, 0}});
  EXPECT_EQ(input.GetActiveGameDevice(), GameDevice::Gamepad);
  EXPECT_TRUE(input.IsVirtualMouseMoved());
  hand.Send(PadStickEvent{Stick::Right, {0.5f, 0}});
  EXPECT_FALSE(input.IsVirtualMouseMoved()) << "the same way, less far";
  // A new direction counts as a move, and so does the return to the centre. With the first push
  // that makes three; the shorter push the same way adds none.
  hand.Send(PadStickEvent{Stick::Right, {0, 1}});
  hand.Send(PadStickEvent{Stick::Right, {0, 0}});
  EXPECT_EQ(stickMoves, 3);
  EXPECT_EQ(mouseMoves, 1);
}

}  // namespace
}  // namespace keepward
