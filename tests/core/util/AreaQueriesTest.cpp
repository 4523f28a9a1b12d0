/*
 * Checks the searches for colliders and targets around a point on the ground, where height on the
 * screen counts 1.414 times as much as width. The plain query fills a fixed buffer shared by all
 * callers, while the sorted one returns a list of its own. The target searches are then tried with
 * units that differ in distance, life, stacks and current target.
 */
#include "core/util/UtilsClass.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

class AreaQueriesTest : public WorldTest {
 protected:
  static Ref<Collider> Square(Vec2 position, bool isTrigger = true) {
    const auto object =
        Make(fmt::format("components: {{BoxCollider: {{isTrigger: {}}}}}", isTrigger));
    object->SetPosition(position);
    return object->GetComponent<Collider>();
  }
  // Copies the first count entries, because the next query writes over the shared buffer and
  // whatever lies behind the count is left from earlier ones.
  static std::vector<Ref<Collider>> Triggers(float radius) {
    auto& buffer = UtilsClass::_colliderBuffer;
    const int count = UtilsClass::OverlapCircleAllScaled(Vec2(0), radius, buffer);
    return {buffer.begin(), buffer.begin() + count};
  }
};

TEST_F(AreaQueriesTest, FindsWhatReachesStrictlyInsideTheGroundCircle) {
  // This square reaches just to x = 2 and only touches the circle. The next one starts at 1.5 up
  // the screen, which is 1.5 x 1.414 = 2.12 on the ground and thus outside.
  Square({2.5f, 0});
  Square({0, 2});
  const auto beside = Square({2.25f, 0});
  const auto wall = Square({1, 0}, false);
  const auto underfoot = Square({0.25f, 0});

  // The plain query leaves out the wall, which is no trigger, and does not order by distance. The
  // sorted one includes it and goes from nearest to furthest.
  EXPECT_THAT(Triggers(2), ElementsAre(beside, underfoot));
  EXPECT_THAT(UtilsClass::OverlapCircleAllScaledSorted(Vec2(0), 2),
              ElementsAre(underfoot, wall, beside));
}

TEST_F(AreaQueriesTest, OnlyTheSortedQuerySeesMoreThanTheBufferHolds) {
  for (int i = 0; i < 70; ++i) Square(Vec2(0));
  // The buffer holds 64 colliders; any beyond that are dropped without an error.
  EXPECT_EQ(Triggers(1).size(), 64u);
  EXPECT_EQ(UtilsClass::OverlapCircleAllScaledSorted(Vec2(0), 1).size(), 70u);
}

TEST_F(AreaQueriesTest, TheNearestLivingFoeWinsAndTheFirstOfEquals) {
  const auto hero = TestUnit::Hero();
  const auto nearest = [&] {
    return UtilsClass::GetCloserTargetInArea(Vec2(0), 2, *hero.attacker);
  };
  // Three things that must not be chosen: a collider without a unit, a dead enemy, and one just
  // beyond the radius.
  Square(Vec2(0));
  TestUnit::Enemy({}, {0.5f, 0}).health->KillRaise();
  TestUnit::Enemy({}, {2.1f, 0});
  EXPECT_FALSE(nearest());

  const auto onTheRim = TestUnit::Enemy({}, {2, 0});
  // Unlike the collider query, a unit at exactly the radius counts.
  EXPECT_EQ(nearest(), onTheRim.target);
  // This enemy looks nearer at 0.8, but lies 0.8 x 1.414 = 1.13 away on the ground, behind the two
  // at distance 1. Of those the one made first wins.
  TestUnit::Enemy({}, {0, 0.8f});
  const auto first = TestUnit::Enemy({}, {1, 0});
  TestUnit::Enemy({}, {-1, 0});
  EXPECT_EQ(nearest(), first.target);
}

TEST_F(AreaQueriesTest, UnitsWithRoomForMoreStacksComeFirst) {
  const auto hero = TestUnit::Hero();
  const auto near = TestUnit::Enemy({}, {1, 0});
  const auto far = TestUnit::Enemy({}, {2, 0});
  const auto choice = [&] {
    return UtilsClass::GetCloserTargetInAreaPrioNoSE(Vec2(0), 3, *hero.attacker,
                                                     StatusEffect::Poison);
  };
  near.target->OnApplyStatusEffect(StatusEffect::Poison, TestTarget::kMaxStacks);
  EXPECT_EQ(choice(), far.target);
  far.target->OnApplyStatusEffect(StatusEffect::Poison, TestTarget::kMaxStacks);
  // When everyone in reach has the full number of stacks, the search falls back to the nearest
  // instead of finding nobody.
  EXPECT_EQ(choice(), near.target);
}

TEST_F(AreaQueriesTest, APassiveUnitSeesOnlyThoseWhoTargetIt) {
  const auto enemy = TestUnit::Enemy();
  TestUnit::Hero({}, {1, 0});
  const auto attacking = TestUnit::Hero({{Stat::SetTargetRadius, 3}}, {2, 0});
  // The frames let the second hero pick the enemy, 2 away and within its target radius of 3. The
  // first hero stands nearer but is passed over.
  RunFrames();
  EXPECT_EQ(UtilsClass::GetCloserTargetingMe(Vec2(0), 3, *enemy.attacker, enemy.target),
            attacking.target);
}

}  // namespace
}  // namespace keepward
