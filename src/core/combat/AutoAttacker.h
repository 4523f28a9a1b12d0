#pragma once

#include "core/combat/ITargetable.h"
#include "core/types/DamageType.h"
#include "core/types/HitPopupsType.h"
#include "engine/scene/Component.h"

namespace keepward {

class HealthSystem;
class ProjectileSO;
class SpecialEffectsPlayer;
class StatsSystem;
class TargetSpecialStatsManager;

/// The numbers of one hit, as they are to be shown.
struct HitReport {
  /// Negative for a heal.
  int damage = 0;
  bool isCriticalHit = false;
  int lifeSteal = 0;
  int damageReflection = 0;
  int thornsDamage = 0;
  int lifeStealDamage = 0;
  /// The scale of those hit effects that grow with the splash.
  float aoE = 1;
};

/// What towers, enemies, the hero and summons share: the search for a target, taunts, the attack
/// timer and the resolution of a hit. A subclass starts an animation in `Attack`; the blow or the
/// shot comes back through an animation event and ends in `ProcessAttack`.
class AutoAttacker : public Component, public ITargeter {
 public:
  bool IsDead() const override { return false; }
  bool IsHealer() const override { return false; }
  Vec2 MyAttackPosition() const override { return MyCenterPosition(); }
  bool IsTaunted() const final { return isTaunted; }
  void Taunt(Ref<ITargetable> taunter, float time, float distance) final;
  StatusEffectSource GetStatusEffectSource(StatusEffect) const override {
    return StatusEffectSource::Hero;
  }

  // The moments of an attack's animation. Each subclass answers those that its clips have.
  virtual void AutoHit() { LogUnanswered("AutoHit"); }
  virtual void PreliminaryHit(DamageType) { LogUnanswered("PreliminaryHit"); }
  virtual void ShootDown() { LogUnanswered("ShootDown"); }
  virtual void Shoot() { LogUnanswered("Shoot"); }
  virtual void ShootUp() { LogUnanswered("ShootUp"); }
  virtual void ShootMid() { LogUnanswered("ShootMid"); }
  virtual void ShootPosition(int /*position*/) { LogUnanswered("ShootPosition"); }
  virtual void CastAttack() { LogUnanswered("CastAttack"); }
  virtual void CastSpell() { LogUnanswered("CastSpell"); }

  Ref<ITargetable> GetTarget() const { return target; }
  bool IsTargetAlive() const { return target && !target->IsDead(); }
  bool IsTargeting(Ref<ITargetable> unit) const { return target.Get() == unit.Get(); }

  // Distances are scaled ground distances between feet. A missing unit is in no range.
  virtual float CalculateDistanceTo(Ref<ITargetable> unit) const;
  bool IsInSetTargetRange(Ref<ITargetable> unit) const;
  virtual bool IsInAttackRange(Ref<ITargetable> unit) const;
  /// With the margin that a blow already under way is allowed.
  virtual bool IsInAttackRangeOffset(Ref<ITargetable> unit) const;
  /// Measured from the centre to the unit's collider instead.
  bool IsInTauntRangeOffset(Ref<ITargetable> unit) const;
  float GetSetTargetRadius() const { return setTargetRadius + myRangeRadiusOffset; }
  float GetAttackRangeRadius() const { return attackRangeRadius + myRangeRadiusOffset; }
  float GetMyRangeRadiusOffset() const { return myRangeRadiusOffset; }

  virtual Vec2 MyCenterPosition() const { return Position(); }
  virtual Vec2 GetTargetDamagePopupLocation() const { return Position(); }
  virtual Vec2 GetMyTargetDamagePopupLocation() const { return myTarget->GetDamagePopupLocation(); }

  /// Resolves one hit: the damage or heal, life steal, reflection, thorns, status effects, popups
  /// and splash. There need be no `projectile`.
  virtual void ProcessAttack(DamageType damageType, Ref<ITargetable> attackTarget,
                             Ref<ProjectileSO> projectile, float damageMult);
  /// A plain hit on the current target.
  virtual void ProcessAttack(DamageType damageType);

  /// Shows a hit on the current target.
  void OnHitRaise(const HitReport& hit) { OnHitRaiseTarget(target, hit); }
  /// Shows a hit with this unit's effects and with popups.
  void OnHitRaiseTarget(Ref<ITargetable> manualTarget, const HitReport& hit,
                        HitPopupsType normalPopupOverride = HitPopupsType::Normal);
  void RaiseOnCriticalHitProjectile() { OnCriticalHit.Raise(); }

  Event<> OnTaunted;
  Event<> OnUnTaunted;
  Event<> OnNewTarget;
  Event<> OnCriticalHit;

 protected:
  void Awake() override;
  void LateUpdate() override;
  virtual void StatsSystem_OnStatsChanged();

  virtual void HandleTargeting();
  virtual void HandleAttacking();
  /// Called in every frame with a living target until it restarts `attackTimer`.
  virtual void Attack() { LogUnanswered("Attack"); }
  /// Keeps the target while it will do, and otherwise takes the nearest.
  virtual void LookForTargets();
  virtual void RaiseOnSetNewTarget() { OnNewTarget.Raise(); }
  virtual void RaiseOnNoNewTargets() { LogUnanswered("RaiseOnNoNewTargets"); }

  /// The unit's feet; for one that cannot be targeted, its centre.
  Vec2 MyGroundPosition() const;

  float lookForTargetTimerMax = 0.5f;
  float marginOffset = 0.2f;
  /// Added to both radii, so that they count from the edge of the body.
  float myRangeRadiusOffset = 0;

  float attackCooldown = 0;
  float attackPower = 0;
  float setTargetRadius = 0;
  float attackRangeRadius = 0;
  float lookForTargetTimer = 0;
  float attackTimer = 0;
  bool isTaunted = false;
  float tauntedTime = 0;
  float tauntDistance = 0;
  Ref<ITargetable> target;

  Ref<StatsSystem> stats;
  // A unit may lack any of these; a tower has no target surface and no hit points.
  Ref<ITargetable> myTarget;
  Ref<HealthSystem> _myHealth;
  Ref<SpecialEffectsPlayer> specialEffectsPlayer;
  Ref<TargetSpecialStatsManager> _targetSpecialStatsManager;

 private:
  void UpdateTauntedState();
  void LogUnanswered(std::string_view moment) const;

  int CalculateHitDamage(Ref<ITargetable> victim, Ref<ProjectileSO> projectile, float damageMult,
                         bool isCritical) const;
  void StealLife(ITargetable& victim, HitReport& hit);
  void SufferRetaliation(Ref<ITargetable> victim, DamageType damageType, int fullDamage,
                         HitReport& hit);
  void TriggerSplashDamage(Ref<ITargetable> hitTarget, int damage, bool isCritical, float aoE);

  DESIGNER_FIELDS(AutoAttacker, lookForTargetTimerMax, marginOffset, myRangeRadiusOffset)
};

}  // namespace keepward
