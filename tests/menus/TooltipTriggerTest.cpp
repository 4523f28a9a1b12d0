/*
 * Checks when a tooltip trigger opens its window, for which element, and what closes it again:
 * pointer, held touch, menu selection, gamepad or timed popup. Two elements use the same tooltip
 * style and so the same window, which is why the tests ask for whom it is up as well as whether it
 * is. Input goes in through the hand or the EventSystem, frames or seconds run where a wait is
 * needed, and Showing() reads the result. Game time stands still throughout, so the waits are in
 * real time.
 */
#include <gmock/gmock.h>

#include "engine/platform/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "support/InterfaceTest.h"

namespace keepward {
namespace {

class TooltipTriggerTest : public InterfaceTest {
 protected:
  TooltipTriggerTest() {
    Screen::SetSize({1920, 1080});
    Time::SetScale(0);  // The game's pause holds up no tooltip.
  }

  // Doubled braces are literal ones to fmt; the two single pairs take touch, printed as true or
  // false, and then extra. The text of extra lands among the TooltipTrigger's keys, 18 spaces in,
  // so a second line inside it must bring those 18 spaces itself to stay at the same level.
  void OpenHud(bool touch, std::string_view extra = "") {
    Open(fmt::format(R"(
      children:
        Tooltips: {{extends: ui/Tooltips, components: {{TooltipService: {{touchSupport: {}}}}}}}
        Hud:
          components: {{Canvas: {{}}}}
          children:
            Gold:
              components:
                UiRect: {{position: [-300, 0], size: 100}}
                Image: {{}}
                TooltipTrigger:
                  tooltipStyle: TraitsRelicsSkillsDescription
                  parameterizedTextFields: [{{name: TitleText, placeholder: "%TitleText%", value: Gold}}]
                  {}
            Crystals:
              components:
                UiRect: {{position: [300, 0], size: 100}}
                Image: {{}}
                TooltipTrigger: {{tooltipStyle: TraitsRelicsSkillsDescription}}
    )",
                     touch, extra));
    gold = At<TooltipTrigger>("Hud/Gold");
    crystals = At<TooltipTrigger>("Hud/Crystals");
    crystals->SetText("TitleText", "Crystals");
    RunFrames();
  }
  /// Whether the shared window is up, and for whom.
  std::string Showing() const {
    const auto window = gold->GetTooltip();
    if (!window->IsShown()) return "";
    // "?" stands for a window that is up while neither trigger claims it, which keeps that case
    // apart from a closed window.
    return gold->IsShownHere() ? "Gold" : crystals->IsShownHere() ? "Crystals" : "?";
  }
  std::string Title() const {
    return gold->GetTooltip()
        ->GetObject()
        ->Find("Header/TitleText")
        ->GetComponent<Text>()
        ->GetText();
  }

  Ref<TooltipTrigger> gold;
  Ref<TooltipTrigger> crystals;
};

TEST_F(TooltipTriggerTest, WithAMouseItOpensAfterTheDelayOverItsElementAndClosesOnLeaving) {
  OpenHud(false);
  ASSERT_TRUE(gold->GetTooltip());
  EXPECT_EQ(gold->GetTooltip(), crystals->GetTooltip()) << "one window for each style";
  hand.MoveTo(At("Hud/Gold"));
  // The two waits bracket the delay: still closed at 0.15 s, open by 0.25 s.
  RunSeconds(0.15f);
  EXPECT_EQ(Showing(), "");
  RunSeconds(0.1f);
  EXPECT_EQ(Showing(), "Gold");
  EXPECT_EQ(Title(), "Gold");
  const Rect window = gold->GetTooltip()->GetRect()->WorldBounds();
  const Rect slot = UiRect::Of(At("Hud/Gold"))->WorldBounds();
  EXPECT_GT(window.min.y, slot.max.y - 1) << "above it";

  hand.MoveTo(At("Hud/Crystals"));
  RunSeconds(0.3f);
  EXPECT_EQ(Showing(), "Crystals");
  EXPECT_EQ(Title(), "Crystals");
  hand.MoveTo(Vec2(960, 900));
  RunFrames();
  EXPECT_EQ(Showing(), "");

  // The menu keys' selection of a control shows nothing without touch support, for the control
  // has a look of its own; an element that is only a tooltip shows it at once. Deselecting hides.
  At("Hud/Crystals")->AddComponent<Button>();
  World::Get<EventSystem>().SetSelected(At("Hud/Crystals"));
  RunSeconds(0.5f);
  EXPECT_EQ(Showing(), "");
  World::Get<EventSystem>().SetSelected(At("Hud/Gold"));
  // No frame runs between the selection and the check, so the trigger has to answer within
  // SetSelected itself.
  EXPECT_EQ(Showing(), "Gold");
  World::Get<EventSystem>().SetSelected(nullptr);
  EXPECT_EQ(Showing(), "");
}

TEST_F(TooltipTriggerTest, AWindowThatStaysOpenAndBlocksOutlastsThePointer) {
  OpenHud(false, "staysOpen: true\n                  isBlocking: true");
  hand.MoveTo(At("Hud/Gold"));
  RunSeconds(0.3f);
  hand.MoveTo(Vec2(960, 900));
  RunFrames();
  EXPECT_EQ(Showing(), "Gold");
  gold->ForceHideTooltip();
  EXPECT_EQ(Showing(), "");
}

TEST_F(TooltipTriggerTest, APopupShowsForItsSecondsOfRealTime) {
  OpenHud(false);
  gold->Popup(1);
  EXPECT_EQ(Showing(), "Gold");
  crystals->Popup(1);
  EXPECT_EQ(Showing(), "Crystals");
  // No time has passed since gold's first call, so its one second is still running although the
  // window has gone over to Crystals. This call must be dropped; if it counted, Gold would take
  // the window back and hold it for five seconds, past the 1.1 s at which it is expected closed.
  gold->Popup(5);
  EXPECT_EQ(Showing(), "Crystals") << "a popup that runs is not started again";
  RunSeconds(0.9f);
  EXPECT_EQ(Showing(), "Crystals");
  RunSeconds(0.2f);
  EXPECT_EQ(Showing(), "") << "the paused game does not hold it";
}

TEST_F(TooltipTriggerTest, WithTouchAHeldPressShowsItAndALongHoldSwallowsTheClick) {
  OpenHud(true);
  hand.MoveTo(At("Hud/Gold"));
  RunSeconds(0.5f);
  EXPECT_EQ(Showing(), "") << "hovering means nothing on a touch screen";

  hand.Touch(TouchPhase::Began, At("Hud/Gold"));
  RunSeconds(0.3f);
  EXPECT_EQ(Showing(), "Gold");
  hand.Touch(TouchPhase::Ended, At("Hud/Gold"));
  RunFrames();
  EXPECT_EQ(Showing(), "");
  EXPECT_FALSE(gold->IsSuppressingClick()) << "a short hold is a click";

  hand.Touch(TouchPhase::Began, At("Hud/Gold"));
  RunSeconds(0.45f);
  hand.Touch(TouchPhase::Ended, At("Hud/Gold"));
  RunFrames();
  // Reading the flag clears it, so a caller must ask once for each click and keep the answer. The
  // hold of 0.45 s sets it; the one of 0.3 s above does not.
  EXPECT_TRUE(gold->IsSuppressingClick());
  EXPECT_FALSE(gold->IsSuppressingClick()) << "once only";
}

TEST_F(TooltipTriggerTest, WithTouchASelectionShowsItAtOnceAndTheNextHidesIt) {
  OpenHud(true);
  World::Get<EventSystem>().SetSelected(At("Hud/Gold"));
  EXPECT_EQ(Showing(), "Gold");
  EXPECT_TRUE(TooltipTrigger::IsTooltipActive());
  World::Get<EventSystem>().SetSelected(At("Hud/Crystals"));
  EXPECT_EQ(Showing(), "Crystals");
  TooltipTrigger::HideAllTooltips();
  EXPECT_EQ(Showing(), "");
  EXPECT_FALSE(TooltipTrigger::IsTooltipActive());
}

TEST_F(TooltipTriggerTest, OnAGamepadASelectionShowsItAsOnATouchScreen) {
  OpenHud(false);
  Make("components: {GameInput: }");
  RunFrames();
  hand.Press(GamepadButton::South);
  RunFrames(2);
  // Stops the test if the press has not made the pad the active device, since touch support is off
  // here and the rest would then be about another device.
  ASSERT_EQ(GameInput::Instance->GetActiveGameDevice(), GameDevice::Gamepad);
  World::Get<EventSystem>().SetSelected(At("Hud/Gold"));
  EXPECT_EQ(Showing(), "Gold");
  World::Get<EventSystem>().SetSelected(nullptr);
  EXPECT_EQ(Showing(), "") << "deselecting hides it";
}

TEST_F(TooltipTriggerTest, AWindowThatWouldLeaveTheScreenIsBroughtBack) {
  OpenHud(false);
  // Measured from the centre of a 1080-high screen the top edge is at 540, so an element at 520
  // leaves no room for a window above it.
  UiRect::Of(At("Hud/Gold"))->SetAnchoredPosition({-300, 520});
  RunFrames();
  gold->StartHover();
  RunFrames();
  const Rect window = gold->GetTooltip()->GetRect()->WorldBounds();
  const Rect screen =
      gold->GetTooltip()->GetRect()->GetComponentInParent<Canvas>()->GetRect()->WorldBounds();
  EXPECT_LE(window.max.y, screen.max.y);
  EXPECT_GE(window.min.y, screen.min.y);
}

}  // namespace
}  // namespace keepward
