/*
 * Checks the easing curves on their own, then plays tweens on objects and materials in a test
 * world and steps time by hand. Nothing moves between Play and the next frame the test runs, so
 * expected values follow from the frame lengths given. The cases cover clocks, leftover time in
 * sequences, punches, and sequences that end early.
 */
#include "engine/animation/Tweener.h"
#include "engine/graphics/Material.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using TweenerTest = WorldTest;

TEST(EaseTest, EveryEaseRunsFromEndToEndWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    // Flash has to start at the end value, the other eases at 0. With steps of 1/1000, a tolerance
    // of 0.02 allows steep curves but catches a jump.
    float before = ease == Ease::Flash ? 1 : 0;
    for (int i = 1; i <= 1000; ++i) {
      const float amount = Eased(ease, static_cast<float>(i) / 1000);
      ASSERT_NEAR(amount, before, 0.02) << EnumName(ease) << " at " << i;
      before = amount;
    }
  }
  EXPECT_LT(Eased(Ease::InBack, 0.4f), 0);
  EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST_F(TweenerTest, OnlyRealTimeMovesWhileTheGameIsPaused) {
  const auto card = SceneObject::Create("Card");
  const auto coin = SceneObject::Create("Coin", Make("{position: [3, 4], scale: 2}"));
  Time::SetScale(0);
  Tweener::Play(Tween::MoveLocal(card, {100, 0}, 0.5f, Ease::OutQuad), TweenClock::Real);
  Tweener::Play(Tween::Move(coin, {0.1f, 7}, 0.5f));

  world->RunFrame(0.25f);
  // Half of the 0.5 seconds has passed, and OutQuad gives 1 - 0.5 * 0.5 = 0.75 of the way to 100.
  EXPECT_EQ(card->LocalPosition(), Vec2(75, 0));
  RunSeconds(1);
  EXPECT_EQ(card->LocalPosition(), Vec2(100, 0));
  EXPECT_EQ(coin->Position(), Vec2(3, 4));

  Time::SetScale(1);
  RunSeconds(0.6f);
  EXPECT_LT(Distance(coin->Position(), {0.1f, 7}), 1e-4);
  EXPECT_FALSE(Tweener::IsTweening(coin));
}

TEST_F(TweenerTest, ASequenceGoesOnFromWhereTheLastTweenEndedAndLosesNoTime) {
  Material material;
  Tweener::PlaySequence({Tween::MaterialFloat(&material, "_Alpha", 0, 0.125f, Ease::InQuad),
                         Tween::MaterialFloat(&material, "_Alpha", 1, 0.5f, Ease::Linear)});
  // This one frame spans both tweens: 0.125 s finish the first at 0, and the other 0.125 s are a
  // quarter of the second, hence 0.25.
  world->RunFrame(0.25f);
  EXPECT_EQ(material.properties.GetFloat("_Alpha"), 0.25f);

  Tweener::Stop(&material);
  RunSeconds(1);
  EXPECT_EQ(material.properties.GetFloat("_Alpha"), 0.25f);
}

TEST_F(TweenerTest, APunchSwingsBothWaysAndComesToRestWhereTheObjectWasPut) {
  for (const float elasticity : {1.0f, 0.0f}) {
    const auto coin = SceneObject::Create("Coin");
    Tweener::Play(Tween::PunchPosition(coin, {0, 30}, 1, 10, elasticity));
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 70; ++frame) {
      // Moving the coin in mid-punch shows that the swing is added to its position; restoring a
      // remembered start would lose these 5 units.
      if (frame == 30) coin->SetLocalPosition(coin->LocalPosition() + Vec2(5, 0));
      RunFrames();
      lowest = std::min(lowest, coin->LocalPosition().y);
      highest = std::max(highest, coin->LocalPosition().y);
    }
    EXPECT_NEAR(highest, 30, 0.5);
    EXPECT_NEAR(lowest, -27 * elasticity, 0.5);
    EXPECT_EQ(coin->LocalPosition(), Vec2(5, 0));
  }
}

TEST_F(TweenerTest, ALostTargetOrAFailureEndsOnlyItsOwnSequence) {
  const auto doomed = SceneObject::Create("Doomed");
  const auto follower = SceneObject::Create("Follower");
  const auto other = SceneObject::Create("Other");
  Material material;
  ExpectError("_Nonsense");
  Tweener::Play(Tween::MaterialFloat(&material, "_Nonsense", 0, 1));
  // The second tween takes no time, so the follower would jump to (1, 1) at once if the sequence
  // outlived its first target.
  Tweener::PlaySequence({Tween::Move(doomed, {1, 1}, 0.2f), Tween::Move(follower, {1, 1}, 0)});
  Tweener::Play(Tween::Scale(other, {2, 2}, 0.2f));
  Destroy(doomed);
  RunSeconds(0.5f);
  EXPECT_EQ(follower->Position(), Vec2(0));
  EXPECT_EQ(other->LocalScale(), Vec2(2));
}

}  // namespace
}  // namespace keepward
