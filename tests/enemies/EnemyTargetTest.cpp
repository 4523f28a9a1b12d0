/*
 * Checks what an enemy allows others to do to it: who may target, hit, heal, taunt or click it.
 * Most answers depend on the asker, so the tests hand in attackers of different kinds, heroes from
 * TestUnit and other enemies, and compare the replies. The last test builds a full hero and feeds
 * a mouse event, to follow a click from the device through GameInput to the hero's attack.
 */
#include "defenders/hero/HeroAttack.h"
#include "enemies/EnemyTarget.h"
#include "enemies/EnemyTest.h"
#include "engine/devices/Devices.h"
#include "input/GameInput.h"

namespace keepward {
namespace {

using enum Stat;

class EnemyTargetTest : public EnemyTest {
 protected:
  // Runs the level's first frames before a test spawns its enemies.
  EnemyTargetTest() { RunFrames(); }

  static Ref<EnemyTarget> TargetOf(const Ref<EnemyAI>& enemy) { return Part<EnemyTarget>(enemy); }
  // The reference points into the enemy's component, so it may be used only while that enemy
  // exists.
  static const EnemyAttack& AttackOf(const Ref<EnemyAI>& enemy) {
    return *Part<EnemyAttack>(enemy);
  }
  // Takes off 5 hit points, just enough to give a healer something to mend.
  static Ref<EnemyAI> Wounded(std::string_view id, Vec2 at) {
    const auto enemy = Spawn(id, at);
    Part<HealthSystem>(enemy)->Damage(5);
    return enemy;
  }
};

TEST_F(EnemyTargetTest, EnemiesOnlyMendWoundedEnemiesThatAreNoHealers) {
  const auto priest = Spawn("OrcPriest", {0, 0});
  const auto goblin = Spawn("Goblin", {1, 0});
  const auto wounded = Wounded("Goblin", {2, 0});
  // Wounded like the goblin before it, so that only its being a healer can explain the refusal
  // below.
  const auto otherPriest = Wounded("SkeletonPriest", {3, 0});
  EXPECT_FALSE(TargetOf(goblin)->IsTargetableBy(AttackOf(priest)));
  EXPECT_TRUE(TargetOf(wounded)->IsTargetableBy(AttackOf(priest)));
  EXPECT_FALSE(TargetOf(otherPriest)->IsTargetableBy(AttackOf(priest)));
  // The same wounded goblin that the priest may pick is refused to a goblin, which does not heal.
  EXPECT_FALSE(TargetOf(wounded)->IsTargetableBy(AttackOf(goblin)));

  const auto hero = TestUnit::Hero();
  // A negative AttackPower is what makes this hero a healer, and a healer of the other side has no
  // business with an enemy.
  const auto healer = TestUnit::Hero({{AttackPower, -5}});
  EXPECT_TRUE(TargetOf(goblin)->IsTargetableBy(*hero.attacker));
  EXPECT_FALSE(TargetOf(goblin)->IsTargetableBy(*healer.attacker));
  TargetOf(goblin)->SwitchUntargetable(true);
  EXPECT_FALSE(TargetOf(goblin)->IsTargetableBy(*hero.attacker));
}

TEST_F(EnemyTargetTest, ACriticalHitIsToldApartByWhetherItKills) {
  const auto goblin = Spawn("Goblin", {0, 0});
  std::vector<std::string> events;
  TargetOf(goblin)->OnDieCritical.Subscribe(&listener, [&] { events.push_back("died"); });
  TargetOf(goblin)->OnReceiveCritical.Subscribe(&listener, [&] { events.push_back("took"); });
  // A critical hit of 0 still reports "took", the plain hit of 5 reports nothing, and the killing
  // one reports "died" alone, not both.
  TargetOf(goblin)->OnAttacked(0, true);
  TargetOf(goblin)->OnAttacked(5, false);
  TargetOf(goblin)->OnAttacked(1000, true);
  EXPECT_THAT(events, testing::ElementsAre("took", "died"));
}

TEST_F(EnemyTargetTest, TakesHitsAndHealsOnlyWithinItsHitPoints) {
  const auto goblin = Spawn("Goblin", {0, 0});
  const int full = Health(goblin);
  TargetOf(goblin)->OnAttacked(10, false);
  // With 10 hit points missing, a heal of 50 counts as 10 and a hit of 1000 as what is left, full
  // - 10. These calls only work out the amount; the health stays as it is until the heal of 4
  // brings it to full - 6.
  EXPECT_EQ(TargetOf(goblin)->GetDamageReceived(-50), -10);
  EXPECT_EQ(TargetOf(goblin)->GetDamageReceived(1000), full - 10);
  EXPECT_EQ(TargetOf(goblin)->GetDamageReceived(4), 4);
  TargetOf(goblin)->OnAttacked(-4, false);
  EXPECT_EQ(Health(goblin), full - 6);
}

TEST_F(EnemyTargetTest, NeitherBossesNorHealersCanBeTaunted) {
  const auto hero = TestUnit::Hero();
  EXPECT_TRUE(TargetOf(Spawn("Goblin", {0, 0}))->IsTauntableBy(*hero.attacker));
  EXPECT_FALSE(TargetOf(Spawn("OrcPriest", {1, 0}))->IsTauntableBy(*hero.attacker));
  EXPECT_FALSE(TargetOf(Spawn("LichKing", {2, 0}))->IsTauntableBy(*hero.attacker));

  const auto goblin = Spawn("Goblin", {3, 0});
  TargetOf(goblin)->OnTaunted(hero.target, 2, 5);
  EXPECT_TRUE(TargetOf(goblin)->IsTaunted());
  EXPECT_TRUE(TargetOf(goblin)->HasStatusEffect(StatusEffect::Taunt, StatusEffectSource::Hero));
  // The taunt also turns the goblin's own attack on the hero, beside the status effect that it
  // records.
  EXPECT_TRUE(Part<EnemyAttack>(goblin)->IsTargeting(hero.target));
}

TEST_F(EnemyTargetTest, AClickMakesTheHeroFightItUnlessAnotherTauntsHim) {
  const auto input = Make("components: {GameInput: {}}")->GetComponent<GameInput>();
  const auto hero = Make(
      "components: {PlayerController: {}, TestBaseStats: {values: {HP: 100}}, StatsSystem: , "
      "HealthSystem: , TestTarget: , HeroAttack: {}, BoxCollider: {isTrigger: true}}");
  RunFrames();
  const auto heroAttack = hero->GetComponent<HeroAttack>();
  const auto goblin = TargetOf(Spawn("Goblin", {1, 0}));
  const auto taunter = TargetOf(Spawn("Goblin", {2, 0}));

  EXPECT_TRUE(goblin->IsInteractable());
  // Without a pressed button the call must return false and leave the hero's target alone.
  EXPECT_FALSE(goblin->HandlePlayerInteraction()) << "the pointer only hovers";
  EXPECT_FALSE(heroAttack->IsTargeting(goblin));
  World::Get<Devices>().Feed(MouseButtonEvent{MouseButton::Left, true});
  // The event reaches GameInput with the next frame, so the press cannot be seen before one has
  // run.
  RunFrames();
  ASSERT_TRUE(input->IsPressingInteract());
  EXPECT_TRUE(goblin->HandlePlayerInteraction());
  EXPECT_TRUE(heroAttack->IsTargeting(goblin));

  heroAttack->Taunt(taunter, 5, 10);
  // While the taunt holds, the hero may not be sent at another enemy; only the taunter still
  // answers to a click.
  EXPECT_FALSE(goblin->IsInteractable());
  EXPECT_TRUE(taunter->IsInteractable());
}

}  // namespace
}  // namespace keepward
