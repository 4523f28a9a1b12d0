/*
 * Runs whole units through simulated time and checks when their health rises and by how much. A
 * shared helper makes a hero at half health with a chosen wait; the tests then attack, wound,
 * kill, revive or save it and compare exact health.
 */
#include "core/health/PassiveHeal.h"
#include "defenders/hero/HeroAttack.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

class PassiveHealTest : public WorldTest {
 protected:
  static TestUnit WoundedHero(float timeToStartHealing) {
    const auto hero = TestUnit::Hero(
        {{Stat::HealthRegenPerSec, 3}, {Stat::TimeToStartHealing, timeToStartHealing}}, Vec2(0),
        "TestAttacker: remove, HeroAttack: {}, PassiveHeal: {}");
    hero.health->Damage(50);
    return hero;
  }
};

TEST_F(PassiveHealTest, TheHeroHealsOnceItHasBeenOutOfTheFightForAWhile) {
  const auto hero = WoundedHero(5);
  RunSeconds(4);
  hero.Get<HeroAttack>()->OnAttack.Raise({});
  RunSeconds(4);
  hero.health->Damage(10);
  // Both the attack at 4 s and the wound at 8 s start the wait over. Without the first, ticks
  // would already have shown by now; instead health is 100 - 50 - 10 = 40.
  RunSeconds(4.9f);
  EXPECT_EQ(hero.Health(), 40);
  RunSeconds(0.2f);
  EXPECT_EQ(hero.Health(), 46);

  // A quarter off the 6 of a tick leaves 4.5, and 46 becomes 51.
  hero.Set(Stat::HealResistance, 0.25f);
  RunSeconds(2);
  EXPECT_EQ(hero.Health(), 51);
}

TEST_F(PassiveHealTest, WithNoWaitWoundsDoNotDelayTheTicks) {
  const auto hero = WoundedHero(0);
  const auto troll = TestUnit::Enemy({}, Vec2(9), "PassiveHeal: {healAmount: 6}");
  troll.health->Damage(50);
  for (int second = 0; second < 3; ++second) {
    RunSeconds(1);
    hero.health->Damage(1);
    troll.health->Damage(1);
  }
  // Two ticks of 6 against three wounds of 1: 50 + 12 - 3 = 59.
  EXPECT_EQ(hero.Health(), 59);
  EXPECT_EQ(troll.Health(), 59);
}

TEST_F(PassiveHealTest, TheDeadDoNotHealUntilTheyAreRevivedOrReused) {
  const auto unit = WoundedHero(1);
  unit.health->Damage(50);
  RunSeconds(3);
  EXPECT_EQ(unit.Health(), 0);
  unit.health->Revive(0.5f);
  RunSeconds(1.1f);
  EXPECT_EQ(unit.Health(), 56);

  unit.health->KillRaise();
  unit.health->Revive();
  unit.health->Damage(50);
  RunSeconds(1.1f);
  EXPECT_EQ(unit.Health(), 56);
}

TEST_F(PassiveHealTest, TheWaitGoesOnAfterARestore) {
  const auto saved = WoundedHero(5);
  RunSeconds(4);
  for (const auto& part : saved.object->GetComponents<ISaveableId>()) part->SaveState("hero");

  const auto restored = WoundedHero(5);
  // Healed first, so the 50 beneath the final 56 must come from the save. So must the 4 s already
  // waited: a fresh wait of 5 s would show no tick yet.
  restored.health->HealFull();
  for (const auto& part : restored.object->GetComponents<ISaveableId>()) part->LoadState("hero");
  RunSeconds(1.1f);
  EXPECT_EQ(restored.Health(), 56);
}

}  // namespace
}  // namespace keepward
