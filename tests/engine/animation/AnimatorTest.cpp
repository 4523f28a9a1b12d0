/*
 * Plays a small controller frame by frame and checks its events, transitions, poses and error
 * messages. `kFighter` describes the states; the fixture registers the action `Note`, so that the
 * clips' events end up in an `EventLog` on the same object as the animator. Tests set parameters,
 * run frames and then compare the marks in the log, the current state or the playhead. The last
 * test leaves the animator out and samples key curves directly.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes the events that reach it.
class EventLog final : public Component {
 public:
  void Note(int mark) {
    marks.push_back(mark);
    // The mark is stored first, so it is kept even when the reaction switches the object off.
    if (reaction) reaction(mark);
  }

  std::vector<int> marks;
  // Lets a test act from inside an event, while the animator is still in the middle of its step.
  std::function<void(int)> reaction;
};

// The order of the transitions matters: from Stand, a strike with Aim above 0.5 meets the
// StrikeHigh line before the plain one. A line without `from` applies in whatever state the
// animator is. The events of the walk are listed out of order, with one at each end of the loop,
// to test sorting and the seam. A clip without a length lasts 1 second.
constexpr auto kFighter = R"(
type: AnimatorController
triggers: [Strike, Cancel, Die]
bools: {Moving: false}
floats: {Pace: 1, Aim: 0}
states:
  Stand: {clip: {loop: true}}
  Walk:
    speedFrom: Pace
    clip:
      length: 0.5
      loop: true
      events:
        - {time: 0.5, name: Note, value: 3}
        - {time: 0, name: Note, value: 1}
        - {time: 0.2, name: Note, value: 2}
  Strike:
    speedFrom: Pace
    clip: {name: Slash, events: [{time: 0.5, name: Note, value: 10}, {time: 1, name: Note, value: 11}]}
  StrikeHigh: {clip: {}}
  Dead: {}
transitions:
  - {to: Dead, when: [Die]}
  - {from: [Stand], to: StrikeHigh, when: [Strike, Aim > 0.5]}
  - {from: [Stand, Strike], to: Strike, when: [Strike]}
  - {from: [Strike], to: Stand, when: [Cancel]}
  - {from: [Strike, Stand], to: Walk, when: [Moving], exitTime: 1}
  - {from: [Strike, StrikeHigh], to: Stand}
  - {from: [Walk], to: Stand, when: [not Moving]}
)";

class AnimatorTest : public WorldTest {
 protected:
  AnimatorTest() {
    Register<EventLog>();
    Content().Types().AddAction("Note", &EventLog::Note);
    // The file has to be added before `MakeFighter` names it.
    Content().AddFile("animations/Fighter.yaml", kFighter);
    MakeFighter();
  }

  // Replaces the three references with a fresh fighter, so a test can start again with an empty
  // log and initial parameters.
  void MakeFighter() {
    object = Make("components: {Animator: {controller: Fighter}, EventLog: {}}");
    animator = object->GetComponent<Animator>();
    log = object->GetComponent<EventLog>();
  }

  Ref<SceneObject> object;
  Ref<Animator> animator;
  Ref<EventLog> log;
};

TEST_F(AnimatorTest, EventsComeOnceAndInOrderAtAnyFrameRateAndSpeed) {
  struct Case {
    float frame;
    float pace;
    int frames;
  };
  // Each plays 2.25 seconds: the strike, two rounds of the walk and half of a third.
  for (const auto [frame, pace, frames] : {Case{1 / 240.0f, 1, 540},
                                           {0.25f, 1, 9},
                                           {0.05f, 3, 15},
                                           {0.25f, 9, 1},
                                           {0.01f, 0.25f, 900}}) {
    SCOPED_TRACE(fmt::format("frames of {} s at a pace of {}", frame, pace));
    MakeFighter();
    animator->SetFloat("Pace", pace);
    animator->SetBool("Moving", true);
    animator->SetTrigger("Strike");
    for (int i = 0; i < frames; ++i) world->RunFrame(frame);

    // The strike takes 1 second and gives 10 and 11. Two rounds of 0.5 give 1, 2, 3 each, and the
    // third, stopped at 0.25, has passed its events at 0 and 0.2 but not the one at 0.5.
    EXPECT_THAT(log->marks, ElementsAre(10, 11, 1, 2, 3, 1, 2, 3, 1, 2));
    EXPECT_NEAR(animator->GetPlayhead().current.time, 0.25f, 1e-3);
  }
}

TEST_F(AnimatorTest, AbsurdSpeedsNeitherHangNorRunBackwards) {
  animator->SetBool("Moving", true);
  for (const float pace : {0.0f, -1.0f, NAN}) {
    // Starts between the events at 0 and 0.2, so a playhead that moved on or ran backwards would
    // reach one of them within the second.
    animator->Play("Walk", 0.1f);
    animator->SetFloat("Pace", pace);
    RunSeconds(1);
    EXPECT_THAT(log->marks, IsEmpty()) << pace;
  }
  animator->SetFloat("Pace", INFINITY);
  RunFrames();
  // More than one round's worth of events came in a single frame, and the frame still ended.
  EXPECT_GT(log->marks.size(), 3u);
}

TEST_F(AnimatorTest, ATriggerWaitsForATransitionThatUsesIt) {
  // No transition out of Stand asks for Cancel, so it stays set.
  animator->SetTrigger("Cancel");
  RunFrames(3);
  EXPECT_TRUE(animator->IsTriggerSet("Cancel"));

  // Stand goes to Strike, where the waiting Cancel is used up and leads back to Stand, well before
  // the blow at 0.5.
  animator->SetTrigger("Strike");
  RunSeconds(1);
  EXPECT_EQ(animator->CurrentState(), "Stand");
  EXPECT_FALSE(animator->IsTriggerSet("Cancel"));
  EXPECT_THAT(log->marks, IsEmpty()) << "a cancelled strike does not land while it fades out";

  // From Stand both strike transitions now fit, and the one listed first is taken.
  animator->SetFloat("Aim", 0.8f);
  animator->SetTrigger("Strike");
  RunFrames();
  EXPECT_EQ(animator->CurrentState(), "StrikeHigh");

  animator->SetTrigger("Die");
  RunFrames();
  EXPECT_EQ(animator->CurrentState(), "Dead");
}

TEST_F(AnimatorTest, ALoopIsLeftOnlyAsItPassesTheExitTime) {
  // Stand loops every second, so this is 0.2 into its second round. The exit time comes up again
  // at 2.0: after 1.9 seconds in all the fighter still stands, after 2.1 it walks.
  RunSeconds(1.2f);
  animator->SetBool("Moving", true);
  RunSeconds(0.7f);
  EXPECT_EQ(animator->CurrentState(), "Stand");
  RunSeconds(0.2f);
  EXPECT_EQ(animator->CurrentState(), "Walk");

  log->marks.clear();
  // Starting at the very end, one frame crosses the seam: the event at the end of the round comes
  // before the one at the start of the next.
  animator->Play("Walk", 1);
  RunFrames();
  EXPECT_THAT(log->marks, ElementsAre(3, 1));
}

TEST_F(AnimatorTest, ItStandsStillWhilePausedUnlessItRunsOnRealTime) {
  const auto preview = Make("components: {Animator: {controller: Fighter, realTime: true}}");
  Time::SetScale(0);
  RunSeconds(0.5f);
  EXPECT_EQ(animator->GetPlayhead().current.time, 0);
  EXPECT_NEAR(preview->GetComponent<Animator>()->GetPlayhead().current.time, 0.5f, 0.02);
}

TEST_F(AnimatorTest, ReactivationResetsItEvenFromInsideAnEvent) {
  // A frame of 0.25 at this pace covers 5 seconds of clip, enough for the whole strike and several
  // rounds of the walk. All of that must be dropped once the first event has reset the animator.
  animator->SetFloat("Pace", 20);
  animator->SetBool("Moving", true);
  animator->SetTrigger("Strike");
  log->reaction = [&](int) {
    object->SetActive(false);
    object->SetActive(true);
  };
  world->RunFrame(0.25f);

  EXPECT_THAT(log->marks, ElementsAre(10));
  EXPECT_EQ(animator->CurrentState(), "Stand");
  EXPECT_EQ(animator->GetFloat("Pace"), 1);
  EXPECT_FALSE(animator->GetBool("Moving"));
  world->RunFrame(0.25f);
  // Switching the object off and on inside the step must not enter the animator twice for updates;
  // it would then stand at 0.5.
  EXPECT_EQ(animator->GetPlayhead().current.time, 0.25f) << "it is stepped once a frame";
}

TEST_F(AnimatorTest, AnOverrideTakesOverASwingWithoutLosingOrRepeatingItsHit) {
  Content().AddFile("animations/Shot.yaml",
                    "{type: AnimationClip, length: 2, events: [{time: 1, name: Note, value: 20}]}");
  // Takes everything from Fighter except the clip of Strike, so the states and transitions match
  // and a swap can happen in mid-state.
  Content().AddFile("animations/Bowman.yaml", "{extends: Fighter, states: {Strike: {clip: Shot}}}");
  const auto bowman = Content().Find<AnimatorController>("Bowman");
  // Clips follow the order of the states, so index 2 is Strike.
  EXPECT_EQ(animator->Controller()->Clips()[2]->Name(), "Slash");
  EXPECT_EQ(bowman->Clips()[2]->Name(), "Shot");

  // The swap keeps the fraction of the clip, not the seconds. At pace 2, 0.2 seconds reach 0.4 of
  // Slash, and the hit at half of Shot is still to come. After 0.3 seconds Slash has landed at 0.5
  // and stands at 0.6, which is 1.2 seconds into Shot, past its event at 1. Keeping the 0.6
  // seconds would bring a second hit.
  for (const auto& [swapAfter, hit] : {std::pair(0.2f, 20), {0.3f, 10}}) {
    MakeFighter();
    animator->SetFloat("Pace", 2);
    animator->SetTrigger("Strike");
    RunSeconds(swapAfter);
    animator->SetController(bowman);
    RunSeconds(1);
    EXPECT_THAT(log->marks, ElementsAre(hit));
    EXPECT_EQ(animator->GetFloat("Pace"), 2);
  }
}

TEST_F(AnimatorTest, ClipsPoseChildObjectsAndLeaveThemAsTheyWere) {
  const auto mortar = Make(R"(
components:
  Animator:
    controller:
      triggers: [Fire]
      states:
        Rest: {}
        Fire:
          clip:
            objects:
              Barrel:
                linear: true
                y: {0: 0, 1: -2}
                scaleX: {0: 2}
                color: {0: "#ffffff", 1: "#000000"}
                sprite: {0.25: drawing/disc}
              Barrel/Flash: {active: {0: true, 0.75: false}}
      transitions:
        - {to: Fire, when: [Fire], fade: 0}
        - {from: [Fire], to: Rest}
children:
  Barrel:
    position: [1, 3]
    components: {SpriteRenderer: {sprite: drawing/square}}
    children: {Flash: {active: false}}
)");
  const auto barrel = mortar->Find("Barrel");
  const auto picture = barrel->GetComponent<SpriteRenderer>();
  RunFrames();
  // Turned and mirrored after the animator has already run a frame, as a game does with a unit, so
  // the pose has to build on these values.
  barrel->SetLocalRotation(30);
  barrel->SetLocalScale({-1, 1});

  mortar->GetComponent<Animator>()->SetTrigger("Fire");
  for (int i = 0; i < 2; ++i) world->RunFrame(0.25f);
  // Half a second into the clip, y is -1 and is added to the barrel's own 3. The scale key
  // multiplies instead: 2 * -1 = -2.
  EXPECT_EQ(barrel->LocalPosition(), Vec2(1, 2));
  EXPECT_EQ(barrel->LocalScale(), Vec2(-2, 1)) << "it still faces the way the game turned it";
  EXPECT_EQ(barrel->LocalRotation(), 30) << "no clip turns it";
  EXPECT_EQ(picture->color.r, 0.5f);
  EXPECT_EQ(picture->sprite.Name(), "drawing/disc");
  // The flash goes out only at 0.75.
  EXPECT_TRUE(barrel->Find("Flash")->IsActiveSelf());

  RunSeconds(1);
  EXPECT_EQ(barrel->LocalPosition(), Vec2(1, 3));
  EXPECT_EQ(picture->color, Color::White());
  EXPECT_EQ(picture->sprite.Name(), "drawing/square");
  EXPECT_FALSE(barrel->Find("Flash")->IsActiveSelf());
}

TEST_F(AnimatorTest, MistakesInAControllerAreNamed) {
  // Each entry holds one mistake, which `Make` itself must report, before any state plays. The
  // event at 2 is outside because the clip has the default length of 1.
  for (const auto& [fields, complaint] : {
           std::pair("states: {A: {}}, transitions: [{to: B}]", "no state 'B'"),
           {"states: {A: {speedFrom: On}}, bools: {On: true}", "no float 'On'"},
           {"states: {A: {}}, transitions: [{to: A, when: [Go]}]", "no trigger or bool 'Go'"},
           {"states: {A: {}}, floats: {X: 0}, transitions: [{to: A, when: [X = 1]}]", "'X = 1'"},
           {"states: {A: {clip: {length: 0}}}", "length"},
           {"states: {A: {clip: {events: [{time: 2, name: Note}]}}}", "outside the clip"},
       }) {
    const auto yaml = fmt::format("components: {{Animator: {{controller: {{{}}}}}}}", fields);
    EXPECT_THAT([&] { Make(yaml); }, testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
  }
}

TEST(KeysTest, ASmoothCurveNeverOvershootsAndACyclicOneKeepsItsSpeedAtTheSeam) {
  // The steep rise from 10 to 200 sits between two gentle stretches, where a plain smooth curve
  // would dip before it or shoot past it.
  const Keys<float> blow{{0, 0}, {0.4f, 10}, {0.45f, 200}, {1, 205}};
  float before = 0;
  for (int i = 0; i <= 200; ++i) {
    const float value = Sample(blow, static_cast<float>(i) / 200, Interpolation::Smooth, 0);
    EXPECT_GE(value, before);
    before = value;
  }
  EXPECT_EQ(before, 205);

  // The line from -1 at 0.75 through the seam to 1 at 0.25 rises by 4 per unit, so 0.001 either
  // side of the seam gives 0.004. A curve that flattened out at its ends would give almost 0.
  const Keys<float> sway{{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}};
  EXPECT_NEAR(Sample(sway, 0.001f, Interpolation::Cyclic, 0), 0.004f, 1e-4);
  EXPECT_NEAR(Sample(sway, 0.999f, Interpolation::Cyclic, 0), -0.004f, 1e-4);
}

}  // namespace
}  // namespace keepward
