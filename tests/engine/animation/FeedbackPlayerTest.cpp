/*
 * Checks the feedback player, which runs a list of timed steps that change, call, shake or sound
 * something, forwards or backwards. `MakePlayer` builds an object with known initial values and
 * the steps under test. Tests start a pass, run frames of a chosen length, and compare the
 * object's values or the marks that the steps' calls left in the `CallLog`. Steps of a linear ease
 * make the values in mid-pass exact.
 */
#include "engine/animation/FeedbackPlayer.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/Ear.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

/// Notes the calls that reach it.
class CallLog final : public Component {
 public:
  void Note(int mark) { marks.push_back(mark); }
  std::vector<int> marks;
};

class FeedbackPlayerTest : public WorldTest {
 protected:
  FeedbackPlayerTest() {
    Register<CallLog>();
    Content().Types().AddAction("Note", &CallLog::Note);
  }

  void MakePlayer(std::string_view steps, std::string_view options = "") {
    // The position, the scale of 3 and the red colour are the initial values that the tests expect
    // back. Sparks does not start by itself, so particles can only come from a step.
    object = Make(fmt::format(R"(
position: [1, 2]
scale: 3
components:
  SpriteRenderer: {{color: "#ff0000"}}
  CallLog: {{}}
  FeedbackPlayer: {{steps: [{}], {}}}
children:
  Sparks: {{components: {{ParticleSystem: {{playOnEnable: false, looping: true, lifetime: 0.1}}}}}}
)",
                              steps, options));
    player = object->GetComponent<FeedbackPlayer>();
    picture = object->GetComponent<SpriteRenderer>();
  }

  const std::vector<int>& Calls() const { return object->GetComponent<CallLog>()->marks; }

  Ref<SceneObject> object;
  Ref<FeedbackPlayer> player;
  Ref<SpriteRenderer> picture;
};

// Covers each way of writing a value, over half a second in all. The fade begins as the colour
// change ends, and the rotation takes no time.
constexpr auto kEveryChange = R"(
    {kind: Scale, to: 2, seconds: 0.5, ease: Linear},
    {kind: Move, to: [4, 0], seconds: 0.5, ease: Linear},
    {kind: Rotate, to: 90, seconds: 0},
    {kind: Material, property: _Glow, to: 8, seconds: 0.5, ease: Linear},
    {kind: Color, to: "#0000ff", seconds: 0.25},
    {kind: Fade, to: 0, at: 0.25, seconds: 0.25})";

TEST_F(FeedbackPlayerTest, PlaysWhilePausedAndEveryWayBackEndsAtTheInitialValues) {
  // The third must still know the initial values after `Stop` and `Reset`. The last switches the
  // object off at the start of a new pass.
  const std::function<void()> waysBack[] = {
      [&] { player->PlayBackwards(); },
      [&] { player->RestoreInitialValues(); },
      [&] { player->Stop(), player->Reset(), player->RestoreInitialValues(); },
      [&] { player->Play(), object->SetActive(false); },
  };
  // Feedback runs on real time, so everything below happens in a paused game.
  Time::SetScale(0);
  for (const auto& goBack : waysBack) {
    MakePlayer(kEveryChange);
    player->Play();
    RunSeconds(0.1f);
    player->Play();  // Starting again must not take the half-played values for the initial ones.
    // Exactly half of the pass. The scale is a factor, 3 * 1.5 = 4.5, the move an offset, 1 + 2 =
    // 3, and the glow goes from 0 to 4.
    world->RunFrame(0.25f);
    EXPECT_EQ(object->LocalScale(), Vec2(4.5f));
    EXPECT_EQ(object->LocalPosition(), Vec2(3, 2));
    EXPECT_EQ(object->LocalRotation(), 90);
    EXPECT_EQ(picture->properties.GetFloat("_Glow"), 4);
    RunSeconds(0.3f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(picture->color, (Color{0, 0, 1, 0}));

    goBack();
    // Longer than the pass of half a second, so playing backwards has time to finish.
    RunSeconds(0.6f);
    EXPECT_EQ(object->LocalScale(), Vec2(3));
    EXPECT_EQ(object->LocalPosition(), Vec2(1, 2));
    EXPECT_EQ(object->LocalRotation(), 0);
    EXPECT_EQ(picture->properties.GetFloat("_Glow"), 0);
    EXPECT_EQ(picture->color, (Color{1, 0, 0, 1}));
  }
}

TEST_F(FeedbackPlayerTest, AHoverTurnsRoundWithoutAJump) {
  MakePlayer("{kind: Scale, to: 2, seconds: 1, ease: Linear}");
  player->PlayBackwards();
  RunFrames();
  EXPECT_EQ(object->LocalScale().x, 3) << "there was nothing to undo";

  player->PlayForwards();
  world->RunFrame(0.25f);
  // Turning round goes on from the present point: forwards to 0.25 gives 3.75, back to 0.125 gives
  // 3.375, and forwards again to 0.25 gives 3.75. `Stop` then leaves the value where it is.
  player->PlayBackwards();
  world->RunFrame(0.125f);
  EXPECT_EQ(object->LocalScale().x, 3.375f);
  player->PlayForwards();
  world->RunFrame(0.125f);
  player->Stop();
  RunSeconds(1);
  EXPECT_EQ(object->LocalScale().x, 3.75f);
}

TEST_F(FeedbackPlayerTest, WhatTheGameDoesMeanwhileIsKept) {
  // All three end where they began: the scale runs from 0 to its own value, the wobble and the
  // flash return.
  MakePlayer(R"({kind: Scale, from: 0, ease: OutBack}, {kind: Move, to: [0, 1], ease: Wobble},
                {kind: Color, to: "#ffffff", ease: Flash})");
  player->Play();
  RunSeconds(0.1f);
  // The game mirrors the object and moves it by 10 in mid-pass. A player that wrote back stored
  // values would undo both; here -3 and 11 remain.
  object->SetLocalScale(object->LocalScale() * Vec2(-1, 1));
  object->SetLocalPosition(object->LocalPosition() + Vec2(10, 0));
  RunSeconds(0.2f);
  EXPECT_LT(Distance(object->LocalScale(), {-3, 3}), 1e-5);
  EXPECT_LT(Distance(object->LocalPosition(), {11, 2}), 1e-5);

  // The earlier pass is over, so the new one takes black as the colour to return to, not the red
  // of the start.
  picture->color = Color::Black();
  player->Play();
  RunSeconds(0.3f);
  EXPECT_EQ(picture->color, Color::Black());
}

TEST_F(FeedbackPlayerTest, CuesHappenOnceAPassAndCompletionComesAfterThem) {
  constexpr auto kCalls = R"(
      {kind: Call, actions: {call: Note, with: 1}},
      {kind: Call, at: 0.1, actions: {call: Note, with: 2}},
      {kind: Call, when: Backwards, actions: {call: Note, with: -1}})";
  MakePlayer(kCalls);
  player->Play();
  // The step at 0 is called inside `Play`, before any frame has run.
  EXPECT_THAT(Calls(), ElementsAre(1));
  player->OnComplete.Subscribe(&listener, [&] { object->GetComponent<CallLog>()->Note(0); });
  world->RunFrame(0.25f);
  player->PlayBackwards();
  RunSeconds(1);
  // The 0 of the completion follows the last call in both directions. On the way back only the
  // step marked Backwards is called.
  EXPECT_THAT(Calls(), ElementsAre(1, 2, 0, -1, 0));

  MakePlayer(kCalls, "loop: true, playOnEnable: true");
  RunSeconds(0.25f);
  // A round lasts 0.1 seconds: 1 comes at 0, then 2 and 1 at both 0.1 and 0.2.
  EXPECT_THAT(Calls(), ElementsAre(1, 2, 1, 2, 1));

  // The first step switches off the player's own object while `Play` is still going through the
  // steps. The scale from 0 must not be left on it.
  MakePlayer("{kind: Call, actions: {call: SetActive, with: false}}, {kind: Scale, from: 0}");
  player->Play();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(object->LocalScale(), Vec2(3));
}

TEST_F(FeedbackPlayerTest, StartsParticlesAndShakesTheCamera) {
  const auto camera = Make("components: {Camera: {}}")->GetComponent<Camera>();
  MakePlayer("{kind: Particles, target: Sparks}, {kind: Shake, amplitude: 1, seconds: 1}");
  const auto sparks = object->GetComponentInChildren<ParticleSystem>();
  player->Play();
  RunSeconds(0.3f);
  EXPECT_TRUE(sparks->IsAlive());
  EXPECT_NE(camera->ShakeOffset(), Vec2(0));
  player->PlayBackwards();
  // Backwards the looping particles are stopped, and with a lifetime of 0.1 the last of them is
  // gone well within this time.
  RunSeconds(0.3f);
  EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(FeedbackPlayerTest, ATemplatesChainFindsTheObjectItIsPutUnder) {
  MakePlayer("");
  // `..` means the parent, so the fade acts on the picture of the object that the guest is put
  // under.
  const auto guest =
      Make("components: {FeedbackPlayer: {steps: [{kind: Fade, find: .., to: 0.5}]}}", object);
  guest->GetComponent<FeedbackPlayer>()->Play();
  RunSeconds(0.3f);
  EXPECT_EQ(picture->color.a, 0.5f);
}

TEST_F(FeedbackPlayerTest, SoundsFollowAVolumeThatOutlivesTheLaunch) {
  const auto loudness = [&](int plays) {
    const Ear ear;
    Make("components: {FeedbackPlayer: {steps: [{kind: Sound, clips: [test/tone]}]}}");
    // No frame runs between the plays, so they fall into the same one.
    for (int i = 0; i < plays; ++i) FindOfType<FeedbackPlayer>()->Play();
    return ear.Listen(0.3f).Level();
  };
  const float full = loudness(1);
  FeedbackPlayer::SetEffectsVolume(0.5f);
  Restart();
  // Two plays that added up would bring the halved volume back to about the full level.
  EXPECT_NEAR(loudness(2) / full, 0.5f, 0.05) << "and two plays in a frame sound as one";
}

TEST_F(FeedbackPlayerTest, MistakesInAStepAreNamed) {
  // Each step holds one mistake, which must be reported as the player is made. Sparks has a
  // particle system but no picture to colour.
  for (const auto& [step, complaint] : {
           std::pair("{kind: Spin}", "Spin"),
           {"{kind: Sound, to: 2}", "'to'"},
           {"{kind: Material, property: _Sparkle}", "_Sparkle"},
           {"{kind: Color, target: Sparks}", "has no colour"},
       }) {
    const std::string yaml = step;
    EXPECT_THAT([&] { MakePlayer(yaml); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace keepward
