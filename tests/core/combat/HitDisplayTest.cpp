/*
 * Checks which look a hit's number takes, what value it has and over whom it appears, by asking
 * the DamageNumberPool of each look what it is showing. Reports are first raised by hand, then
 * produced by a full ProcessAttack, and at last by an animated goblin whose clip decides when the
 * blow lands. The units stand at different x positions, so a number's x tells whose it is.
 */
#include "core/feedback/SFXController.h"
#include "core/stats/TargetSpecialStatsManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/DamageNumberPool.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using enum Stat;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class HitDisplayTest : public WorldTest {
 protected:
  HitDisplayTest() {
    Instantiate(Template::Named("feedback/BattleFeedback"));
    Instantiate(Template::Named("feedback/EffectPool"));
  }

  /// The numbers of one look that are on screen, each with the x at which it appeared.
  static std::vector<std::pair<int, float>> Shown(std::string_view look) {
    std::vector<std::pair<int, float>> shown;
    for (const auto& number : Content().Find<DamageNumberPool>(look)->Showing()) {
      // Numbers move after they appear, so the origin is read and not the present position.
      shown.emplace_back(number->Value(), number->Origin().x);
    }
    return shown;
  }
};

TEST_F(HitDisplayTest, AHealOrACriticalOutranksAStatusEffectWhichOutranksTheUsualLook) {
  const auto hero = TestUnit::Hero();
  const auto enemy = TestUnit::Enemy({}, {2, 0});
  const auto show = [&](const HitReport& hit) {
    hero.attacker->OnHitRaiseTarget(enemy.target, hit, HitPopupsType::SwordBeam);
  };
  // A hit of zero shows nothing, so none of the lists below has an entry for it.
  show({.damage = 0});
  show({.damage = 1});
  enemy.target->OnApplyStatusEffect(StatusEffect::Poison, 1);
  show({.damage = 2});
  show({.damage = 3, .isCriticalHit = true});
  // A negative damage is a heal. It takes the heal look even when critical, and is shown without
  // its sign.
  show({.damage = -4, .isCriticalHit = true});

  EXPECT_THAT(Shown("SwordBeamPopup"), ElementsAre(Pair(1, 2)));
  EXPECT_THAT(Shown("PoisonPopup"), ElementsAre(Pair(2, 2)));
  EXPECT_THAT(Shown("CriticalPopup"), ElementsAre(Pair(3, 2)));
  EXPECT_THAT(Shown("HealPopup"), ElementsAre(Pair(4, 2)));
}

TEST_F(HitDisplayTest, OnlyStolenLifeIsShownOverTheAttacker) {
  const auto hero = TestUnit::Hero({{AttackPower, 40}, {LifeSteal, 0.5f}}, Vec2(0),
                                   "TargetSpecialStatsManager: {}");
  hero.Get<TargetSpecialStatsManager>()->AddSpecialStat(SpecialStat::LSMaxHPDamage, 0);
  hero.health->Damage(3);
  const auto enemy =
      TestUnit::Enemy({{Armor, 100}, {Thorns, 0.25f}, {SpellReflection, 0.5f}}, {2, 0});
  // Armour 100 halves the 40 to 20. Half of that is stolen, 10: the hero lacks 3 and is healed by
  // 3, and the other 7 wound the enemy again. Thorns return 0.25 * 20 = 5 and the reflection 10,
  // both shown over the enemy. The heal must come before these two, or the hero would lack more
  // than 3.
  hero.attacker->ProcessAttack(DamageType::Spell, enemy.target, nullptr, 1);

  EXPECT_THAT(Shown("NormalPopup"), ElementsAre(Pair(20, 2)));
  EXPECT_THAT(Shown("HealPopup"), ElementsAre(Pair(3, 0)));
  EXPECT_THAT(Shown("LifeStealDamagePopup"), ElementsAre(Pair(7, 2)));
  EXPECT_THAT(Shown("ThornsPopup"), ElementsAre(Pair(5, 2)));
  EXPECT_THAT(Shown("ReflectionPopup"), ElementsAre(Pair(10, 2)));
}

TEST_F(HitDisplayTest, TheBlowLandsWithItsEffectsWhenTheAnimationSaysSo) {
  const auto hero = TestUnit::Hero({}, {1, 0});
  // Built in full because the blow needs an animator and its events. At AttackSpeed 0.2 the next
  // strike is 5 s away, so only one can land during the wait below.
  const auto goblin = Make(R"(
extends: TestUnit
components:
  TestBaseStats: {values: {AttackPower: 8, AttackSpeed: 0.2, SetTargetRadius: 2, AttackRangeRadius: 2}}
  TestTarget: {side: Enemy}
children:
  CharacterGFX:
    components:
      SkeletonView: {rig: rigs/Goblin}
      Animator: {controller: controllers/Enemy}
      AnimationEvents:
  Effects: {extends: feedback/UnitEffects}
  Events: {extends: feedback/UnitEvents}
)");
  // Starts the clip with the attack; without this trigger the blow would not come.
  goblin->GetComponent<TestAttacker>()->OnAttack.Subscribe(
      &listener, [&] { goblin->GetComponentInChildren<Animator>()->SetTrigger("OnAttack"); });

  // The attack has begun by now, but the clip has not reached its blow.
  RunSeconds(0.1f);
  EXPECT_THAT(Shown("NormalPopup"), IsEmpty());
  ASSERT_TRUE(RunUntil([&] { return hero.Health() == 92; }, 2));
  EXPECT_THAT(Shown("NormalPopup"), ElementsAre(Pair(8, 1)));
  ASSERT_TRUE(FindOfType<SFXController>());
  // The effect belongs at the victim, not at the goblin.
  EXPECT_EQ(FindOfType<SFXController>()->Position(), hero.target->GetLocation());
}

}  // namespace
}  // namespace keepward
