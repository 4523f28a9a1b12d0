/*
 * Sends device events through the mapper and checks which actions come out, from which device and
 * with what value. The fixture builds an ActionSet from the SampleActions sheet and notes each
 * Performed notice as text; a test sends events, then takes the notes, which empties them for the
 * next step. A Send moves on to a new frame, so questions about "this frame" concern the latest
 * Send. The Player map is on from the start, while a test that needs the UI map enables it first.
 */
#include "engine/devices/ActionSet.h"
#include "engine/devices/ActionSheet.h"
#include "engine/devices/ControlMapper.h"
#include "support/DeviceTest.h"

namespace keepward {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ControlMapperTest : public DeviceTest {
 protected:
  ControlMapperTest() {
    Mapper().OnActionChanged.Subscribe(&listener, [this](const ActionNotice& notice) {
      if (notice.phase != ActionPhase::Performed) return;
      performed.push_back(notice.action->Name() + ":" + notice.device->Name());
    });
    player->Enable();
    Send(PadConnectedEvent{});
  }

  static ControlMapper& Mapper() { return World::Get<ControlMapper>(); }
  static const ActionSheet& Sheet() { return *Content().Find<ActionSheet>("SampleActions"); }
  MappedAction& Action(std::string_view name) { return *actions->FindAction(name); }
  /// What was performed since the last call, as "action:device".
  std::vector<std::string> Performed() { return std::exchange(performed, {}); }

  // An optional, so that a test can destroy the whole set midway with reset(). It stands before
  // player and ui because members are initialised in this order and both are taken from it.
  std::optional<ActionSet> actions{Sheet()};
  Ref<ActionMap> player = actions->RequireMap("Player");
  Ref<ActionMap> ui = actions->RequireMap("UI");

 private:
  std::vector<std::string> performed;
};

TEST_F(ControlMapperTest, AButtonIsPerformedOnceHoweverManyOfItsControlsAreHeld) {
  MappedAction& accept = Action("Accept");
  Send(KeyEvent{Key::Enter, true});
  EXPECT_TRUE(accept.WasPerformedThisFrame() && accept.WasPressedThisFrame());

  // South goes down before Enter comes up, so Accept is held throughout and neither starts anew
  // nor ends. Letting go of South, the last control, is what releases it.
  Send(PadButtonEvent{GamepadButton::South, 1}, KeyEvent{Key::Enter, false});
  EXPECT_TRUE(accept.IsPressed());
  EXPECT_FALSE(accept.WasPerformedThisFrame() || accept.WasReleasedThisFrame());

  Send(PadButtonEvent{GamepadButton::South, 0});
  EXPECT_TRUE(accept.WasReleasedThisFrame());
  Send(TouchEvent{TouchPhase::Began, {1, 1}});
  EXPECT_THAT(Performed(), ElementsAre("Accept:Keyboard", "Accept:Touchscreen"));
}

TEST_F(ControlMapperTest, ActionsThatShareAControlFireInOrderAndOnceEach) {
  ui->Enable();
  Send(PadButtonEvent{GamepadButton::East, 1});
  EXPECT_THAT(Performed(), ElementsAre("Skill2:Gamepad", "CancelUI:Gamepad", "Cancel:Gamepad"));
}

TEST_F(ControlMapperTest, AValueFollowsItsMostPushedControl) {
  MappedAction& move = Action("Move");
  Send(PadStickEvent{Stick::Left, {-0.5f, 0}});
  const Vec2 halfLeft = move.Value();
  EXPECT_NEAR(halfLeft.x, -0.45f, 0.01f);

  Send(KeyEvent{Key::W, true}, KeyEvent{Key::RightArrow, true});
  EXPECT_LT(Distance(move.Value(), Normalized({1, 1})), 1e-6f);
  Send(KeyEvent{Key::S, true});
  EXPECT_EQ(move.Value(), Vec2(1, 0));
  // W and S are still down but cancel out, so the keys now give length 0 and the stick, held all
  // along, takes over again.
  Send(KeyEvent{Key::RightArrow, false});
  EXPECT_EQ(move.Value(), halfLeft);

  Send(PadDisconnectedEvent{});
  EXPECT_EQ(move.Value(), Vec2(0));
  Hardware().DriveControl("<Joystick>/stick", {0, -1});
  EXPECT_EQ(move.Value(), Vec2(0, -1));
  EXPECT_EQ(Performed().back(), "Move:OnScreen");
}

TEST_F(ControlMapperTest, DisablingCancelsAndOnlyValuesNoticeWhatWasAlreadyHeld) {
  int canceled = 0;
  Action("ZoomIn").OnCanceled.Subscribe(&listener, [&] { ++canceled; });
  Send(PadButtonEvent{GamepadButton::RightTrigger, 0.6f}, KeyEvent{Key::Space, true});
  player->Disable();
  EXPECT_EQ(canceled, 1);
  EXPECT_FALSE(Action("ZoomIn").IsPressed() || Action("ZoomIn").WasPerformedThisFrame());
  Performed();

  // Q goes down while the map is off, and the trigger and Space are still held from before.
  // Enabling performs only CenterCamera; pushing the trigger on from 0.6 to 1 is no new press, so
  // ZoomIn stays silent.
  Send(KeyEvent{Key::Q, true});
  player->Enable();
  Send(PadButtonEvent{GamepadButton::RightTrigger, 1});
  RunFrames(2);
  EXPECT_THAT(Performed(), ElementsAre("CenterCamera:Keyboard"));
}

TEST_F(ControlMapperTest, AHeldStickNavigatesOnceAndAFlickIsNotLost) {
  player->Disable();
  ui->Enable();
  std::vector<Vec2> steps;
  Action("Navigate").OnPerformed.Subscribe(&listener, [&] {
    steps.push_back(Action("Navigate").Value());
  });
  Send(PadStickEvent{Stick::Left, {0, 1}});
  // A stick direction has to last a moment before it counts, so nothing has happened yet. After
  // 0.1 seconds the step (0, 1) is taken, and swinging on to (0.7, 0.7) without passing the centre
  // adds no second one.
  EXPECT_THAT(steps, IsEmpty());
  RunSeconds(0.1f);
  Send(PadStickEvent{Stick::Left, {0.7f, 0.7f}});
  RunSeconds(0.1f);
  Send(PadStickEvent{Stick::Left, {0, 0}});

  // The flick is over after two frames, yet its step must come, and the listener must then read
  // (-1, 0), not the centred stick. The D-pad needs no such wait: its step is there right after
  // the Send.
  Send(PadStickEvent{Stick::Left, {-1, 0}});
  Send(PadStickEvent{Stick::Left, {0, 0}});
  RunSeconds(0.1f);
  Send(PadButtonEvent{GamepadButton::DpadDown, 1});
  EXPECT_THAT(steps, ElementsAre(Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)));
}

TEST_F(ControlMapperTest, PassThroughForwardsEachChangeOfAVirtualMouseOnce) {
  player->Disable();
  Send(TouchEvent{TouchPhase::Began, {5, 5}});
  Send(TouchEvent{TouchPhase::Ended, {5, 5}});
  ui->Enable();
  Send(MouseMoveEvent{{900, 900}});
  const Ref<Device> mouse = Hardware().AddDevice(DeviceKind::Mouse, "VirtualMouse");
  Hardware().WriteMousePosition(mouse, {3, 4});
  Hardware().WriteMouseButton(mouse, MouseButton::Left, true);
  // Removing the mouse lets go of its held button, which gives the second Click. Point is not
  // reset by it and keeps (3, 4).
  Hardware().RemoveDevice(mouse);
  EXPECT_THAT(Performed(), ElementsAre("Point:Mouse", "Point:VirtualMouse", "Click:VirtualMouse",
                                       "Click:VirtualMouse"));
  EXPECT_EQ(Action("Point").Value(), Vec2(3, 4));
  EXPECT_FALSE(Action("Click").IsPressed());
}

TEST_F(ControlMapperTest, AListenerMayEnableOrDestroyActions) {
  Action("Pause").OnPerformed.Subscribe(&listener, [&] { ui->Enable(); });
  Send(KeyEvent{Key::Escape, true});
  EXPECT_THAT(Performed(), ElementsAre("Pause:Keyboard"));

  // Skill2 is the first of three actions on East, and Started comes before Performed. With the set
  // destroyed at that point, neither its own Performed nor those of CancelUI and Cancel may
  // follow.
  Action("Skill2").OnStarted.Subscribe(&listener, [&] { actions.reset(); });
  Send(PadButtonEvent{GamepadButton::East, 1});
  EXPECT_THAT(Performed(), IsEmpty());
}

TEST_F(ControlMapperTest, AFilterKeepsItsGroupAndTheUngroupedBindings) {
  actions->SetFilter({.bindingGroup = "Gamepad"});
  Send(KeyEvent{Key::R, true}, KeyEvent{Key::Q, true}, PadStickEvent{Stick::Left, {1, 0}});
  EXPECT_THAT(Performed(), ElementsAre("Skill1:Keyboard", "Move:Gamepad"));
}

TEST_F(ControlMapperTest, RebindingSkipsExcludedControlsAndKeepsThePressToItself) {
  player->Disable();
  ui->Enable();
  int completed = 0;
  Mapper().StartRebinding({.action = &Action("Skill1"),
                           .bindingIndex = 1,
                           .excludedPaths = {"Keyboard", "<Gamepad>/leftStick/up"},
                           .waitAfterMatch = 0.1f,
                           .onComplete = [&] {
                             ++completed;
                             player->Enable();
                           }});
  Send(KeyEvent{Key::K, true}, PadStickEvent{Stick::Left, {0, 1}});
  RunSeconds(0.5f);
  EXPECT_THAT(Performed(), ElementsAre("Navigate:Gamepad"));
  Send(PadStickEvent{Stick::Left, {0, 0}});

  // The trigger comes first, but South follows before the wait of 0.1 seconds is over, pushed
  // further, and becomes the new path. Nothing completes until the wait has passed.
  Send(PadButtonEvent{GamepadButton::LeftTrigger, 0.6f});
  Send(PadButtonEvent{GamepadButton::South, 1});
  EXPECT_EQ(completed, 0);
  RunSeconds(0.15f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Action("Skill1").Bindings()[1].EffectivePath(), "<Gamepad>/buttonSouth");
  // onComplete has just enabled the Player map while both controls are held. Pushing one further
  // and letting go of the other must perform nothing, since those presses belonged to the
  // rebinding.
  Send(PadButtonEvent{GamepadButton::LeftTrigger, 1}, PadButtonEvent{GamepadButton::South, 0});
  EXPECT_THAT(Performed(), IsEmpty());

  Send(PadButtonEvent{GamepadButton::West, 1});
  EXPECT_THAT(Performed(), IsEmpty());
  Send(PadButtonEvent{GamepadButton::South, 1});
  // South also triggers Accept, hence Contains and not an exact list.
  EXPECT_THAT(Performed(), Contains("Skill1:Gamepad"));
}

TEST_F(ControlMapperTest, AnAbandonedRebindingGivesTheKeysBack) {
  int canceled = 0;
  const RebindRequest request{.action = &Action("Skill1"), .onCancel = [&] { ++canceled; }};
  Mapper().StartRebinding(request);
  Mapper().StartRebinding(request);
  EXPECT_EQ(canceled, 1);

  // Destroying the action ends the second rebinding without calling onCancel, so the count stays
  // at 1, and K shows up in the keyboard state.
  actions.reset();
  Send(KeyEvent{Key::K, true});
  EXPECT_TRUE(Hardware().WasKeyPressed(Key::K));
  EXPECT_EQ(canceled, 1);
}

TEST_F(ControlMapperTest, OverridesSurviveAsJsonAndDamagedTextChangesNothing) {
  Action("Move").SetOverride(1, "<Keyboard>/i");
  const std::string saved = actions->SaveOverrides();
  EXPECT_EQ(saved, R"({"bindings":[{"action":"Player/Move","id":"Player/Move/1",)"
                   R"("path":"<Keyboard>/i","interactions":"","processors":""}]})");

  Send(KeyEvent{Key::I, true});
  actions->RemoveOverrides();
  RunFrames();
  EXPECT_EQ(Action("Move").Value(), Vec2(0));

  // Loading replaces all overrides, not just those named in the text: this one for Pause is gone
  // afterwards, as the comparison with saved shows.
  Action("Pause").SetOverride(0, "<Keyboard>/p");
  EXPECT_TRUE(actions->LoadOverrides(saved));
  for (const char* damaged : {"", "{\"bindings\":[{\"id\"", "[]", R"({"bindings":[{"id":3}]})"}) {
    EXPECT_FALSE(actions->LoadOverrides(damaged)) << damaged;
  }
  EXPECT_EQ(actions->SaveOverrides(), saved);
  RunFrames();
  EXPECT_EQ(Action("Move").Value(), Vec2(0, 1));

  // Well-formed text loads even when an entry has an unknown id or a path that no control has.
  // Such entries are dropped, and the earlier overrides go too.
  EXPECT_TRUE(actions->LoadOverrides(R"({"bindings":[{"id":"Gone/0","path":"<Keyboard>/a"},
      {"id":"Player/Pause/0","path":"<Keyboard>/nothing"}]})"));
  EXPECT_EQ(actions->SaveOverrides(), R"({"bindings":[]})");
}

TEST_F(ControlMapperTest, PromptsNameTheControlAsThePlayerSeesIt) {
  Hardware().SetKeyLabel(Key::W, "Z");
  const std::tuple<const char*, int, const char*> cases[] = {
      {"Pause", 0, "Escape"}, {"Move", 5, "Up Arrow"},      {"Move", 1, "Z"},
      {"Move", 9, "LS"},      {"Accept", 0, "LMB"},         {"Accept", 1, "A"},
      {"SpeedTime", 0, "3"},  {"SlowTime", 1, "D-Pad/Left"}};
  for (const auto& [action, index, text] : cases) {
    EXPECT_EQ(Mapper().DisplayName(Action(action).Bindings()[index]), text);
  }
}

TEST_F(ControlMapperTest, MistakesInASheetAreReportedWithTheirFile) {
  // Each entry is one binding put into an otherwise correct sheet. The last gives a binding the id
  // M/A, which action A of map M already has.
  const std::pair<const char*, const char*> cases[] = {
      {"{path: <Keyboard>/esc}", "no control has the path '<Keyboard>/esc'"},
      {"{part: Up, path: <Keyboard>/w}", "must follow its composite"},
      {"{composite: Ring}", "unknown composite"},
      {"{path: <Keyboard>/w, interactions: Hold(time=1)}", "unknown interaction"},
      {"{path: <Keyboard>/w, id: M/A}", "used twice"}};
  int number = 0;
  for (const auto& [binding, complaint] : cases) {
    const std::string name = fmt::format("Broken{}", ++number);
    Content().AddFile("input/" + name + ".yaml",
                      fmt::format("type: ActionSheet\n"
                                  "maps: [{{name: M, actions: [{{name: A, bindings: [{}]}}]}}]",
                                  binding));
    EXPECT_THAT([&] { Content().Find<ActionSheet>(name); },
                testing::ThrowsMessage<std::exception>(
                    testing::AllOf(HasSubstr(name + ".yaml"), HasSubstr(complaint))));
  }
}

}  // namespace
}  // namespace keepward
