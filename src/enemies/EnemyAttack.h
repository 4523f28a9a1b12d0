#pragma once

#include <boost/describe/enum.hpp>

#include "core/combat/AutoAttacker.h"

namespace keepward {

class Animator;
class EnemyTypeSO;
class Mover;

/// Which fire point an enemy's shots leave from.
BOOST_DEFINE_ENUM_CLASS(ShootPos, Up, Down, Mid)

/// The attacker of an enemy. It takes the nearest defender (or, if passive, the nearest one that
/// attacks it), walks up to it, and strikes, casts or shoots through the events of its attack clip.
/// The unit's controller, the telegraphs and the special attacks follow it through its events.
class EnemyAttack : public AutoAttacker {
 public:
  struct OnSetNewTargetArgs {
    /// A unit vector, or zero when the target stands on the unit.
    Vec2 lookDirection{0};
    Ref<ITargetable> target;
  };

  bool IsDead() const override;
  bool IsHealer() const override;
  StatusEffectSource GetStatusEffectSource(StatusEffect) const override {
    return StatusEffectSource::Enemy;
  }

  // The events of the attack clips.
  void AutoHit() override;
  void PreliminaryHit(DamageType damageType) override;
  void ShootDown() override { ShootFromFirePoint(); }
  void Shoot() override { ShootFromFirePoint(); }
  void ShootUp() override { ShootFromFirePoint(); }
  void ShootMid() override { ShootFromFirePoint(); }
  void CastAttack() override;
  void CastSpell() override;

  bool IsInAttackRange(Ref<ITargetable> unit) const override;
  bool IsInAttackRangeOffset(Ref<ITargetable> unit) const override;
  Vec2 MyCenterPosition() const override;
  Vec2 GetTargetDamagePopupLocation() const override;
  /// The target attacks this unit, or nobody.
  bool IsNotTargetingOthers(Ref<ITargetable> unit) const;

  /// For a boss that takes up a hero's weapon.
  void UpdateProjectile(Ref<ProjectileSO> projectile, std::string_view firePointName,
                        float curveHeight);
  Vec2 GetProjectileSpawnPositon() const;
  Vec2 GetAttackTargetPosition() const { return _onAttackTargetPosition; }
  void ResetTarget() { target = nullptr; }
  /// From the start of an attack until its blow, shot or miss.
  bool IsAttacking() const { return !hasHit; }
  bool IsCasting() const { return _isCasting; }

  Event<const OnSetNewTargetArgs&> OnSetNewTarget;
  Event<> OnNoNewTargets;
  Event<> OnAttackTriggered;
  Event<> OnAttackHit;
  Event<> OnNoHit;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;
  void CheckContent() const override;

  void Attack() override;
  void LookForTargets() override;
  void RaiseOnSetNewTarget() override;
  void RaiseOnNoNewTargets() override { OnNoNewTargets.Raise(); }

  virtual bool KeepTarget() const;
  /// What a miss leads to when the kind does not stop on a miss.
  virtual void OnNoHitContinueBehaviour() {}
  virtual void RaiseOnAttackHit() { OnAttackHit.Raise(); }
  virtual void TriggerAttack();
  virtual void StopAttack();

  void ShootFromFirePoint();
  void ShootProjectile();
  void SetAnimatorMoving(bool moving);

  float lookForPathToEnemyTimerMax = 0.5f;
  ShootPos shootPosition = ShootPos::Mid;
  bool _shouldShootMaxRange = false;
  /// No other attack starts until its shot has left.
  bool _attackIsCasting = false;
  float lookForPathToTargetTimer = 0;
  Ref<Animator> myAnimator;
  Ref<Mover> _mover;
  bool _isChaser = true;
  bool _isAggressive = true;
  bool _stopAttackOnNoHit = false;
  float _curveHeight = 0;
  Ref<ProjectileSO> _projectile;
  bool hasHit = true;
  Ref<SceneObject> _projectileSpawnPosTransform;
  DamageType _damageType = DamageType::Melee;
  Vec2 _projectileSpawnPosition{0};
  Vec2 _onAttackTargetPosition{0};
  bool _isCasting = false;
  Ref<SceneObject> gfxRoot;

  Ref<EnemyTypeSO> _enemyType;

  DESIGNER_FIELDS(EnemyAttack, lookForPathToEnemyTimerMax, shootPosition, _shouldShootMaxRange,
                  _attackIsCasting, _isChaser)
};

}  // namespace keepward
