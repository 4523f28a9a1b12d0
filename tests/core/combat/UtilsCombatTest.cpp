/*
 * Checks the combat formulas by giving throwaway units just the stats a case needs and comparing
 * the result with a hand-computed number. Most of the calculations are pure functions of two stat
 * sets, while the status effect tests also read or change the stacks on a living target. Where
 * chance is involved, a test either picks whole hundreds, which leave nothing to roll, or repeats
 * the roll and allows a tolerance.
 */
#include "core/combat/UtilsCombat.h"
#include "core/stats/TargetSEStatMods.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using enum Stat;
using Stats = TestUnit::Stats;
using testing::ElementsAre;
using testing::Pair;

class UtilsCombatTest : public WorldTest {
 protected:
  // The TestUnit handle is a temporary, so the returned reference is good only while the spawned
  // unit itself lives in the test's world.
  static const StatsSystem& With(const Stats& values) { return *TestUnit::Hero(values).stats; }
};

// The expected values follow power x 100 / (100 + armour). With half of 100 armour pierced, 10 x
// 100 / 150 = 6.67 gives 7. Piercing of 0.7 + 0.5 is capped at 1, leaving the bare critical 10 x 2
// = 20. Piercing of -3 turns 100 armour into 400, hence 1000 / 500 = 2. Armour below -99 counts as
// -99, so the divisor stays at 1 or more.
TEST_F(UtilsCombatTest, Damage) {
  const struct {
    const char* what;
    Stats attacker, target;
    bool critical;
    int expected;
  } cases[] = {
      {"armour halves", {}, {{Armor, 100}}, false, 5},
      {"half pierced", {{ArmorPenetration, 0.5f}}, {{Armor, 100}}, false, 7},
      {"piercing stops at all",
       {{ArmorPenetration, 0.7f}, {CritArmorPenetration, 0.5f}},
       {{Armor, 100}},
       true,
       20},
      {"critical piercing unused", {{CritArmorPenetration, 1}}, {{Armor, 100}}, false, 5},
      {"negative piercing", {{ArmorPenetration, -3}}, {{Armor, 100}}, false, 2},
      {"a half rounds up", {}, {{ExtraDamageReceived, 0.25f}}, false, 13},
      {"negative armour", {}, {{Armor, -50}}, false, 20},
      {"least armour", {}, {{Armor, -99}}, false, 1000},
      {"no division by zero", {}, {{Armor, -100}}, false, 1000},
      {"no healing by armour", {}, {{Armor, -250}}, false, 1000},
  };
  // Each case is copied because the common attacker stats are added to it, and the table is const.
  for (auto each : cases) {
    each.attacker.insert({{AttackPower, 10}, {CriticalMultiplier, 2}});
    EXPECT_EQ(
        UtilsCombat::CalculateAttackDamage(With(each.attacker), With(each.target), each.critical),
        each.expected)
        << each.what;
  }
}

TEST_F(UtilsCombatTest, NegativePowerOrMultiplierHeals) {
  const auto& resistant = With({{HealResistance, 0.5f}, {Armor, 100}});
  const auto& healer = With({{AttackPower, -8}});
  // Healing skips armour and uses the target's HealResistance: -8 x 0.5 = -4.
  EXPECT_EQ(UtilsCombat::CalculateAttackHealDamage(healer, resistant, false), -4);
  EXPECT_EQ(UtilsCombat::CalculateAttackHealDamage(healer, resistant, false, 8), 0);
  // The extra power is added before the sign is looked at: -8 + 20 = 12 is damage, so armour
  // applies and halves it to 6.
  EXPECT_EQ(UtilsCombat::CalculateAttackHealDamage(healer, resistant, false, 20), 6);

  const auto& archer = With({{AttackPower, 8}});
  EXPECT_EQ(UtilsCombat::CalculateAttackDamageProjectile(archer, With({}), false, -1), -8);
  EXPECT_EQ(UtilsCombat::CalculateAttackDamageProjectile(archer, resistant, false, 0), 0);
  // 8 x 1.45 halved by armour is 5.8, and the fraction is cut off here, unlike the plain attack
  // that rounds 12.5 up to 13.
  EXPECT_EQ(UtilsCombat::CalculateAttackDamageProjectile(archer, resistant, false, 1.45f), 5);
}

TEST_F(UtilsCombatTest, LifeStealIsResistedByTheVictim) {
  // The vampire's own HealResistance of 1 must not matter; if it did, every result would be 0.
  const auto& vampire = With({{LifeSteal, 0.1f}, {CritLifeSteal, 0.2f}, {HealResistance, 1}});
  EXPECT_EQ(UtilsCombat::CalculateLifeStolen(vampire, With({}), 55, false), 6);
  // On a critical hit CritLifeSteal replaces LifeSteal: 55 x 0.2 = 11, where the sum of both
  // shares would give 16.5.
  EXPECT_EQ(UtilsCombat::CalculateLifeStolen(vampire, With({}), 55, true), 11);
  EXPECT_EQ(UtilsCombat::CalculateLifeStolen(vampire, With({{HealResistance, 0.5f}}), 55, false),
            3);
}

TEST_F(UtilsCombatTest, ReflectionReturnsAShareOfWhatWasNotTaken) {
  const auto& attacker = With({{AttackPower, 20}, {CriticalMultiplier, 2}});
  const auto& mirror =
      With({{DamageReflection, 0.5f}, {ProjectileReflection, 2}, {SpellReflection, -1}});
  const auto reflected = [&](float dealt, bool critical, DamageType type) {
    return UtilsCombat::CalculateDamageReflected(attacker, mirror, dealt, critical, type);
  };
  // The attack was worth 20 and 15 got through, so half of the missing 5 comes back, with 2.5 cut
  // to 2. A critical hit is worth 40, and half of 25 gives 12.
  EXPECT_EQ(reflected(15, false, DamageType::Melee), 2);
  EXPECT_EQ(reflected(15, true, DamageType::Melee), 12);
  EXPECT_EQ(reflected(15, false, DamageType::Ranged), 10);
  // More was dealt than the attack was worth, and the reflection is negative as well. Multiplied
  // as they stand, -5 x -1 would send back 5, so this pins the result at 0.
  EXPECT_EQ(reflected(25, false, DamageType::Spell), 0);
}

TEST_F(UtilsCombatTest, ChancesComeTrueAsOftenAsTheySay) {
  const auto& target = With({});
  const auto& lucky = With({{CriticalChance, 0.3f}});
  int never = 0, critical = 0, scaled = 0, stacks = 0, whole = 0, nearlyOne = 0;
  std::map<int, int> fromTwoAndAHalf;
  // With 10000 rolls the standard deviation of the 30% count is about 46, so a tolerance of 200 is
  // over four deviations wide and a chance failure is rare.
  for (int i = 0; i < 10000; ++i) {
    never += UtilsCombat::WillCriticalHit(target, target);
    critical += UtilsCombat::WillCriticalHit(lucky, target);
    scaled += UtilsCombat::WillCriticalHitScaled(lucky, target, 0.5f);
    // 230 means two sure stacks and a 30% chance of a third, on average 2.3 per call.
    stacks += UtilsCombat::CalculateAppliedStacks(230);
    whole += UtilsCombat::CalculateAppliedStacks(100);
    nearlyOne += UtilsCombat::CalculateAppliedStacks(99);
    ++fromTwoAndAHalf[UtilsCombat::CalculateAppliedStacks(250)];
  }
  EXPECT_EQ(never, 0);
  EXPECT_NEAR(critical, 3000, 200);
  EXPECT_NEAR(scaled, 1500, 200);
  EXPECT_NEAR(stacks, 23000, 200);
  EXPECT_EQ(whole, 10000);
  EXPECT_NEAR(nearlyOne, 9900, 40);
  // The map is sorted by key and must hold exactly these two, so a result of 1 or 4 stacks fails
  // the test even if it comes up once.
  EXPECT_THAT(fromTwoAndAHalf, ElementsAre(Pair(2, testing::Gt(4700)), Pair(3, testing::Gt(4700))));
}

TEST_F(UtilsCombatTest, EachEffectIsRolledAgainstItsOwnResistance) {
  const auto& attacker = With({{PoisonPower, 300}, {BreakPower, 100}, {BurnPower, 150}});
  const auto victim =
      TestUnit::Enemy({{PoisonResistance, 100}, {BurnResistance, 150}, {FreezeResistance, -500}});
  UtilsCombat::TryToApplyStatusEffects(attacker, *victim.stats, *victim.target);
  EXPECT_THAT(victim.target->stacks,
              ElementsAre(Pair(StatusEffect::Poison, 2), Pair(StatusEffect::Break, 1)));
}

TEST_F(UtilsCombatTest, BonusesCountOnlyAgainstTheEffectsThatTheOpponentHas) {
  const auto hero = TestUnit::Hero({{AttackPower, 10}});
  const auto bonuses = hero.object->AddComponent<TargetSEStatMods>();
  bonuses->AddSEAdditiveStatMod(StatusEffect::Poison, AttackPower, 4);
  bonuses->AddSEAdditiveStatMod(StatusEffect::Poison, AttackPower, 6);
  bonuses->AddSEPercentageStatMod(StatusEffect::Freeze, AttackPower, 0.5f);
  const auto enemy = TestUnit::Enemy();
  // Effects pile up on the same enemy from call to call, so the order of the expectations matters.
  // Poison adds 4 + 6 to 10, and Freeze then multiplies that sum: 20 x 1.5 = 30. Taken from the
  // base alone, the half would give 25.
  const auto damageWith = [&](StatusEffect effect) {
    enemy.target->OnApplyStatusEffect(effect, 1);
    return UtilsCombat::CalculateAttackDamage(*hero.stats, *enemy.stats, false);
  };
  EXPECT_EQ(damageWith(StatusEffect::Burn), 10);
  EXPECT_EQ(damageWith(StatusEffect::Poison), 20);
  EXPECT_EQ(damageWith(StatusEffect::Freeze), 30);

  // The tower has stats but nothing that could hold status effects, and must simply yield the
  // unmodified 10.
  const auto tower = Make("components: {StatsSystem: }")->GetComponent<StatsSystem>();
  EXPECT_EQ(UtilsCombat::GetSEStatModTarget(*hero.stats, *tower, AttackPower), 10);
}

}  // namespace
}  // namespace keepward
