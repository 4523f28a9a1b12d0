/*
 * Picks a target, keeps or chases it, and starts attacks whose clip events then land the hit. New
 * targets go through OverrideTarget, which breaks off the current attack and may start a chase;
 * LateUpdate ends that chase once the target is in range or retargeting is allowed. Attack
 * strikes, retargets or renews the chase, depending on range and flags. `hasHit` links the clip
 * events to StopAttack, which uses it to decide whether the cooldown still counts.
 */
#include "defenders/hero/HeroAttack.h"

#include "core/movement/ActionScheduler.h"
#include "core/movement/Mover.h"
#include "core/projectiles/ProjectileAttack.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/summons/SummonStatModifiers.h"

namespace keepward {
namespace {

constexpr std::string_view kFirePoints = "CharacterGFX/ArrowsFirePoints";

}  // namespace

void HeroAttack::Awake() {
  AutoAttacker::Awake();
  _mover = GetComponent<Mover>();
  actionScheduler = GetComponent<ActionScheduler>();
  isSummon = bool(GetComponent<SummonStatModifiers>());
  // The default fire point, used until UpdateProjectile finds the one that the weapon names.
  _projectileSpawnPosTransform = Owner().Find("CharacterGFX/ArrowsFirePoints/FirePoint_Shoot1");
  _canChangeTarget = true;
  _canChase = true;
  _isChasing = false;
  _fixedTarget = false;
}

void HeroAttack::Start() {
  // A quarter of the box's width: ranges count from near the edge of the body.
  if (myTarget) myRangeRadiusOffset = 0.5f * myTarget->GetCenterWidthHeightDimensions().x;
}

bool HeroAttack::IsDead() const { return myTarget && myTarget->IsDead(); }

Vec2 HeroAttack::MyCenterPosition() const {
  return myTarget ? myTarget->GetLocation() : Position();
}

Vec2 HeroAttack::GetTargetDamagePopupLocation() const {
  return target ? target->GetDamagePopupLocation() : Position();
}

void HeroAttack::SetCanChangeTarget(bool value) {
  if (_fixedTarget) return;
  CustomDebug::Log("{} may change its target: {}", Owner().Name(), value);
  _canChangeTarget = value;
}

void HeroAttack::LateUpdate() {
  AutoAttacker::LateUpdate();
  if (!_isChasing) return;
  // ChaseTarget walks to a position, not to the target itself, so the walk has to be stopped here
  // as soon as the target is in range.
  if (target && IsInAttackRange(target)) {
    StopMover();
    _isChasing = false;
  }
  // The end of a walk, the chase's own included, gives the permission to retarget; an engaged
  // unit takes it back at once, and direct movement ends the chase this way.
  if (_canChangeTarget) {
    StopMover();
    _isChasing = false;
    // Cleared after StopMover, so that a permission given by the stop itself would be taken back
    // as well.
    _canChangeTarget = false;
  }
}

void HeroAttack::LookForTargets() {
  // Runs first, because letting go of a fixed target also allows retargeting, and the search below
  // can then replace it in the same call.
  CheckGetOutFixedTarget();
  const bool keeps = IsTargetAlive() && target->IsTargetableBy(*this) && !_canChangeTarget;
  if (keeps || _isChasing || _fixedTarget) return;
  // The search may find nothing; passing that on drops a target that is dead or can no longer be
  // targeted.
  OverrideTarget(NearestTarget(), false);
}

Ref<ITargetable> HeroAttack::NearestTarget() const {
  return UtilsClass::GetCloserTargetInArea(MyGroundPosition(), GetSetTargetRadius(), *this);
}

void HeroAttack::CheckGetOutFixedTarget() {
  if (!_fixedTarget) return;
  const bool lost = !target || !target->IsTargetableBy(*this) || target->IsDead();
  // A fixed target is held while it is in range or being chased. Once Cancel has ended the chase
  // and the target is out of range, it is released.
  if (!lost && (IsInAttackRange(target) || _isChasing)) return;
  CustomDebug::Log("{} lets go of the target it was given", Owner().Name());
  _fixedTarget = false;
  _canChangeTarget = true;
}

void HeroAttack::OverrideTarget(Ref<ITargetable> newTarget, bool force) {
  CustomDebug::Log("{} takes a new target (forced: {})", Owner().Name(), force);
  _canChangeTarget = false;
  // The same target again changes nothing further: the attack under way, its cooldown and the
  // chase go on.
  if (target && target == newTarget) return;
  target = newTarget;
  if (!target) return;
  // Must precede ChaseTarget, which sets `_isChasing`; a Cancel coming after it would clear the
  // flag again.
  if (actionScheduler) actionScheduler->StartAction(this);
  StopAttack();
  _fixedTarget = force;
  if (force || _canChase) ChaseTarget();
}

// Needs a target. Without a Mover `_isChasing` stays false, so the unit fights from where it
// stands.
void HeroAttack::ChaseTarget() {
  if (!_mover) return;
  _mover->MoveTo(target->GetGroundLocation());
  _isChasing = true;
}

void HeroAttack::StopMover() {
  if (_mover) _mover->StopMoving();
}

void HeroAttack::Attack() {
  if (IsInAttackRange(target)) {
    TriggerAttack();
    return;
  }
  // A unit that may retarget looks for the nearest enemy instead of running after this one, and
  // returns even when the search brings nothing new.
  if (!_fixedTarget && _canChangeTarget && !isTaunted) {
    const auto nearest = NearestTarget();
    if (nearest && nearest != target) OverrideTarget(nearest, false);
    return;
  }
  if (!_canChase) return;
  lookForPathToEnemyTimer -= Time::Delta();
  // The timer starts at 0, so the first call that gets here chases at once. After that the path is
  // renewed about every 0.5 s by default, or every 25 frames of 0.02 s, and not each frame.
  if (lookForPathToEnemyTimer < 0) {
    lookForPathToEnemyTimer = lookForPathToEnemyTimerMax;
    ChaseTarget();
    CustomDebug::Log("{} runs after its target again", Owner().Name());
  } else {
    CustomDebug::Log("{} waits before running after its target again", Owner().Name());
  }
}

void HeroAttack::TriggerAttack() {
  if (actionScheduler) actionScheduler->StartAction(this);
  hasHit = false;
  // The cooldown is charged when the attack starts, not when it lands; StopAttack gives it back if
  // no hit came.
  attackTimer = attackCooldown;
  CustomDebug::Log("{} attacks", Owner().Name());
  OnAttack.Raise({Normalized(target->GetLocation() - MyCenterPosition())});
}

void HeroAttack::StopAttack() {
  // With a cooldown of 2 s, an attack broken off before its hit sets the timer to 0 instead of
  // leaving the rest of the 2 s to wait.
  if (!hasHit) attackTimer = 0;
  OnStopAttack.Raise();
}

void HeroAttack::Cancel() {
  CustomDebug::Log("{} stops chasing", Owner().Name());
  _isChasing = false;
}

void HeroAttack::AutoHit() {
  PreliminaryHit(DamageType::Melee);
  // Set after the blow, unlike in CastAttack and Shoot: if the target has left the reach,
  // PreliminaryHit calls StopAttack while `hasHit` is still false, and the miss costs no cooldown.
  hasHit = true;
}

void HeroAttack::CastAttack() {
  hasHit = true;
  PreliminaryHit(DamageType::Spell);
  // Checked again after the hit, since the spell may have killed the target; the attack then ends
  // here.
  if (IsDead() || !IsTargetAlive() || !IsInAttackRangeOffset(target)) StopAttack();
}

void HeroAttack::PreliminaryHit(DamageType damageType) {
  const bool reaches = IsTargetAlive() && IsInAttackRangeOffset(target);
  CustomDebug::Log("{} strikes; the target is within reach: {}", Owner().Name(), reaches);
  if (!IsDead() && reaches) {
    ProcessAttack(damageType);
    if (target && target->IsDead()) OnDefeatedEnemy.Raise();
    return;
  }
  StopAttack();
}

void HeroAttack::Shoot() {
  hasHit = true;
  if (IsDead() || !IsTargetAlive() || !IsInAttackRangeOffset(target) || !_projectile) {
    StopAttack();
    return;
  }
  const Vec2 start =
      _projectileSpawnPosTransform ? _projectileSpawnPosTransform->Position() : MyCenterPosition();
  ProjectileAttack::Create({.projectile = _projectile,
                            .target = target,
                            .overrideTargetPosition = std::nullopt,
                            .shooterStats = stats,
                            .shooter = Ref<ITargeter>(this),
                            .hasAura = false,
                            .chaseTarget = true,
                            .startPosition = start,
                            .sizeFraction = 0,
                            .color = Color{1, 1, 1, 1},
                            .curveHeight = _curveHeight,
                            .onlyDamageTarget = true});
}

void HeroAttack::UpdateProjectile(Ref<ProjectileSO> projectile, std::string_view spawnPointName,
                                  float curveHeight) {
  _projectile = projectile;
  if (const auto firePoints = Owner().Find(kFirePoints)) {
    // An unknown name keeps the previous fire point. The projectile is replaced in any case, so a
    // weapon without one clears it.
    if (const auto point = firePoints->Find(spawnPointName)) _projectileSpawnPosTransform = point;
  }
  _curveHeight = curveHeight;
}

}  // namespace keepward
