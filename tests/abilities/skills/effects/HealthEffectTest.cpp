/*
 * Casts a health effect with chosen stats, multiplier and upgrades, and compares health and status
 * stacks with worked figures. The tests share one definition, whose friendly fire of 0 spares
 * allies and whose self fire of 0.5 halves the blow on the caster. A multiplier above zero turns
 * attack power into damage, and one of zero or less heals instead. Units made without an HP value
 * start at 100, which the expected numbers build on.
 */
#include "abilities/skills/effects/EffectTest.h"
#include "abilities/skills/effects/HealthEffect.h"
#include "core/health/HealthSystem.h"

namespace keepward {
namespace {

class HealthEffectTest : public EffectTest {
 protected:
  // The base fixture and its content are built before this member, so the definition can be added
  // and found here.
  Ref<HealthEffect> effect = Define<HealthEffect>(
      "{type: HealthEffect, _friendlyFire: 0, _specieFire: 0.5, _selfFire: 0.5}");

  /// A cast of the effect on those targets, with that multiplier.
  void Cast(const TestUnit& caster, float multiplier, std::vector<Ref<SceneObject>> targets,
            const Mods& mods = {}) {
    Start(effect, Record(caster.object, {{SkillStat::StatMultiplier, multiplier}}, mods, Vec2(0),
                         std::move(targets)));
  }
};

TEST_F(HealthEffectTest, ItScalesTheCastersBlowAndSparesItsOwnSideAsTheAssetSays) {
  const TestUnit caster = Hero({0, 0}, {{Stat::AttackPower, 40}, {Stat::PoisonPower, 200}});
  const TestUnit enemy = Enemy({1, 0}, {{Stat::HP, 200}});
  const TestUnit ally = Hero({-1, 0});
  // The blow of 60 is whole on the enemy, times 0 on the ally and times 0.5, so 30, on the caster.
  // The mod only switches poison on; the caster's own power of 200 makes the 2 stacks.
  Cast(caster, 1.5f, {enemy.object, ally.object, caster.object}, {{SkillMod::ApplyPoison, 1}});
  EXPECT_EQ(reports, 1) << "at once";
  EXPECT_EQ(enemy.Health(), 200 - 60) << "1.5 x 40";
  EXPECT_EQ(ally.Health(), 100) << "no friendly fire";
  EXPECT_EQ(ally.target->stacks[StatusEffect::Poison], 2)
      << "but the upgrade's poison reaches it all the same";
  EXPECT_EQ(caster.Health(), 100 - 30) << "half on itself";
  EXPECT_EQ(enemy.target->stacks[StatusEffect::Poison], 2);
}

TEST_F(HealthEffectTest, AnUpgradesPowerAppliesItsEffectForACasterWithNoneOfHisOwn) {
  const TestUnit caster = Hero({0, 0}, {{Stat::AttackPower, 10}, {Stat::BurnPower, 100}});
  const TestUnit enemy = Enemy({1, 0}, {{Stat::HP, 500}});
  Cast(caster, 1, {enemy.object}, {{SkillMod::PoisonPower, 200}});
  EXPECT_EQ(enemy.target->stacks[StatusEffect::Poison], 0) << "power alone applies nothing";
  Cast(caster, 1, {enemy.object}, {{SkillMod::ApplyPoison, 1}, {SkillMod::PoisonPower, 200}});
  EXPECT_EQ(enemy.target->stacks[StatusEffect::Poison], 2);
  // The caster's burn power of 100 and the mod's 100 add up to 200, which gives 2 stacks.
  Cast(caster, 1, {enemy.object}, {{SkillMod::ApplyBurn, 1}, {SkillMod::BurnPower, 100}});
  EXPECT_EQ(enemy.target->stacks[StatusEffect::Burn], 2) << "added to his own";
}

TEST_F(HealthEffectTest, WithoutTheUpgradeOfCriticalChanceItNeverHitsCritically) {
  const TestUnit caster = Hero(
      {0, 0}, {{Stat::AttackPower, 10}, {Stat::CriticalChance, 1}, {Stat::CriticalMultiplier, 3}});
  const TestUnit enemy = Enemy({1, 0});
  // The caster's own chance of 1 is ignored without the mod, so the blow stays at 10. With the mod
  // a critical hit is certain rather than a matter of luck, and deals 10 x 3 = 30.
  Cast(caster, 1, {enemy.object});
  EXPECT_EQ(enemy.Health(), 90);
  Cast(caster, 1, {enemy.object}, {{SkillMod::HeroCriticalChance, 1}});
  EXPECT_EQ(enemy.Health(), 90 - 30) << "with its whole chance";
}

TEST_F(HealthEffectTest, ArmourTurnsIntoDamageAndAUnitListedTwiceIsHitTwice) {
  const TestUnit caster = Hero({0, 0}, {{Stat::AttackPower, 10}, {Stat::Armor, 20}});
  const TestUnit enemy = Enemy({1, 0});
  // The target list is taken as it stands and repeats are not merged, so whoever builds it decides
  // how often a unit is struck.
  Cast(caster, 1, {enemy.object, enemy.object}, {{SkillMod::HeroArmorDamage, 0.5f}});
  EXPECT_EQ(enemy.Health(), 100 - 2 * 20) << "10 + 0.5 x 20, twice";
}

TEST_F(HealthEffectTest, LifeStealIsSummedOverTheTargetsAndHealedOnce) {
  const TestUnit caster = Hero({0, 0}, {{Stat::AttackPower, 25}});
  // Leaves the caster at 50 of 100, so that a heal has room to show.
  caster.health->Damage(50);
  const TestUnit first = Enemy({1, 0});
  const TestUnit second = Enemy({1, 1});
  const TestUnit armoured = Enemy({1, -1}, {{Stat::Armor, 178}});
  int heals = 0;
  caster.health->OnHealed.Subscribe(&listener, [&] { ++heals; });
  Cast(caster, 1, {first.object, second.object, armoured.object},
       {{SkillMod::HeroLifeSteal, 0.1f}});
  EXPECT_EQ(armoured.Health(), 100 - 9);
  // Each share is cut to a whole number before it is added: 2.5 becomes 2 twice and 0.9 becomes 0,
  // which makes 4. Adding first would give 5.9 and a heal of 5.
  EXPECT_EQ(caster.Health(), 50 + 2 + 2 + 0);
  EXPECT_EQ(heals, 1);
}

TEST_F(HealthEffectTest, AMultiplierOfZeroOrLessHealsByThatShareOfThePower) {
  struct Case {
    float multiplier;
    float healResistance;
    int healed;
  };
  // The heal is power x share x (1 - resistance): 30 x 0.5 = 15, and 30 x 1 x 0.5 = 15. A
  // resistance of 1.5 would make it negative, but it stops at 0 and does not turn into damage.
  for (const Case& each :
       {Case{-0.5f, 0, 15}, Case{0, 0, 0}, Case{-1, 0.5f, 15}, Case{-1, 1.5f, 0}}) {
    const TestUnit caster = Hero({0, 0}, {{Stat::AttackPower, 30}});
    const TestUnit ally = Hero({1, 0}, {{Stat::HealResistance, each.healResistance}});
    ally.health->Damage(50);
    // The definition's friendly fire of 0 does not hold back a heal, only a blow.
    Cast(caster, each.multiplier, {ally.object});
    EXPECT_EQ(ally.Health(), 50 + each.healed)
        << "multiplier " << each.multiplier << ", resistance " << each.healResistance;
  }
}

TEST_F(HealthEffectTest, DeadTargetsAndObjectsWithoutATargetSurfaceAreLeftAlone) {
  const TestUnit caster = Hero({0, 0}, {{Stat::AttackPower, 10}});
  const TestUnit dead = Enemy({1, 0});
  dead.health->Damage(100);
  const Ref<SceneObject> rock = Make("position: [2, 0]");
  const TestUnit enemy = Enemy({1, 1});
  // The two to be skipped come first, so a loop that stopped at either of them would leave the
  // enemy at 100.
  Cast(caster, 1, {dead.object, rock, enemy.object});
  EXPECT_EQ(enemy.Health(), 90);
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace keepward
