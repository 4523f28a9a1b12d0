#pragma once

#include "core/combat/AutoAttacker.h"
#include "core/movement/IAction.h"
#include "core/movement/IChaser.h"

namespace keepward {

class ActionScheduler;
class Mover;

/// The attacker of the hero and of its summons. It keeps the target it has found, or the enemy that
/// the player clicked, and walks after it along the paths; while the player steers it lets the
/// search choose again. An attack starts the clip of the weapon in hand, whose event lands the
/// blow, looses the shot or casts the spell. Attacking and chasing are the unit's action, which a
/// move order or death cancels.
///
/// The flags combine into four ways of steering: free (may retarget), engaged (keeps its target,
/// perhaps chasing it), forced (keeps the clicked enemy and chases it) and walking to a point (no
/// chase until the walk is over).
class HeroAttack : public AutoAttacker, public IChaser, public IAction {
 public:
  struct OnAttackArgs {
    /// From the unit's centre to the target; zero when they coincide.
    Vec2 lookDirection{0};
  };

  bool IsDead() const override;
  StatusEffectSource GetStatusEffectSource(StatusEffect) const override {
    return isSummon ? StatusEffectSource::Summon : StatusEffectSource::Hero;
  }

  /// Makes the unit fight `newTarget`: with `force` (a click) it holds on to it and runs after it
  /// whatever the searches find.
  void OverrideTarget(Ref<ITargetable> newTarget, bool force);
  /// Ignored while the player has chosen the target.
  void SetCanChangeTarget(bool value) override;
  void SetCanChase(bool value) override { _canChase = value; }
  Ref<ITargetable> GetCurrentTarget() const { return target; }
  /// From the weapon in hand. The fire point is a child of "CharacterGFX/ArrowsFirePoints".
  void UpdateProjectile(Ref<ProjectileSO> projectile, std::string_view spawnPointName,
                        float curveHeight);
  /// Stops the chase; a walk under way goes on.
  void Cancel() override;

  // The events of the attack clips.
  void AutoHit() override;
  void PreliminaryHit(DamageType damageType) override;
  void Shoot() override;
  void CastAttack() override;

  Vec2 MyCenterPosition() const override;
  Vec2 GetTargetDamagePopupLocation() const override;

  bool IsChasing() const { return _isChasing; }
  bool IsTargetFixed() const { return _fixedTarget; }
  bool CanChangeTarget() const { return _canChangeTarget; }
  bool CanChase() const { return _canChase; }

  /// An attack has begun.
  Event<const OnAttackArgs&> OnAttack;
  /// A blow of this unit left its target dead.
  Event<> OnDefeatedEnemy;
  Event<> OnStopAttack;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  void Attack() override;
  void LookForTargets() override;

 private:
  void TriggerAttack();
  void StopAttack();
  void CheckGetOutFixedTarget();
  void ChaseTarget();
  void StopMover();
  Ref<ITargetable> NearestTarget() const;

  Ref<ProjectileSO> _projectile;
  float lookForPathToEnemyTimerMax = 0.5f;
  Ref<ActionScheduler> actionScheduler;
  Ref<Mover> _mover;
  float lookForPathToEnemyTimer = 0;
  bool isSummon = false;
  bool hasHit = true;
  bool _canChangeTarget = true;
  bool _canChase = true;
  bool _isChasing = false;
  bool _fixedTarget = false;
  Ref<SceneObject> _projectileSpawnPosTransform;
  float _curveHeight = 0;

  DESIGNER_FIELDS(HeroAttack, lookForPathToEnemyTimerMax)
};

}  // namespace keepward
