/*
 * Sends hits through ProcessAttack and checks the sums: what the victim loses, what life steal,
 * thorns and reflection do in return, which status stacks are laid, and what RunDamageTracker
 * records for each source. A hit is settled within the call, so health is read straight after it
 * and no frames are run. Fractions are cut off, and many of the stats are chosen to make that
 * visible. Units have 100 health unless their stats say otherwise.
 */
#include "core/data/ProjectileSO.h"
#include "core/stats/TargetSpecialStatsManager.h"
#include "core/util/UtilsClass.h"
#include "engine/platform/Log.h"
#include "run/scores/RunDamageTracker.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using enum Stat;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class HitTest : public WorldTest {
 protected:
  // Logged reads the tracker through its Instance, so one has to be in the world before the first
  // hit.
  HitTest() { Make("components: {RunDamageTracker: }"); }

  static void Hit(const TestUnit& attacker, const TestUnit& victim,
                  Ref<ProjectileSO> projectile = {}, float multiplier = 1) {
    attacker.attacker->ProcessAttack(DamageType::Melee, victim.target, projectile, multiplier);
  }
  // Adds a new manager to the unit, so it suits units made without one. HeroWith uses the manager
  // its hero is made with.
  static void Grant(const TestUnit& unit, SpecialStat stat, float value = 0) {
    unit.object->AddComponent<TargetSpecialStatsManager>()->AddSpecialStat(stat, value);
  }
  static TestUnit HeroWith(SpecialStat stat, float value, const TestUnit::Stats& values) {
    const auto hero = TestUnit::Hero(values, Vec2(0), "TargetSpecialStatsManager: {}");
    hero.Get<TargetSpecialStatsManager>()->AddSpecialStat(stat, value);
    return hero;
  }
  static int Logged(DamageSource source) {
    return RunDamageTracker::Instance->GetDamageBySource(source);
  }
};

TEST_F(HitTest, OverkillCountsOnlyForThorns) {
  const auto hero = TestUnit::Hero({{AttackPower, 12}, {LifeSteal, 1}});
  hero.health->Damage(50);
  Hit(hero, TestUnit::Enemy({{HP, 5}, {Thorns, 2}, {DamageReflection, 1}}));

  // Life steal heals only the 5 that the enemy had to lose. Reflection returns the 7 that found no
  // health, and thorns double the full 12 to 24, which leaves the hero at 24.
  EXPECT_EQ(hero.Health(), 50 + 5 - (12 - 5) - 24);
  EXPECT_EQ(Logged(DamageSource::HeroBaseAttack), 5);
  EXPECT_EQ(Logged(DamageSource::DamageReflection), 0);
}

TEST_F(HitTest, ADefenderAnswersWithThornsAndTripledEffectsButNotToATower) {
  const auto hero =
      HeroWith(SpecialStat::OnHitBurn, 0, {{Thorns, 0.5f}, {BurnPower, 100}, {PoisonPower, 100}});
  const auto enemy = TestUnit::Enemy({{AttackPower, 11}});
  Hit(enemy, hero);
  // Half of 11 is 5.5, which is cut to 5.
  EXPECT_EQ(enemy.Health(), 95);
  EXPECT_EQ(Logged(DamageSource::DamageReflection), 5);
  // The hero has poison power too, but OnHitBurn lets only burn through, with three stacks in
  // place of one.
  EXPECT_THAT(enemy.target->stacks, ElementsAre(Pair(StatusEffect::Burn, 3)));

  // This attacker has neither health nor a target component, so thorns, effects and life steal
  // have nothing to act on, and the hit must still land.
  const auto tower = TestUnit::Hero({{AttackPower, 10}, {LifeSteal, 1}}, Vec2(0),
                                    "HealthSystem: remove, TestTarget: remove");
  const auto thorny = TestUnit::Enemy({{Thorns, 1}, {BurnPower, 100}});
  Grant(thorny, SpecialStat::OnHitBurn);
  Hit(tower, thorny);
  EXPECT_EQ(thorny.Health(), 90);
}

TEST_F(HitTest, LifeStolenBeyondFullHealthCanWoundAgain) {
  const auto hero = HeroWith(SpecialStat::LSMaxHPDamage, 0, {{AttackPower, 20}, {LifeSteal, 0.5f}});
  const auto enemy = TestUnit::Enemy();
  Hit(hero, enemy);
  // Half of 20 is stolen, but the hero is at full health, so all 10 go back into the enemy: 100 -
  // 20 - 10.
  EXPECT_EQ(enemy.Health(), 70);

  // Now 4 of the stolen 10 heal and 6 wound: 70 - 20 - 6 = 44. The tracker adds the extra wounds
  // to the base attack, 30 + 26 = 56.
  hero.health->Damage(4);
  Hit(hero, enemy);
  EXPECT_EQ(hero.Health(), 100);
  EXPECT_EQ(enemy.Health(), 44);
  EXPECT_EQ(Logged(DamageSource::HeroBaseAttack), 56);
}

TEST_F(HitTest, EachScalingTruncatesInTurn) {
  // A critical chance above 1 makes the critical certain. The enemy stands at the full attack
  // range of 2, where the distance boost multiplies by 1.5. Rounding only once at the end would
  // give 23 and not 19.
  const auto hero = HeroWith(
      SpecialStat::DistanceBoost, 0.5f,
      {{AttackPower, 3.7f}, {CriticalChance, 2}, {CriticalMultiplier, 2}, {AttackRangeRadius, 2}});
  const auto enemy = TestUnit::Enemy({}, {2, 0});
  int criticals = 0;
  hero.attacker->OnCriticalHit.Subscribe(&listener, [&] { ++criticals; });
  ProjectileSO arrow;
  arrow.damageMultiplier = 1.4f;

  // 7.4 rounds to 7; then 9.8 gives 9, 13.5 gives 13, and 19.5 gives 19.
  Hit(hero, enemy, &arrow, 1.5f);
  EXPECT_EQ(enemy.Health(), 81);
  EXPECT_EQ(Logged(DamageSource::HeroCriticalAttack), 19);
  EXPECT_EQ(criticals, 1);
}

TEST_F(HitTest, AHealRollsNoEffectsAndNeitherItNorAGrazeSplashes) {
  const auto healer =
      TestUnit::Enemy({{AttackPower, -8}, {PoisonPower, 100}, {AttackSplashDamageAoE, 2}});
  const auto patient = TestUnit::Enemy();
  const auto bystander = TestUnit::Enemy();
  // Both start wounded, so that a heal has something to mend.
  patient.health->Damage(50);
  bystander.health->Damage(50);
  Hit(healer, patient);
  EXPECT_EQ(patient.Health(), 58);
  EXPECT_THAT(patient.target->stacks, IsEmpty());
  EXPECT_THAT(bystander.target->stacks, IsEmpty());

  // Half of 1 is nothing, so the bystander is not splashed, nor poisoned by a splash.
  Hit(TestUnit::Hero({{AttackPower, 1}, {PoisonPower, 100}, {AttackSplashDamageAoE, 2}}), patient);
  EXPECT_EQ(patient.Health(), 57);
  EXPECT_THAT(patient.target->stacks, ElementsAre(Pair(StatusEffect::Poison, 1)));
  EXPECT_THAT(bystander.target->stacks, IsEmpty());
}

TEST_F(HitTest, SplashDealsHalfToOtherFoesWhateverTheirArmour) {
  const auto hero =
      TestUnit::Hero({{AttackPower, 15}, {AttackSplashDamageAoE, 0.5f}, {BurnPower, 100}});
  const auto victim = TestUnit::Enemy({}, {1, 0});
  const auto armoured = TestUnit::Enemy({{Armor, 100}}, {2.5f, 0});
  // It stands 1.4 above the victim and is missed, while the armoured one 1.5 to the side is
  // caught, so the distance between positions alone does not decide.
  const auto outside = TestUnit::Enemy({}, {1, 1.4f});
  ProjectileSO stone;
  stone.damageMultiplier = 1;
  stone.areaOfExplotion = 1;

  // The stone has a radius but is not yet of the Area type, so it must not splash in spite of the
  // hero's own splash stat.
  Hit(hero, victim, &stone);
  EXPECT_EQ(armoured.Health(), 100);

  stone.areaOfEffectType = AreaOfEffectTypes::Area;
  Hit(hero, victim, &stone);
  EXPECT_EQ(victim.Health(), 70);
  // Half of 15 is 7.5, cut to 7, and armour 100 takes nothing off it.
  EXPECT_EQ(armoured.Health(), 93);
  EXPECT_THAT(armoured.target->stacks, ElementsAre(Pair(StatusEffect::Burn, 1)));
  EXPECT_EQ(outside.Health(), 100);
  EXPECT_EQ(hero.Health(), 100);
  // Two direct hits and one splash: 15 + 15 + 7.
  EXPECT_EQ(Logged(DamageSource::HeroBaseAttack), 37);
}

TEST_F(HitTest, SplashSurvivesAListenerThatRunsItsOwnQuery) {
  const auto hero = TestUnit::Hero({{AttackPower, 20}, {AttackSplashDamageAoE, 1}}, {-5, 0});
  std::vector<TestUnit> near, far;
  for (int i = 0; i < 3; ++i) {
    near.push_back(TestUnit::Enemy());
    far.push_back(TestUnit::Enemy({}, {9, 0}));
  }
  // Runs a second area query in the middle of the splash. If the two shared one list of results,
  // the splash would go on with the far units, missing near[2] and hitting far[2].
  near[1].health->OnDamaged.Subscribe(&listener, [] { UtilsClass::GetTargetsInArea({9, 0}, 1); });

  Hit(hero, near[0]);
  EXPECT_EQ(near[2].Health(), 90);
  EXPECT_EQ(far[2].Health(), 100);
}

TEST_F(HitTest, OnlyAnEnemyKilledByAnEnemyIsAFeat) {
  Make("components: {AchievementsManager: }");
  int feats = 0;
  Object logReader;
  // A feat is seen only by its log line, so lines that begin with the manager's name are counted.
  Log::OnAnyLine().Subscribe(&logReader, [&](const LogEntry& line) {
    feats += line.text.starts_with("AchievementsManager");
  });

  const auto ogre = TestUnit::Enemy({{AttackPower, 100}});
  Hit(ogre, TestUnit::Hero());
  // With 101 health this enemy survives the blow of 100, so there is no kill to count.
  Hit(ogre, TestUnit::Enemy({{HP, 101}}));
  Hit(TestUnit::Hero({{AttackPower, 100}}), TestUnit::Enemy());
  EXPECT_EQ(feats, 0);
  Hit(ogre, TestUnit::Enemy());
  EXPECT_EQ(feats, 1);
}

}  // namespace
}  // namespace keepward
