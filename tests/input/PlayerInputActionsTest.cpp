/*
 * Checks the action tables directly, with no scene around them: first the order of the bindings
 * within an action, then the way in which notices reach a receiver. The second test enables the
 * interface's actions, sends raw key and mouse events, and reads what two receivers noted while
 * they were added, replaced and removed.
 */
#include "input/PlayerInputActions.h"
#include "support/DeviceTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each notice of the interface's actions that it hears.
class UIReceiver final : public Object, public IUIActions {
 public:
  void OnNavigate(const ActionNotice& context) override { Note("Navigate", context); }
  void OnSubmit(const ActionNotice& context) override { Note("Submit", context); }
  void OnCancel(const ActionNotice& context) override { Note("Cancel", context); }
  void OnPoint(const ActionNotice& context) override { Note("Point", context); }
  void OnClick(const ActionNotice& context) override { Note("Click", context); }
  void OnScrollWheel(const ActionNotice& context) override { Note("ScrollWheel", context); }
  void OnMiddleClick(const ActionNotice& context) override { Note("MiddleClick", context); }
  void OnRightClick(const ActionNotice& context) override { Note("RightClick", context); }
  void OnTrackedDevicePosition(const ActionNotice& context) override { Note("Tracked", context); }
  void OnTrackedDeviceOrientation(const ActionNotice& context) override {
    Note("Tracked", context);
  }

  std::vector<std::string> heard;

 private:
  void Note(std::string_view action, const ActionNotice& context) {
    // The phase is used as an index here, so the names must stand in the order of its values.
    constexpr std::string_view kPhases[] = {"started", "performed", "canceled"};
    heard.push_back(fmt::format("{} {}", action, kPhases[static_cast<int>(context.phase)]));
  }
};

class PlayerInputActionsTest : public DeviceTest {
 protected:
  PlayerInputActions actions;
};

TEST_F(PlayerInputActionsTest, RebindableActionsKeepTheirKeysFirstAndTheirButtonsSecond) {
  const auto path = [](const Ref<MappedAction>& action, int index) {
    return action->Bindings().at(index).path;
  };
  const auto player = actions.Player();
  // The places matter outside this table too: a stored record names the key for up as
  // Player/Move/1, which is the W read here.
  EXPECT_EQ(path(player.Move(), 1), "<Keyboard>/w");
  EXPECT_EQ(path(player.Move(), 4), "<Keyboard>/d");
  EXPECT_EQ(path(player.Move(), 9), "<Gamepad>/leftStick");
  EXPECT_EQ(path(player.CursorPosition(), 0), "<Gamepad>/rightStick");
  EXPECT_EQ(path(player.Accept(), 3), "<Touchscreen>/Press");
  // These actions have one key or mouse button at 0 and one gamepad button at 1. Move and Accept
  // have more bindings and are checked by place above.
  for (const Ref<MappedAction>& action :
       {player.SwapWeapon(), player.Skill1(), player.Pause(), player.StartWave(),
        player.ConstructLeft(), player.MoveToPos()}) {
    // The checks in this loop share their lines, so the trace tells which action failed.
    SCOPED_TRACE(action->Name());
    EXPECT_THAT(path(action, 0),
                testing::AnyOf(testing::StartsWith("<Keyboard>"), testing::StartsWith("<Mouse>")));
    EXPECT_THAT(path(action, 1), testing::StartsWith("<Gamepad>"));
  }
  EXPECT_EQ(actions.KeyboardMouseScheme().devices,
            (std::vector<std::string>{"<Keyboard>", "<Mouse>"}));
  // The two schemes share a group, so a binding made for one belongs to the other as well.
  EXPECT_EQ(actions.Gamepad1Scheme().bindingGroup, actions.GamepadScheme().bindingGroup);
}

TEST_F(PlayerInputActionsTest, AReceiverHearsEveryPhaseUntilItIsRemovedOrReplaced) {
  UIReceiver receiver;
  UIReceiver other;
  const auto ui = actions.UI();
  ui.Enable();
  ui.AddCallbacks(&receiver);
  // Adding the same receiver again has no effect: one press and release of Escape gives three
  // notes below, not six.
  ui.AddCallbacks(&receiver);
  Send(KeyEvent{Key::Escape, true});
  Send(KeyEvent{Key::Escape, false});
  EXPECT_THAT(receiver.heard, ElementsAre("Cancel started", "Cancel performed", "Cancel canceled"));

  receiver.heard.clear();
  // SetCallbacks() puts the new receiver in place of those already there, while AddCallbacks()
  // leaves them.
  ui.SetCallbacks(&other);
  // Unlike Escape, the middle button gives no "started" when it goes down, only "performed".
  Send(MouseButtonEvent{MouseButton::Middle, true});
  EXPECT_THAT(receiver.heard, IsEmpty());
  EXPECT_THAT(other.heard, ElementsAre("MiddleClick performed"));
  ui.RemoveCallbacks(&other);
  // The release comes after the removal, so the list keeps its single note.
  Send(MouseButtonEvent{MouseButton::Middle, false});
  EXPECT_THAT(other.heard, ElementsAre("MiddleClick performed"));

  actions.Dispose();
  // The handle was taken before Dispose(), and it no longer leads to an action map.
  EXPECT_FALSE(ui.Get());
}

}  // namespace
}  // namespace keepward
