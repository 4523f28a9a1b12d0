/*
 * Tests what shows the player that something can be used or needs attention: outlines, lit
 * material values, a clickable object in the world and a bouncing marker. The outlines last only
 * as long as they are asked for again, so the tests step frame by frame and check both that they
 * appear and that they go. The trigger joins hovering, feedback, input and the settings panel, and
 * there the order of press, close and release decides the result. The marker is followed over a
 * full swing of its bounce.
 */
#include <gmock/gmock.h>

#include "core/health/HealthSystem.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/devices/Devices.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/OutlineHighlight.h"
#include "engine/graphics/SpriteRenderer.h"
#include "input/GameInput.h"
#include "input/UIManager.h"
#include "menus/feedback/GenericIndicator.h"
#include "menus/feedback/HighlightOutline2.h"
#include "menus/feedback/HighlightOutlineMat.h"
#include "menus/feedback/InteractableUITrigger.h"
#include "menus/settings/SettingsManager.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

/// Hovers its target in each frame while told to, and notes whether the outline was on after all
/// the frame's updates.
class Hoverer final : public Component {
 public:
  Ref<HighlightOutline2> target;
  bool hovering = false;
  std::vector<bool> seen;

 private:
  void Update() override {
    if (hovering) target->HighlightObject();
  }
  // Runs after the Update of all components, so the note holds the frame's final state, whichever
  // of the hoverer and the outline was updated first.
  void LateUpdate() override { seen.push_back(target->IsHighlighted()); }
};

class HighlightsTest : public WorldTest {
 protected:
  HighlightsTest() {
    // Types must be registered before a scene text can name them, as the texts below do with
    // TestBaseStats and Hoverer.
    RegisterTestUnitTypes(Content().Types());
    Register<Hoverer>();
  }
};

TEST_F(HighlightsTest, AnObjectIsOutlinedInEachFrameItIsHoveredAndNoLonger) {
  const auto tower = Make(R"(
    components: {HighlightOutline2: }
    children:
      Look: {components: {SpriteRenderer: {sprite: buildings/node}, OutlineHighlight: }}
  )");
  const auto outline = tower->GetComponent<HighlightOutline2>();
  const auto hoverer = Make("components: {Hoverer: }")->GetComponent<Hoverer>();
  // Needed before the first frame, because LateUpdate reads the target even while nothing is
  // hovered.
  hoverer->target = outline;
  hoverer->hovering = true;
  RunFrames(10);
  hoverer->hovering = false;
  RunFrames(2);
  // Ten hovered frames and two without: the outline is on in the very first one and already off in
  // the eleventh, with no frame of delay either way.
  EXPECT_THAT(hoverer->seen, testing::ElementsAre(true, true, true, true, true, true, true, true,
                                                  true, true, false, false));
  EXPECT_FALSE(tower->Find("Look")->GetComponent<OutlineHighlight>()->IsOn());
}

TEST_F(HighlightsTest, AnOutlinedUnitThatDiesLosesItsOutlineAtOnce) {
  const auto unit = Make(R"(
    components: {TestBaseStats: {values: {HP: 10}}, StatsSystem: , HealthSystem: ,
                 HighlightOutline2: , SpriteRenderer: {sprite: buildings/node}, OutlineHighlight: }
  )");
  RunFrames();
  unit->GetComponent<HighlightOutline2>()->HighlightObject();
  ASSERT_TRUE(unit->GetComponent<OutlineHighlight>()->IsOn());
  // 50 damage against 10 hit points kills the unit. No frame runs before the check, so the outline
  // has to go off within this call and not at the next update.
  unit->GetComponent<HealthSystem>()->Damage(50);
  EXPECT_FALSE(unit->GetComponent<OutlineHighlight>()->IsOn());
}

// The setting oldEnemy picks one of two looks. With it the hit glow goes to 100 and the glow to 5
// while the inner outline stays at 0; without it the inner outline goes to 1 and both glows stay
// at 0. The outer outline is lit in both.
TEST_F(HighlightsTest, MaterialHighlightsLightTheirValuesUntilTheEndOfTheFrame) {
  for (bool oldEnemy : {false, true}) {
    const auto unit = Make(fmt::format(R"(
      components: {{HighlightOutlineMat: {{oldEnemy: {}}}}}
      children: {{Body: {{components: {{SpriteRenderer: {{sprite: buildings/node}}}}}}}}
    )",
                                       oldEnemy));
    // Held by reference, so the reads after the frame see the renderer's present values and not a
    // copy from before the highlight.
    const auto& values = unit->Find("Body")->GetComponent<SpriteRenderer>()->properties;
    unit->GetComponent<HighlightOutlineMat>()->HighlightObject();
    EXPECT_EQ(values.Get(MaterialFloat::OutlineAlpha), 1);
    EXPECT_EQ(values.Get(MaterialFloat::InnerOutlineThickness), oldEnemy ? 0 : 1);
    EXPECT_EQ(values.Get(MaterialFloat::HitEffectGlow), oldEnemy ? 100 : 0);
    EXPECT_EQ(values.Get(MaterialFloat::Glow), oldEnemy ? 5 : 0);
    RunFrames();
    for (MaterialFloat each : {MaterialFloat::OutlineAlpha, MaterialFloat::InnerOutlineThickness,
                               MaterialFloat::HitEffectGlow, MaterialFloat::Glow}) {
      EXPECT_EQ(values.Get(each), 0);
    }
  }
}

// HandlePlayerInteraction serves hovering and clicking alike: it lights the outline and plays the
// feedback in either case, and returns true only when a fresh press makes it a click.
TEST_F(HighlightsTest, AWorldTriggerHighlightsWhileHoveredAndRunsItsCallsOnAClick) {
  const auto input = Make("components: {GameInput: {}}")->GetComponent<GameInput>();
  const auto ui = Make(R"(
    components: {UIManager: , SettingsManager: {_panel: Panel}}
    children: {Panel: {active: false}}
  )");
  const auto trigger = Make(R"(
    components:
      InteractableUITrigger:
        cursorType: Shop
        onHoverFeedback: Hover
        onClickEvent: {target: /Sign, call: SetActive, with: false}
      PointerHover:
      HighlightOutline2:
      SpriteRenderer: {sprite: buildings/node}
      OutlineHighlight:
    children:
      Hover: {components: {FeedbackPlayer: {steps: [{kind: Move, to: [0, 1], seconds: 10}]}}}
      Sign: {}
  )")
                           ->GetComponent<InteractableUITrigger>();
  const auto hover = trigger->GetObject()->Find("Hover")->GetComponent<FeedbackPlayer>();
  int clicks = 0;
  trigger->OnInteractableClicked.Subscribe(&listener, [&] { ++clicks; });
  RunFrames();

  EXPECT_EQ(trigger->GetCursorType(), CursorType::Shop);
  EXPECT_FALSE(trigger->HandlePlayerInteraction()) << "only hovered";
  EXPECT_TRUE(trigger->GetObject()->GetComponent<HighlightOutline2>()->IsHighlighted());
  EXPECT_TRUE(hover->IsPlaying());
  EXPECT_EQ(hover->GetDirection(), FeedbackDirection::Forwards);
  trigger->HandlePlayerStopInteraction();
  // The feedback's move takes 10 seconds, so it is still under way here and turns round instead of
  // starting from its end.
  EXPECT_EQ(hover->GetDirection(), FeedbackDirection::Backwards);

  // The tap that closes a panel does not reach the world under it.
  const auto settings = ui->GetComponent<SettingsManager>();
  settings->OpenSettings();
  RunFrames();
  World::Get<Devices>().Feed(MouseButtonEvent{MouseButton::Left, true});
  RunFrames();
  // The press is still held when the panel closes. This makes sure that the refusal below comes
  // from the panel just closed and not from a press that never arrived.
  ASSERT_TRUE(input->IsPressingInteract());
  settings->CloseSettings();
  EXPECT_FALSE(trigger->HandlePlayerInteraction());
  EXPECT_EQ(clicks, 0);

  World::Get<Devices>().Feed(MouseButtonEvent{MouseButton::Left, false});
  // A frame between release and press lets the input see the button up, so that the next press
  // counts as a new one.
  RunFrames();
  World::Get<Devices>().Feed(MouseButtonEvent{MouseButton::Left, true});
  RunFrames();
  EXPECT_TRUE(trigger->HandlePlayerInteraction());
  EXPECT_EQ(clicks, 1);
  // The click also ran the call set up in the scene, which switches the Sign object off, besides
  // raising the event.
  EXPECT_FALSE(trigger->GetObject()->Find("Sign")->IsActiveSelf());
}

// The marker stands 2 above its point and swings by the sine of the time, so its height runs
// between 1 and 3.
TEST_F(HighlightsTest, TheIndicatorBouncesOverItsPointOrTarget) {
  const auto object = Make(R"(
    components: {GenericIndicator: }
    children: {Marker: {components: {SpriteRenderer: {sprite: buildings/node}}}}
  )");
  const auto indicator = object->GetComponent<GenericIndicator>();
  const auto marker = object->Find("Marker");
  EXPECT_FALSE(marker->IsActiveSelf());
  EXPECT_EQ(GenericIndicator::Instance, indicator);

  indicator->ShowIndicatorPosition({3, 4});
  EXPECT_TRUE(marker->IsActiveSelf());
  // Both start outside the possible heights, so the first frame replaces them.
  float lowest = 100, highest = -100;
  // At 60 frames a second this is 7 seconds, longer than the sine's period of about 6.28, so the
  // highest and the lowest point are both passed.
  for (int frame = 0; frame < 60 * 7; ++frame) {
    RunFrames();
    EXPECT_FLOAT_EQ(object->Position().x, 3);
    const float height = object->Position().y - 4;
    EXPECT_FLOAT_EQ(height, 2 + std::sin(Time::Now()));
    lowest = std::min(lowest, height);
    highest = std::max(highest, height);
  }
  EXPECT_NEAR(lowest, 1, 1e-3f);
  EXPECT_NEAR(highest, 3, 1e-3f);

  const auto tower = Make("position: [-5, 1]");
  indicator->ShowIndicatorTransform(tower, {0.5f, 0});
  RunFrames();
  // The target's x of -5 plus the offset of 0.5.
  EXPECT_FLOAT_EQ(object->Position().x, -4.5f);
  // Hides the marker and also lets go of the target: a frame later the object is back at x 0
  // instead of following the tower.
  indicator->ResetIndicator();
  RunFrames();
  EXPECT_FALSE(marker->IsActiveSelf());
  EXPECT_FLOAT_EQ(object->Position().x, 0);
}

}  // namespace
}  // namespace keepward
