/*
 * Plays changes of keys, buttons and sticks by hand and checks what a control shows, which actions
 * are heard, what is stored and whether the callback came. Each test makes the scene before
 * anything else, because the helpers reach the hub through its Instance. What the hub raises is
 * gathered by name in one list, which is emptied each time it is read. A new key takes two steps,
 * a call that begins the wait and a press that answers it, and some tests then make the scene
 * again to see what the store brings back.
 */
#include "engine/storage/PreferenceStore.h"
#include "input/GameInput.h"
#include "input/InputTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The hub of the input tests, with what it raised and what the players' keys are stored as.
class KeyBindingsTest : public InputTest {
 protected:
  // Hides the MakeScene() of the base and adds the subscriptions. They belong to the hub of one
  // scene, so Restart() has to come through here as well.
  void MakeScene() {
    InputTest::MakeScene();
    GameInput& input = *GameInput::Instance;
    const std::pair<Event<>*, std::string> events[] = {
        {&input.OnKeyBindingChanged, "KeyBinding"}, {&input.OnStickBindingChanged, "StickBinding"},
        {&input.OnShowBookAction, "ShowBook"},      {&input.OnStartWaveAction, "StartWave"},
        {&input.OnNavigationAction, "Navigation"},  {&input.OnSwapWeaponAction, "SwapWeapon"},
    };
    for (const auto& [event, name] : events) {
      // The name is copied into the handler, since the array is gone when this method returns.
      event->Subscribe(&listener, [this, name = name] { heard.push_back(name); });
    }
    // This event carries the skill's number, so it does not fit the table above and is noted as
    // "Skill1" or "Skill2".
    input.OnSkillAction.Subscribe(&listener, [this](const GameInput::OnSkillActionArgs& args) {
      heard.push_back(fmt::format("Skill{}", args.SkillN));
    });
  }

  // The store is left alone between the two scenes, so the new hub finds the record that the old
  // one wrote.
  void Restart() {
    Destroy(scene);
    RunFrames();
    MakeScene();
  }

  GameInput& Input() const { return *GameInput::Instance; }
  std::string Text(Binding binding) const { return Input().GetBindingTextRaw(binding); }
  // Hands over the list and leaves it empty, so each expectation sees only what came since the
  // last call.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }
  // The fallback word tells a record that is not there from one that is there but empty.
  static std::string Stored() {
    return PreferenceStore::Get<std::string>(GameInput::PLAYER_PREFS_BINDINGS, "absent");
  }

  /// Starts the rebinding, and counts the calls of its callback.
  void Rebind(Binding binding) {
    Input().RebindBinding(binding, [this] { ++done; });
  }
  /// Presses the key as the new one and waits until it is taken.
  void Answer(Key key) {
    hand.Press(key);
    RunSeconds(0.15f);
  }

  // Makes the gamepad the device in use by pressing a button on it. The last call drops whatever
  // that press raised, so the test goes on with an empty list.
  void UsePad() {
    Send(PadConnectedEvent{});
    hand.Press(GamepadButton::Select);
    ASSERT_EQ(Input().GetActiveGameDevice(), GameDevice::Gamepad);
    Heard();
  }

  std::vector<std::string> heard;
  int done = 0;
};

TEST_F(KeyBindingsTest, EachControlShowsTheKeyOfTheDeviceInUse) {
  MakeScene();
  struct Case {
    Binding binding;
    std::string keyboard;
    std::string gamepad;
  };
  // One stick serves all directions, so Up and Right both read "LS" on a gamepad. The two stick
  // controls read the same with either device, and a control without a binding reads "Not Found".
  const Case cases[] = {
      {Binding::Up, "W", "LS"},
      {Binding::Right, "D", "LS"},
      {Binding::Move, "LS", "LS"},
      {Binding::CursorMove, "RS", "RS"},
      {Binding::Skill1, "Q", "X"},
      {Binding::Pause, "Escape", "Start"},
      {Binding::SlowTime, "1", "D-Pad/Left"},
      {Binding::Accept, "LMB", "A"},
      {Binding::MoveToPos, "RMB", "RS Press"},
      {Binding::ConstructRight, "X", "RB"},
      {Binding::Skill3, "Not Found", "Not Found"},
      {Binding::Skill4, "Not Found", "Not Found"},
  };
  for (const Case& each : cases) EXPECT_EQ(Text(each.binding), each.keyboard) << each.keyboard;
  UsePad();
  for (const Case& each : cases) EXPECT_EQ(Text(each.binding), each.gamepad) << each.gamepad;
}

TEST_F(KeyBindingsTest, ANewKeyWaitsWithTheGameStillAndSwapsWithTheControlThatHadIt) {
  MakeScene();
  Rebind(Binding::Skill1);
  // The game's own actions wait; the menus' do not, and a gamepad is not taken as a key.
  Send(PadConnectedEvent{});
  hand.Press(GamepadButton::DpadUp);
  RunSeconds(0.3f);
  // The wait is still open after 0.3 seconds, twice the time that Answer() gives a key.
  EXPECT_THAT(Heard(), ElementsAre("Navigation"));
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(Input().IsRebinding());

  // The pointer moves during the wait, and W is still what gets bound, so a movement does not
  // count as an answer.
  hand.MoveTo({300, 300});
  Answer(Key::W);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Input().IsRebinding());
  EXPECT_THAT(Heard(), ElementsAre("KeyBinding")) << "the W itself reaches nobody";
  EXPECT_EQ(Text(Binding::Skill1), "W");
  // Skill1 had Q and Up had W. Once Skill1 takes W, Up is given the Q that became free, so neither
  // control is left without a key.
  EXPECT_EQ(Text(Binding::Up), "Q");

  // W still steps through menus: the menus' keys are their own.
  hand.Press(Key::W);
  EXPECT_THAT(Heard(), UnorderedElementsAre("Skill1", "Navigation"));
  // Down and up are sent apart, because the movement has to be read while Q is held.
  hand.Send(KeyEvent{Key::Q, true});
  EXPECT_EQ(Input().GetManualMovementNormalized(), Vec2(0, 1));
  hand.Send(KeyEvent{Key::Q, false});
  // The number that ends an id is the place of the binding in its action: 0 is the keyboard key of
  // Skill1, and 1 in Move is the key for up.
  EXPECT_THAT(Stored(), HasSubstr(R"("id":"Player/Skill1/0","path":"<Keyboard>/w")"));
  EXPECT_THAT(Stored(), HasSubstr(R"("id":"Player/Move/1","path":"<Keyboard>/q")"));

  // The keys are the player's in the next scene as well.
  Restart();
  EXPECT_EQ(Text(Binding::Skill1), "W");
  hand.Press(Key::W);
  hand.Press(Key::Q);
  // Both names come from W. Q adds none, as it now stands for up, and movement is read from the
  // hub instead of being raised.
  EXPECT_THAT(Heard(), UnorderedElementsAre("Skill1", "Navigation"));
}

TEST_F(KeyBindingsTest, AKeyOfTheSameControlOrTheSameOneIsNoConflict) {
  MakeScene();
  // Enter is also the third key of accept itself, which is not searched.
  Rebind(Binding::Accept);
  Answer(Key::Enter);
  EXPECT_EQ(Text(Binding::Accept), "Enter");
  EXPECT_EQ(Text(Binding::Skill1), "Q");

  // Choosing the key that the control already has still runs the whole course: the callback, the
  // event and an entry in the record, even though Q is the default.
  Rebind(Binding::Skill1);
  Answer(Key::Q);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(Text(Binding::Skill1), "Q");
  EXPECT_EQ(Text(Binding::Up), "W");
  EXPECT_THAT(Heard(), ElementsAre("KeyBinding", "KeyBinding"));
  EXPECT_THAT(Stored(), HasSubstr(R"("id":"Player/Skill1/0","path":"<Keyboard>/q")"));
  EXPECT_THAT(Stored(), HasSubstr(R"("id":"Player/Accept/0","path":"<Keyboard>/enter")"));
}

TEST_F(KeyBindingsTest, AGamepadRebindsItsOwnButtonAndNeverTakesAStick) {
  MakeScene();
  UsePad();
  Rebind(Binding::Skill1);
  Send(PadStickEvent{Stick::Left, {0, 1}}, PadStickEvent{Stick::Right, {1, 0}});
  hand.Press(Key::K);
  RunSeconds(0.5f);
  EXPECT_EQ(done, 0) << "neither a stick nor a key";
  // The sticks go back to rest, so the button is the next thing that the wait gets.
  Send(PadStickEvent{Stick::Left, {0, 0}}, PadStickEvent{Stick::Right, {0, 0}});

  hand.Press(GamepadButton::North);
  RunSeconds(0.15f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Text(Binding::Skill1), "Y");
  // The same swap as on the keyboard: Skill1 gives up X for Y, and the former owner of Y gets X.
  // West, which is X, therefore raises SwapWeapon below.
  EXPECT_EQ(Text(Binding::SwapWeapon), "X") << "swap weapons had Y";
  Heard();
  hand.Press(GamepadButton::West);
  EXPECT_THAT(Heard(), ElementsAre("SwapWeapon"));
  Input().ResetToDefaultBindings();
  EXPECT_EQ(Text(Binding::Skill1), "X");
}

TEST_F(KeyBindingsTest, TheSticksSwapOnlyWithAGamepadAndTheResetPutsThemBack) {
  MakeScene();
  // With the keyboard in use the call does nothing at all: no event and no record.
  Input().SwapRebindBindingSticks();
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(Stored(), "absent");

  UsePad();
  Input().SwapRebindBindingSticks();
  EXPECT_THAT(Heard(), ElementsAre("KeyBinding", "StickBinding"));
  EXPECT_EQ(Text(Binding::Move), "RS");
  EXPECT_EQ(Text(Binding::CursorMove), "LS");
  Send(PadStickEvent{Stick::Right, {1, 0}}, PadStickEvent{Stick::Left, {0, -1}});
  EXPECT_EQ(Input().GetManualMovementNormalized(), Vec2(1, 0));
  EXPECT_EQ(Input().GetGamepadCursorMovementNormalized(), Vec2(0, -1));
  Send(PadStickEvent{Stick::Right, {0, 0}}, PadStickEvent{Stick::Left, {0, 0}});

  // The second swap undoes the first, and the third is the one that the restart must bring back.
  Input().SwapRebindBindingSticks();
  EXPECT_EQ(Text(Binding::Move), "LS");
  Input().SwapRebindBindingSticks();
  Restart();
  UsePad();
  EXPECT_EQ(Text(Binding::Move), "RS") << "stored";

  Input().ResetToDefaultBindings();
  EXPECT_THAT(Heard(), ElementsAre("KeyBinding", "StickBinding"));
  EXPECT_EQ(Text(Binding::Move), "LS");
  EXPECT_EQ(Text(Binding::CursorMove), "RS");
  EXPECT_EQ(Stored(), "absent");
  Input().ResetToDefaultBindings();
  // The first reset had already put the sticks back, so this one raises no StickBinding, while
  // KeyBinding comes with every reset here.
  EXPECT_THAT(Heard(), ElementsAre("KeyBinding")) << "the sticks were in place";
}

TEST_F(KeyBindingsTest, AnAbandonedWaitOrAnUnreadableRecordLeavesTheGamePlayable) {
  MakeScene();
  Rebind(Binding::Skill1);
  // A second wait ends the first and calls its callback, so done is 1 before any key is pressed. K
  // then goes to Skill2, and the single KeyBinding shows that the abandoned wait changed nothing.
  Rebind(Binding::Skill2);
  EXPECT_EQ(done, 1) << "the first wait is abandoned";
  Answer(Key::K);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(Text(Binding::Skill2), "K");
  EXPECT_THAT(Heard(), ElementsAre("KeyBinding"));

  // A scene that ends while it waits gives the keyboard back.
  Rebind(Binding::Skill1);
  Destroy(scene);
  RunFrames();
  Send(KeyEvent{Key::J, true});
  EXPECT_TRUE(Hardware().WasKeyPressed(Key::J));
  Send(KeyEvent{Key::J, false});
  EXPECT_EQ(done, 2) << "nobody is left to tell";

  // Two records that cannot be read: text whose bindings are not a list, and a number where text
  // is expected. Either replaces the K stored above, so Skill2 must be back at its default E.
  for (const bool asNumber : {false, true}) {
    if (asNumber) {
      PreferenceStore::Set<int>(GameInput::PLAYER_PREFS_BINDINGS, 7);
    } else {
      PreferenceStore::Set<std::string>(GameInput::PLAYER_PREFS_BINDINGS, R"({"bindings": 3})");
    }
    // The first pass arrives with the scene already destroyed, the second with the one that the
    // first made.
    if (scene) Destroy(scene);
    RunFrames();
    MakeScene();
    EXPECT_EQ(Text(Binding::Skill2), "E");
    hand.Press(Key::E);
    hand.Press(Key::Tab);
    EXPECT_THAT(Heard(), ElementsAre("Skill2", "ShowBook"));
  }
}

}  // namespace
}  // namespace keepward
