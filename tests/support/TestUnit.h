#pragma once

#include <map>

#include "core/combat/AutoAttacker.h"
#include "core/data/ProjectileSO.h"
#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace keepward {

/// Base stats written straight into a template: `TestBaseStats: {values: {HP: 40}}`.
class TestBaseStats final : public Component, public IBaseStatsHolder {
 public:
  float GetBaseStat(Stat stat, int level) const override;
  int GetBaseStatNLevels(Stat) const override { return 1; }

  std::map<Stat, float> values;
  /// Added for each level after the first.
  std::map<Stat, float> perLevel;

  DESIGNER_FIELDS(TestBaseStats, values, perLevel)
};

/// A target surface for either side. The other side may target it, and its own side's healers while
/// it is hurt. Its feet are at its object's position, and status effects merely pile up on it.
class TestTarget final : public Component, public ITargetable {
 public:
  static constexpr int kMaxStacks = 20;

  Vec2 GetLocation() const override { return Position() + center; }
  Vec2 GetGroundLocation() const override { return Position(); }
  Vec2 GetDamagePopupLocation() const override { return Position() + damagePopup; }
  Vec2 GetClosestColliderPointTo(Vec2 point) const override;
  bool IsTargetableBy(const ITargeter& targeter) const override;
  void OnAttacked(int damage, bool) override { health->Damage(damage); }
  void OnApplyStatusEffect(StatusEffect effect, int nStacks) override { stacks[effect] += nStacks; }
  int GetDamageReceived(int damage) const override;
  void OnHealed(int healAmount) override { health->Heal(healAmount); }
  bool IsTargeting(Ref<ITargetable> other) const override;
  bool IsDead() const override { return health->IsDead(); }
  Vec2 GetCenterWidthHeightDimensions() const override;
  float GetAttackRangeRadius() const override { return attacker->GetAttackRangeRadius(); }
  Ref<StatsSystem> GetUnitStats() const override { return GetComponent<StatsSystem>(); }
  void SwitchUntargetable(bool value) override { untargetable = value; }
  StatusEffectSource GetStatusEffectSource(StatusEffect) const override { return side; }
  bool HasStatusEffect(StatusEffect effect, StatusEffectSource) const override;
  bool HasMaxStacksStatusEffect(StatusEffect effect) const override;
  StatusEffect GetMostIntenseStatusEffect() const override;
  bool IsTauntableBy(const ITargeter& targeter) const override { return IsTargetableBy(targeter); }
  bool IsTaunted() const override { return attacker && attacker->IsTaunted(); }
  void OnTaunted(Ref<ITargetable> taunter, float time, float distance) override;

  StatusEffectSource side = StatusEffectSource::Hero;
  // Both from the feet.
  Vec2 center{0};
  Vec2 damagePopup{0, 1};
  std::map<StatusEffect, int> stacks;

 private:
  void Awake() override;

  bool untargetable = false;
  Ref<HealthSystem> health;
  Ref<AutoAttacker> attacker;

  DESIGNER_FIELDS(TestTarget, side, center, damagePopup)
};

/// An attacker that stands still, on the side of its `TestTarget`, or a tower if it has none. It
/// raises `OnAttack` when an attack begins; the blow lands on `AutoHit`.
class TestAttacker : public AutoAttacker {
 public:
  bool IsDead() const override { return myTarget && myTarget->IsDead(); }
  bool IsHealer() const override { return attackPower < 0; }
  StatusEffectSource GetStatusEffectSource(StatusEffect effect) const override;
  Vec2 MyCenterPosition() const override { return myTarget ? myTarget->GetLocation() : Position(); }
  void AutoHit() override { PreliminaryHit(DamageType::Melee); }
  void PreliminaryHit(DamageType damageType) override;

  /// Lands each blow as it begins, for a unit without an animation.
  bool hitsAtOnce = false;
  Event<> OnAttack;

 protected:
  void Attack() override;

  DESIGNER_FIELDS(TestAttacker, hitsAtOnce)
};

class Animator;
class Mover;

/// A `TestAttacker` that fights as the game's units do. It walks up to its target with its `Mover`,
/// when it has one. An attack sets the "OnAttack" trigger of the animator among its children, whose
/// clip lands the blow through `AutoHit` or, given a `projectile`, looses it through `Shoot`. Being
/// hurt and dying set "OnDamaged" and "IsDead", where the controller has them.
class TestFighter final : public TestAttacker {
 public:
  Vec2 MyAttackPosition() const override { return Position() + attackPoint; }
  void Shoot() override;

  /// None for a fighter who strikes.
  Ref<ProjectileSO> projectile;
  /// Where a blow lands or a shot leaves, from the feet.
  Vec2 attackPoint{0};
  float curveHeight = 0;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void StatsSystem_OnStatsChanged() override;

 private:
  /// Sets a trigger, or a flag, if the controller has it.
  void Raise(std::string_view parameter);
  void FollowTarget();

  Ref<Animator> animator;
  Ref<Mover> mover;
  Vec2 destination{0};

  DESIGNER_FIELDS(TestFighter, projectile, attackPoint, curveHeight)
};

/// Lets content name the classes above.
void RegisterTestUnitTypes(TypeRegistry& types);

/// A whole unit made of them, with the components that tests reach for.
struct TestUnit {
  using Stats = std::map<Stat, float>;

  /// It has its stats and full health at once. Unless `values` says otherwise it has 100 HP and
  /// nothing else, so it attacks nobody by itself. `components` is YAML for more components, or for
  /// other fields: "TauntForce: {}, TestAttacker: {hitsAtOnce: true}".
  static TestUnit Make(StatusEffectSource side, const Stats& values = {}, Vec2 position = Vec2(0),
                       std::string_view components = {});
  static TestUnit Hero(const Stats& values = {}, Vec2 position = Vec2(0),
                       std::string_view components = {}) {
    return Make(StatusEffectSource::Hero, values, position, components);
  }
  static TestUnit Enemy(const Stats& values = {}, Vec2 position = Vec2(0),
                        std::string_view components = {}) {
    return Make(StatusEffectSource::Enemy, values, position, components);
  }

  /// Changes a base stat and announces it.
  void Set(Stat stat, float value) const;
  int Health() const { return health->GetHealthAmount(); }
  template <class T>
  Ref<T> Get() const {
    return object->GetComponent<T>();
  }

  Ref<SceneObject> object;
  Ref<StatsSystem> stats;
  Ref<HealthSystem> health;
  Ref<TestTarget> target;
  Ref<TestAttacker> attacker;
};

}  // namespace keepward
