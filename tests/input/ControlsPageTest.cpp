/*
 * Drives the settings panel's controls page with a simulated hand and reads back what its rows and
 * key prompts show. Most tests open the page through OpenControls, then compare the picture or
 * text of a row before and after a rebind, a reset or a change of device. The prompts follow the
 * shared GameInput instance, so a hub has to exist before any prompt is made. The last tests make
 * single prompts without the panel, to check the key names, the first frame and the touch screen.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"
#include "input/MobileMaster.h"
#include "input/controls/ControlSettings.h"
#include "input/controls/KeyBindingsKeyShow.h"
#include "menus/settings/SettingsManager.h"
#include "support/InterfaceTest.h"

namespace keepward {
namespace {

constexpr std::string_view kPage = "Screen/Panel/Pages/ControlsPanel";

/// The game's settings panel over the input hub, opened on its controls page.
class ControlsPageTest : public InterfaceTest {
 protected:
  ControlsPageTest() { Screen::SetSize({1280, 720}); }

  // The hub is made before the panel, whose prompts depend on it. The panel gets a frame after
  // opening before its tab is clicked.
  void OpenControls(std::string_view hub = "extends: input/Hub") {
    Make(std::string(hub));
    Open("extends: menus/SettingsPanel");
    screen->GetComponent<SettingsManager>()->OpenSettings();
    RunFrames();
    hand.Click(At("Screen/Panel/Tabs/Controls"));
  }

  // A row may stand in either column, so a test need not know which. An unknown name throws with
  // that name in the message instead of handing back null.
  Ref<SceneObject> Row(std::string_view name) const {
    for (const std::string_view column : {"Left", "Right"}) {
      if (auto row = At(kPage)->Find(fmt::format("Columns/{}/{}", column, name))) return row;
    }
    throw std::invalid_argument(fmt::format("no row '{}'", name));
  }
  /// What the row's key shows: its picture's name, or its text.
  std::string Shown(std::string_view name) const { return ShownBy(Row(name)->Find("Key")); }
  // A prompt should show either its icon or its text. When both or neither are active the answer
  // is "both" or "nothing", so a comparison with a key's name fails on a half-updated prompt too.
  static std::string ShownBy(const Ref<SceneObject>& prompt) {
    const auto show = prompt->GetComponent<KeyBindingsKeyShow>();
    const auto icon = show->_keyBindingIcon;
    const bool iconShown = icon->GetObject()->IsActiveSelf();
    const bool textShown = show->_keyBindingTextBox->IsActiveSelf();
    if (iconShown == textShown) return iconShown ? "both" : "nothing";
    return iconShown ? icon->GetSprite().Name() : show->_keyBindingText->GetText();
  }
  bool Waiting() const { return At(kPage)->Find("PressToRebind")->IsActiveSelf(); }

  // Connecting a pad is followed by a button press, so that the pad is also the device last used.
  // The ASSERT leaves only this helper; the calling test goes on.
  void UsePad() {
    hand.Send(PadConnectedEvent{});
    hand.Press(GamepadButton::DpadDown);
    ASSERT_EQ(GameInput::Instance->GetActiveGameDevice(), GameDevice::Gamepad);
  }
};

TEST_F(ControlsPageTest, TheTabsTurnBetweenTheGeneralPageAndTheControls) {
  OpenControls();
  EXPECT_TRUE(At(kPage)->IsActiveSelf());
  EXPECT_FALSE(At("Screen/Panel/Pages/General")->IsActiveSelf());
  // The button of the open tab is switched off, so the open page can be told from its tab.
  EXPECT_FALSE(At<Button>("Screen/Panel/Tabs/Controls")->IsInteractable())
      << "the tab that is open";
  EXPECT_EQ(ControlSettings::Instance, At(kPage)->GetComponent<ControlSettings>());
  // Z turns back a page while a panel is open.
  hand.Press(Key::Z);
  EXPECT_TRUE(At("Screen/Panel/Pages/General")->IsActiveSelf());
  EXPECT_FALSE(At(kPage)->IsActiveSelf());
}

TEST_F(ControlsPageTest, ARowWaitsForItsNewKeyAndEveryPromptFollows) {
  OpenControls();
  EXPECT_EQ(Shown("Skill1"), "Q");
  // The binding's name is Escape; the prompt shortens it to ESC. Keys with a picture, such as
  // Space, give the picture's name instead.
  EXPECT_EQ(Shown("Pause"), "ESC");
  EXPECT_EQ(Shown("CenterCamera"), "ui/KeyIcons/Keyboard/Keyboard_Space");
  EXPECT_EQ(Shown("Accept"), "ui/KeyIcons/Keyboard/Keyboard_LMB");
  EXPECT_FALSE(Waiting());

  hand.Click(Row("Skill1")->Find("Key"));
  EXPECT_TRUE(Waiting());
  RunSeconds(0.5f);
  EXPECT_TRUE(Waiting()) << "until a key is pressed";
  hand.Press(Key::W);
  RunSeconds(0.15f);
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(Shown("Skill1"), "W");
  // W belonged to Up, so the two actions trade keys: Skill1 gets W and Up gets Q. No key is left
  // on two actions and no action without one.
  EXPECT_EQ(Shown("Up"), "Q") << "walking up took the old key";

  // Reset has to undo both sides of the trade, not just the row that was clicked.
  hand.Click(At(kPage)->Find("Reset"));
  EXPECT_EQ(Shown("Skill1"), "Q");
  EXPECT_EQ(Shown("Up"), "W");
}

TEST_F(ControlsPageTest, AGamepadShowsItsOwnRowsAndButtonsAndItsRowsSwapTheSticks) {
  OpenControls();
  // Reads the row's own active flag, which is what changes when the device does.
  const auto shown = [this](std::string_view name) { return Row(name)->IsActiveSelf(); };
  const auto tabPrompt = At("Screen/Panel/Tabs/Controls/Prompt");
  EXPECT_TRUE(shown("Up") && !shown("Move") && !shown("CursorMove") && !shown("StickHint"));
  EXPECT_EQ(ShownBy(tabPrompt), "nothing") << "the tab keys show only on a gamepad";

  // The stick rows change nothing while the keyboard is in use.
  int changes = 0;
  GameInput::Instance->OnKeyBindingChanged.Subscribe(&listener, [&] { ++changes; });
  // The click event is raised directly because the Move row is hidden while the keyboard is in use
  // and offers nothing to click.
  Row("Move")->Find("Key")->GetComponent<Button>()->OnClick.Raise();
  RunFrames();
  EXPECT_EQ(changes, 0);

  UsePad();
  EXPECT_TRUE(!shown("Up") && shown("Move") && shown("CursorMove") && shown("StickHint"));
  EXPECT_TRUE(shown("Skill1") && shown("Pause"));
  EXPECT_EQ(Shown("Skill1"), "ui/KeyIcons/Gamepad/Gamepad_X");
  EXPECT_EQ(Shown("Move"), "ui/KeyIcons/Gamepad/Gamepad_LS");
  EXPECT_EQ(ShownBy(tabPrompt), "ui/KeyIcons/Gamepad/Gamepad_RB");

  // One click swaps both sticks at once: Move goes from LS to RS and CursorMove takes LS. That
  // counts as a single binding change, and no wait for a button begins.
  Row("Move")->Find("Key")->GetComponent<Button>()->OnClick.Raise();
  RunFrames();
  EXPECT_EQ(Shown("Move"), "ui/KeyIcons/Gamepad/Gamepad_RS");
  EXPECT_EQ(Shown("CursorMove"), "ui/KeyIcons/Gamepad/Gamepad_LS");
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(Waiting());

  // Escape still closes the panel while a gamepad's button is awaited, and gives the wait up.
  Row("Skill1")->Find("Key")->GetComponent<Button>()->OnClick.Raise();
  EXPECT_TRUE(Waiting());
  screen->GetComponent<SettingsManager>()->CloseSettings();
  RunFrames();
  EXPECT_FALSE(GameInput::Instance->IsRebinding());
  EXPECT_FALSE(Waiting());
  // The wait ended with the panel, so this press must not become the new binding and Skill1 keeps
  // X.
  hand.Press(GamepadButton::North);
  RunSeconds(0.15f);
  EXPECT_EQ(Shown("Skill1"), "ui/KeyIcons/Gamepad/Gamepad_X");
}

TEST_F(ControlsPageTest, APromptCleansTheKeysNameForItsPictureAndShortensItsText) {
  // Each entry holds the key's name, the name used for its picture and the text shown. For the
  // picture, spaces and slashes become underscores and hyphens go, so D-Pad/Left gives DPad_Left.
  // The text changes only for some keys, such as Up Arrow to Up.
  const std::tuple<std::string_view, std::string_view, std::string_view> keys[] = {
      {"Escape", "Escape", "ESC"},
      {"Up Arrow", "Up_Arrow", "Up"},
      {"Right Arrow", "Right_Arrow", "Right"},
      {"D-Pad/Left", "DPad_Left", "D-Pad/Left"},
      {"LS Press", "LS_Press", "LS Press"},
      {"Not Found", "Not_Found", "Not Found"},
  };
  for (const auto& [key, clean, display] : keys) {
    EXPECT_EQ(KeyBindingsKeyShow::GetKeyTextClean(key), clean);
    EXPECT_EQ(KeyBindingsKeyShow::GetKeyTextDisplay(key), display);
  }

  Make("extends: input/Hub");
  // Skill3 has no key to show here, so the prompt falls back to the words Not Found and stays
  // active.
  const auto skill3 =
      Make("extends: menus/KeyPrompt\ncomponents: {KeyBindingsKeyShow: {_keyBinding: Skill3}}");
  RunFrames();
  EXPECT_EQ(ShownBy(skill3), "Not Found");
  EXPECT_TRUE(skill3->IsActiveSelf());
}

// A page of the tutorial is drawn in the frame it opens, before its prompts' first update.
TEST_F(ControlsPageTest, APromptShowsItsKeyFromTheMomentItAppears) {
  Make("extends: input/Hub");
  RunFrames();
  // No frame runs between making the prompt and reading it, so the key must already be set when
  // Make returns.
  const auto walk =
      Make("extends: menus/KeyPrompt\ncomponents: {KeyBindingsKeyShow: {_keyBinding: Up}}");
  EXPECT_EQ(ShownBy(walk), "W");
}

TEST_F(ControlsPageTest, OnATouchScreenThePromptsHide) {
  // A bare hub is enough here: the prompt needs only GameInput and a MobileMaster that says the
  // device is mobile.
  Make("components: {GameInput: , MobileMaster: {isMobile: true}}");
  const auto prompt = Make("extends: menus/KeyPrompt");
  RunFrames();
  EXPECT_FALSE(prompt->IsActiveSelf());
}

}  // namespace
}  // namespace keepward
