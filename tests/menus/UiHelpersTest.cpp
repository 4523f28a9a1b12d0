/*
 * Checks small helpers that sit on menu elements: feedback played on hover, a turning shine, a
 * randomly replayed animation, a rectangle reset and a link button. Each test opens its own piece
 * of markup, drives it by pointer, selection, direct call or the passing of time, and reads the
 * scale, property or flag that the helper leaves behind. The 0.3 s waits are three times the 0.1 s
 * scale step, so they see its end value.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/platform/Browser.h"
#include "engine/scene/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/events/EventSystem.h"
#include "menus/Hyperlink.h"
#include "menus/feedback/PlayFeedbacksOnHover.h"
#include "menus/feedback/RotateShineOverTime.h"
#include "menus/layout/ResetPositionUI.h"
#include "support/InterfaceTest.h"

namespace keepward {
namespace {

class UiHelpersTest : public InterfaceTest {};

// A button that swells while hovered; the feedback scales the button itself.
constexpr const char* kHoverButton = R"(
  components: {Canvas: }
  children:
    Button:
      extends: ui/Button
      components:
        UiRect: {position: [-400, 0]}
        FeedbackPlayer: {steps: [{kind: Scale, to: 1.2, seconds: 0.1}]}
        PlayFeedbacksOnHover: {OnHoverFeedback: .}
    Elsewhere:
      extends: ui/Button
      components: {UiRect: {position: [400, 0]}}
)";

TEST_F(UiHelpersTest, HoverSwellsTheButtonAndLeavingUndoesIt) {
  Open(kHoverButton);
  const auto button = At("Button");
  hand.MoveTo(button);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(button->LocalScale().x, 1.2f);
  EXPECT_TRUE(At<PlayFeedbacksOnHover>("Button")->HasPlayedHoverFeedback());
  EXPECT_EQ(World::Get<EventSystem>().Selected().Get(), button.Get());

  hand.MoveTo(At("Elsewhere"));
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(button->LocalScale().x, 1.0f);
  EXPECT_FALSE(At<PlayFeedbacksOnHover>("Button")->HasPlayedHoverFeedback());
  EXPECT_FALSE(World::Get<EventSystem>().Selected());
}

TEST_F(UiHelpersTest, AButtonHiddenInMidHoverIsPutBackAndOneNeverHoveredIsLeftAlone) {
  Open(kHoverButton);
  const auto button = At("Button");
  hand.MoveTo(button);
  // Half of the 0.1 s step, so the button is hidden while partly scaled. No frame runs before the
  // check, so the scale has to be put back within SetActive(false).
  RunSeconds(0.05f);
  button->SetActive(false);
  EXPECT_FLOAT_EQ(button->LocalScale().x, 1.0f);
  EXPECT_FALSE(At<PlayFeedbacksOnHover>("Button")->HasPlayedHoverFeedback());

  // Not hovered: whatever else scaled it stays as it is.
  button->SetActive(true);
  hand.MoveTo(At("Elsewhere"));
  RunFrames(2);
  // 0.5 is neither the rest scale 1 nor the swollen 1.2, so a reset on hiding would show.
  button->SetLocalScale(Vec2(0.5f));
  button->SetActive(false);
  EXPECT_FLOAT_EQ(button->LocalScale().x, 0.5f);
}

TEST_F(UiHelpersTest, SelectingWithTheKeysPlaysTheHoverToo) {
  Open(kHoverButton);
  World::Get<EventSystem>().SetSelected(At("Button"));
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(At("Button")->LocalScale().x, 1.2f);
  World::Get<EventSystem>().SetSelected(At("Elsewhere"));
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(At("Button")->LocalScale().x, 1.0f);
}

// A card that swells as a whole, with a button on it whose own hover is handed on to the card.
TEST_F(UiHelpersTest, AnInnerButtonHandsThePointersEntryOnToTheNearestListeningAncestor) {
  Open(R"(
    components: {Canvas: }
    children:
      Card:
        components:
          UiRect: {size: [300, 300]}
          FeedbackPlayer: {steps: [{kind: Scale, to: 1.2, seconds: 0.1}]}
          PlayFeedbacksOnHover: {OnHoverFeedback: .}
        children:
          Face:
            children:
              Button:
                extends: ui/Button
                components:
                  FeedbackPlayer: {steps: [{kind: Scale, to: 0.5, seconds: 0.1}]}
                  PlayFeedbacksOnHover: {OnHoverFeedback: .}
  )");
  // The event is passed on by a direct call, with no pointer moved onto the card, so the card's
  // swelling comes from the handing on alone. Face has no listener, so the search must climb past
  // it to Card. The button's own step goes to 0.5 and would show if it had played as well.
  At<PlayFeedbacksOnHover>("Card/Face/Button")->PassEventToParent(PointerEvent{});
  RunSeconds(0.3f);
  EXPECT_TRUE(At<PlayFeedbacksOnHover>("Card")->HasPlayedHoverFeedback());
  EXPECT_FLOAT_EQ(At("Card")->LocalScale().x, 1.2f);
  EXPECT_FALSE(At<PlayFeedbacksOnHover>("Card/Face/Button")->HasPlayedHoverFeedback());
  EXPECT_FLOAT_EQ(At("Card/Face/Button")->LocalScale().x, 1.0f);
}

TEST_F(UiHelpersTest, TheShineTurnsOnGameTimeAndWrapsAfterAFullTurn) {
  Open(R"(
    components: {Canvas: }
    children:
      Gem:
        components:
          Image: {properties: {_ShineGlow: 1}}
          RotateShineOverTime: {image: .}
  )");
  const auto shine = At<RotateShineOverTime>("Gem");
  const auto image = At<Image>("Gem");
  RunSeconds(3);
  const float atThree = shine->CurrentRotation();
  EXPECT_NEAR(atThree, 3, 0.1f);
  EXPECT_FLOAT_EQ(image->properties.Get(MaterialFloat::ShineRotate), atThree);
  // The shine turns by about one unit a second: 3 + 3.5 = 6.5, and less 6.28 that leaves about
  // 0.22. The tolerance of 0.1 takes up the frame steps.
  RunSeconds(3.5f);  // Past 6.28 it starts again from near 0.
  EXPECT_NEAR(shine->CurrentRotation(), 6.5f - 6.28f, 0.1f);

  Time::SetScale(0);
  const float paused = shine->CurrentRotation();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(shine->CurrentRotation(), paused);
  Time::SetScale(1);
}

// A coin is tossed once a second of game time for whether the decoration replays its state.
TEST_F(UiHelpersTest, TheReplayIsTossedForOnceASecondOfGameTimeAndNotWhilePaused) {
  Content().AddFile("animations/Decoration.yaml", R"(
    type: AnimatorController
    bools: {TransitionToSelf: false}
    states: {Idle: {clip: {loop: true}}}
  )");
  const auto animator =
      Make("components: {Animator: {controller: Decoration}, RandomAnimationController: }")
          ->GetComponent<Animator>();
  RunFrames();
  bool shown = animator->GetBool("TransitionToSelf");
  float lastFlip = Time::Now();
  int flips = 0;
  // 1800 frames are thirty seconds at 60 a second. A toss that falls the same way as the last
  // leaves no trace, so the loop sees changes, which may lie one, two or more seconds apart but no
  // closer than one. A fair coin gives about 15 changes; two or fewer in thirty tosses come up
  // less than once in two million runs.
  for (int frame = 0; frame < 60 * 30; ++frame) {
    RunFrames();
    if (animator->GetBool("TransitionToSelf") == shown) continue;
    shown = !shown;
    ++flips;
    EXPECT_GT(Time::Now() - lastFlip, 0.99f) << "tossed twice within a second";
    lastFlip = Time::Now();
  }
  EXPECT_GT(flips, 2) << "thirty tosses of a coin";

  Time::SetScale(0);
  for (int frame = 0; frame < 60 * 30; ++frame) {
    RunFrames();
    // Asserted, not expected, so that a failure ends the loop and is reported once instead of for
    // up to 1800 frames.
    ASSERT_EQ(animator->GetBool("TransitionToSelf"), shown) << "tossed while paused";
  }
  Time::SetScale(1);
}

TEST_F(UiHelpersTest, ResetPositionSnapsTheRectangleToItsAnchorsAndGoes) {
  Open(R"(
    components: {Canvas: }
    children:
      Frame:
        components:
          UiRect: {anchor: Stretch, position: [30, -40], size: [-100, 60]}
          ResetPositionUI:
  )");
  const auto rect = At<UiRect>("Frame");
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(0));
  EXPECT_EQ(rect->SizeDelta(), Vec2(0));
  EXPECT_FALSE(At<ResetPositionUI>("Frame"));
}

class HyperlinkTest : public UiHelpersTest {
 protected:
  void OpenLinkButton(std::string_view link) {
    Open(fmt::format(R"(
      components: {{Canvas: }}
      children:
        Feedback:
          extends: ui/Button
          components:
            Hyperlink: {{link: "{}"}}
            Button: {{onClick: {{target: ., call: OpenLink}}}}
    )",
                     link));
    // A test may open a second button, and subscribing again would record each address twice. The
    // listener is made apart from the opened screen, because that screen is destroyed between two
    // clicks while the recording goes on.
    if (!listener) {
      listener = Make("{}");
      World::Get<Browser>().OnOpen.Subscribe(
          listener.Get(), [this](const std::string& address) { opened.push_back(address); });
    }
  }
  std::vector<std::string> opened;
  Ref<SceneObject> listener;
};

TEST_F(HyperlinkTest, WithoutAnAddressTheButtonIsHidden) {
  OpenLinkButton("");
  EXPECT_FALSE(At("Feedback")->IsActiveSelf());
}

TEST_F(HyperlinkTest, TheStoredFormAddressOpensInTheBrowserUnlessTheButtonHasItsOwn) {
  PreferenceStore::Set(Hyperlink::kFeedbackFormKey, std::string("https://example.org/form"));
  OpenLinkButton("");
  ASSERT_TRUE(At("Feedback")->IsActiveSelf());
  hand.Click(At("Feedback"));
  RunFrames();
  Destroy(screen);
  RunFrames();
  OpenLinkButton("https://example.org/other");
  hand.Click(At("Feedback"));
  RunFrames();
  // The stored address is still set when the second button opens, so the second entry shows that a
  // button's own link comes first.
  EXPECT_THAT(opened,
              testing::ElementsAre("https://example.org/form", "https://example.org/other"));
  // Preferences are static and not part of the screen; a key left behind could show the button in
  // the test that expects it hidden.
  PreferenceStore::DeleteKey(Hyperlink::kFeedbackFormKey);
}

}  // namespace
}  // namespace keepward
