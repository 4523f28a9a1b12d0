/*
 * Places units at chosen spots, sets off an explosion or a taunt, and compares health, status
 * stacks and pull with worked-out numbers. The explosion tests share one bomb builder, and those
 * about the fuse start it as a routine and then step time up to and past its end. The expected
 * values rely on units starting with 100 health.
 */
#include "core/combat/ExplodePassive.h"
#include "core/feedback/SFXController.h"
#include "core/movement/AIPathfinding.h"
#include "core/util/UtilsClass.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class PassivesTest : public WorldTest {
 protected:
  // BurnPower 100 gives exactly one stack, so no roll of the dice can change the expected result.
  // The doubled braces are fmt escapes and come out single.
  static TestUnit Bomb(float friendlyFire, float selfFire = 0) {
    return TestUnit::Enemy(
        {{Stat::AttackPower, 20}, {Stat::BurnPower, 100}}, Vec2(0),
        fmt::format("ExplodePassive: {{sfxPreview: effects/ExplosionWarning, "
                    "explosionEffect: effects/Explosion, _friendlyFire: {}, _selfFire: {}}}",
                    friendlyFire, selfFire));
  }
  static void Detonate(const TestUnit& bomb) {
    const auto passive = bomb.Get<ExplodePassive>();
    passive->StartRoutine(passive->ExplodeInTime(1));
  }
};

TEST_F(PassivesTest, AnExplosionWarnsAndThenHitsThoseWhoseFeetAreInside) {
  Instantiate(Template::Named("feedback/EffectPool"));
  const auto bomb = Bomb(0.5f);
  const auto marker = bomb.object->Child(0);
  const auto hero = TestUnit::Hero({{Stat::Armor, 100}}, {1, 0});
  // Distance alone does not decide who is hit: the hero 1 to the side is inside, this one 0.75
  // above is not.
  const auto grazed = TestUnit::Hero({}, {0, 0.75f});
  const auto comrade = TestUnit::Enemy({}, {-0.5f, 0});
  EXPECT_FALSE(marker->IsActiveSelf());

  Detonate(bomb);
  RunSeconds(0.9f);
  EXPECT_TRUE(marker->IsActiveSelf());
  EXPECT_EQ(hero.Health(), 100);

  RunSeconds(0.15f);
  EXPECT_FALSE(marker->IsActiveSelf());
  EXPECT_TRUE(FindOfType<SFXController>());
  // The full 20 lands in spite of 100 armour, which would halve a plain attack. The comrade takes
  // 20 x 0.5 = 10.
  EXPECT_EQ(hero.Health(), 80);
  EXPECT_THAT(hero.target->stacks, ElementsAre(Pair(StatusEffect::Burn, 1)));
  EXPECT_EQ(comrade.Health(), 90);
  EXPECT_EQ(grazed.Health(), 100);
  EXPECT_EQ(bomb.Health(), 100);
  EXPECT_THAT(bomb.target->stacks, IsEmpty());
}

TEST_F(PassivesTest, WithoutFriendlyFireOrAnEffectPoolItStillHurtsDefenders) {
  // A selfFire of 1 costs the bomb nothing as long as friendlyFire is 0.
  const auto bomb = Bomb(0, 1);
  const auto hero = TestUnit::Hero();
  const auto hidden = TestUnit::Hero();
  hidden.target->SwitchUntargetable(true);
  const auto comrade = TestUnit::Enemy();

  Detonate(bomb);
  RunSeconds(1.1f);
  EXPECT_EQ(hero.Health(), 80);
  for (const auto& spared : {bomb, hidden, comrade}) EXPECT_EQ(spared.Health(), 100);
}

TEST_F(PassivesTest, AnExplosionSurvivesAListenerThatRunsItsOwnQuery) {
  const auto first = TestUnit::Hero();
  const auto second = TestUnit::Hero();
  const auto bomb = Bomb(0);
  // These stand outside the blast but inside the listener's query, which runs while DamageArea is
  // still going through its own targets. If both shared one result list, the second hero would be
  // lost.
  for (int i = 0; i < 3; ++i) TestUnit::Hero({}, {9, 0});
  first.health->OnDamaged.Subscribe(&listener, [] { UtilsClass::GetTargetsInArea({9, 0}, 1); });

  bomb.Get<ExplodePassive>()->DamageArea(Vec2(0));
  EXPECT_EQ(second.Health(), 80);
}

TEST_F(PassivesTest, TheWarningIsAsLargeOnAGiant) {
  const Vec2 usualSize = Bomb(0).object->Child(0)->WorldScale();
  const auto giant = Make(R"(
extends: TestUnit
scale: 4
components: {ExplodePassive: {sfxPreview: effects/ExplosionWarning, explosionAoE: 3}}
)");
  // The parent's scale of 4 must cancel out, so that only the larger explosionAoE shows in the
  // marker's world size.
  EXPECT_EQ(giant->Child(0)->WorldScale(), usualSize * 1.5f);
}

TEST_F(PassivesTest, ATauntPullsUntilItEndsOrTheUnitDies) {
  const auto hero = TestUnit::Hero({}, {3, 0});
  const auto enemy =
      TestUnit::Enemy({{Stat::MovementSpeed, 2}}, Vec2(0),
                      "Mover: {}, AIPathfinding: {}, ActionScheduler: {}, TauntForce: {}");
  const auto agent = enemy.Get<AIPathfinding>();

  enemy.target->OnTaunted(hero.target, 0.3f, 10);
  RunSeconds(0.2f);
  EXPECT_EQ(agent->Gravity(), Vec2(15, 0));
  RunSeconds(0.5f);
  EXPECT_EQ(agent->Gravity(), Vec2(0));

  hero.object->SetPosition({-3, 0});
  // The taunt would last 5 seconds, so the pull that is gone 0.4 seconds later was ended by the
  // death and not by time.
  enemy.target->OnTaunted(hero.target, 5, 10);
  RunSeconds(0.2f);
  EXPECT_EQ(agent->Gravity(), Vec2(-15, 0));
  enemy.health->KillRaise();
  RunSeconds(0.2f);
  EXPECT_EQ(agent->Gravity(), Vec2(0));
}

}  // namespace
}  // namespace keepward
