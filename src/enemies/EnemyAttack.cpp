/*
 * Runs an enemy's attack from the choice of a target to the blow or shot. LookForTargets sets the
 * target, Attack walks towards it until it is in range, and TriggerAttack starts the clip and
 * clears hasHit. The damage comes later, from an event of the clip, and a blow that lands or a
 * shot that leaves sets hasHit again. In between, hasHit and _isCasting decide whether the unit
 * may drop its target or start another attack.
 */
#include "enemies/EnemyAttack.h"

#include "core/combat/AnimatorParameters.h"
#include "core/data/ProjectileSO.h"
#include "core/movement/Mover.h"
#include "core/projectiles/ProjectileAttack.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "enemies/EnemyTypeHolder.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Log.h"

namespace keepward {
namespace {

std::string_view FirePointName(ShootPos position) {
  switch (position) {
    case ShootPos::Up:
      return "FirePoint_Shoot3";
    case ShootPos::Down:
      return "FirePoint_Shoot2";
    default:
      return "FirePoint_Shoot1";
  }
}

}  // namespace

void EnemyAttack::Awake() {
  AutoAttacker::Awake();
  myAnimator = GetComponentInChildren<Animator>();
  _mover = GetComponent<Mover>();
  _enemyType = GetComponent<EnemyTypeHolder>()->enemyType;
  _isAggressive = _enemyType->IsAggressive();
  _isChaser = _isChaser && !_enemyType->IsBoss();
  _stopAttackOnNoHit = _enemyType->ShouldStopAttackOnNoHit();
  _curveHeight = _enemyType->CurveHeight;
  _projectile = _enemyType->projectile;
  _damageType = _enemyType->DamageType;
  gfxRoot = Owner().Find("CharacterGFX/ArrowsFirePoints");
  if (gfxRoot) _projectileSpawnPosTransform = gfxRoot->Find(FirePointName(shootPosition));
  hasHit = true;
  _isCasting = false;
}

void EnemyAttack::Start() {
  // Half the unit's own width is added to its reach, so with a width of 1 an attackRangeRadius of
  // 3 reaches 3.5. Without myTarget the offset stays as it was.
  if (myTarget) myRangeRadiusOffset = myTarget->GetCenterWidthHeightDimensions().x / 2;
  // What was derived from the ranges before now lacked the offset.
  StatsSystem_OnStatsChanged();
}

void EnemyAttack::OnEnable() {
  // A unit that died or was taken out in mid-cast must be free to attack in its next life.
  hasHit = true;
  _isCasting = false;
}

void EnemyAttack::CheckContent() const {
  // An attack resolves only at its clip's event: a clip without one, or one that a hit can cut
  // before it, leaves the unit swinging for ever and holding on to its target.
  const auto animator = GetComponentInChildren<Animator>(Inactive::Include);
  const auto controller = animator ? animator->Controller() : nullptr;
  if (!controller) {
    if (_attackIsCasting) throw Failure("a casting attack needs an animator with its clips");
    return;
  }
  const StateMachine& machine = controller->Machine();
  const auto isAttack = [](std::string_view name) {
    return name.find("Attack") != name.npos || name.find("Cast") != name.npos ||
           name.find("Shoot") != name.npos;
  };
  const auto resolves = [](const ClipEvent& event) {
    return event.name == "OnHit" || event.name == "OnPreliminaryHit" ||
           event.name.starts_with("OnShoot") || event.name == "OnCastSpell" ||
           event.name == "OnCastAttack";
  };
  const int onDamaged = machine.FindParameter(AnimatorParameters::kOnDamaged);
  int attackClips = 0;
  for (const auto& state : machine.states) {
    if (!state.clip || !(isAttack(state.name) || isAttack(state.clip->Name()))) continue;
    ++attackClips;
    const auto& events = state.clip->Events();
    const auto first = std::ranges::find_if(events, resolves);
    if (first == events.end()) {
      throw Failure(
          fmt::format("the attack clip {} of state {} has no event that strikes, "
                      "shoots or casts",
                      state.clip->Name(), state.name));
    }
    for (const auto& transition : state.transitions) {
      const bool onHurt = std::ranges::any_of(transition.conditions, [&](const auto& condition) {
        return condition.parameter != StateMachine::kNone && condition.parameter == onDamaged;
      });
      // exitTime is a fraction of the clip. With a length of 0.8 and an exit time of 0.5 the cut
      // can come at 0.4, so a first striking event at 0.4 or later fails the check and one at 0.3
      // passes.
      if (onHurt && transition.exitTime * state.clip->Length() <= first->time) {
        throw Failure(
            fmt::format("\"OnDamaged\" can cut state {} before its {}", state.name, first->name));
      }
    }
    const bool shoots = std::ranges::any_of(
        events, [](const ClipEvent& event) { return event.name.starts_with("OnShoot"); });
    const auto holder = GetComponent<EnemyTypeHolder>();
    if (shoots && holder && holder->enemyType && !holder->enemyType->projectile) {
      throw Failure(fmt::format("state {} shoots, but the kind {} has no projectile", state.name,
                                holder->enemyType->enemyId));
    }
    if (!_attackIsCasting) continue;
    // A cast ends only with its shot: a clip with none would leave the unit casting for ever, and
    // a second shot would come after the cast had ended.
    const auto shots = std::ranges::count_if(
        events, [](const ClipEvent& event) { return event.name.starts_with("OnShoot"); });
    if (shots != 1) {
      throw Failure(fmt::format("a casting attack needs one shot in its state {}, not {}",
                                state.name, shots));
    }
  }
  if (_attackIsCasting && attackClips == 0) throw Failure("a casting attack needs an attack clip");
}

bool EnemyAttack::IsDead() const { return myTarget && myTarget->IsDead(); }

bool EnemyAttack::IsHealer() const { return _enemyType && _enemyType->IsHealer(); }

Vec2 EnemyAttack::MyCenterPosition() const {
  return myTarget ? myTarget->GetLocation() : Position();
}

Vec2 EnemyAttack::GetTargetDamagePopupLocation() const {
  return target ? target->GetDamagePopupLocation() : Position();
}

bool EnemyAttack::IsInAttackRange(Ref<ITargetable> unit) const {
  return unit && CalculateDistanceTo(unit) <= attackRangeRadius + myRangeRadiusOffset;
}

// A blow is tested with this wider range, so a target that steps back during the swing can still
// be hit. With a radius of 3, an offset of 0.5 and a margin of 0.5, a distance of 3.8 starts no
// attack but still takes a blow under way.
bool EnemyAttack::IsInAttackRangeOffset(Ref<ITargetable> unit) const {
  return unit &&
         CalculateDistanceTo(unit) <= attackRangeRadius + myRangeRadiusOffset + marginOffset;
}

bool EnemyAttack::IsNotTargetingOthers(Ref<ITargetable> unit) const {
  return unit->IsTargeting(myTarget) || unit->IsTargeting(nullptr);
}

void EnemyAttack::LateUpdate() {
  AutoAttacker::LateUpdate();
  // A path leads to the target's own ground position, so the walk is cut here as soon as the
  // target is in range.
  if (_mover && _mover->IsMoving() && target && IsInAttackRange(target)) {
    _mover->StopMoving();
    SetAnimatorMoving(false);
  }
}

// A search raises one of the two events even if it finds the same target again; a kept target
// raises none.
void EnemyAttack::LookForTargets() {
  if (KeepTarget()) return;
  const Vec2 feet = MyGroundPosition();
  target = _isAggressive
               ? UtilsClass::GetCloserTargetInArea(feet, GetSetTargetRadius(), *this)
               : UtilsClass::GetCloserTargetingMe(feet, GetSetTargetRadius(), *this, myTarget);
  if (target) {
    RaiseOnSetNewTarget();
  } else {
    RaiseOnNoNewTargets();
  }
}

bool EnemyAttack::KeepTarget() const {
  // A swing under way holds on to its target, unless a miss is to end it.
  if (!_stopAttackOnNoHit && !hasHit) return true;
  return IsTargetAlive() && IsInSetTargetRange(target) && target->IsTargetableBy(*this) &&
         (_isAggressive || IsNotTargetingOthers(target));
}

void EnemyAttack::RaiseOnSetNewTarget() {
  CustomDebug::Log("{} targets something new", Owner().Name());
  AutoAttacker::RaiseOnSetNewTarget();
  if (!OnSetNewTarget.HasListeners() || !target) return;
  OnSetNewTarget.Raise({Normalized(target->GetLocation() - MyCenterPosition()), target});
}

// Needs a target, as the path reads its ground position. A cast under way blocks everything here,
// walking too, until its shot leaves.
void EnemyAttack::Attack() {
  if (_isCasting) return;
  if (IsInAttackRange(target)) {
    TriggerAttack();
    return;
  }
  if (!_isChaser) StopAttack();
  // The timer runs only while the target is out of range, and spaces the path requests. Set to
  // 0.5, frames of 0.2 take it to 0.3, 0.1 and -0.1, so the third frame asks for a new path to
  // where the target then stands.
  lookForPathToTargetTimer -= Time::Delta();
  if (lookForPathToTargetTimer >= 0) return;
  lookForPathToTargetTimer = lookForPathToEnemyTimerMax;
  if (_mover) _mover->MoveTo(target->GetGroundLocation());
  SetAnimatorMoving(true);
}

void EnemyAttack::TriggerAttack() {
  if (_attackIsCasting) _isCasting = true;
  attackTimer = attackCooldown;
  hasHit = false;
  if (myAnimator) {
    // A stop or hurt trigger still pending from before could pull the animator out of the new
    // swing before its event.
    myAnimator->ResetTrigger(AnimatorParameters::kOnStopAttack);
    myAnimator->ResetTrigger(AnimatorParameters::kOnDamaged);
    myAnimator->SetTrigger(AnimatorParameters::kOnAttack);
  }
  // Shots aim at this remembered place, not at where the target stands when the clip's event
  // comes.
  _onAttackTargetPosition = target->GetLocation();
  OnAttackTriggered.Raise();
}

// An unresolved swing gives back its cooldown, while one already settled keeps it. AutoHit settles
// the swing before it tests the range, so a miss there still costs the full cooldown.
void EnemyAttack::StopAttack() {
  if (!hasHit) attackTimer = 0;
  if (!myAnimator) return;
  myAnimator->ResetTrigger(AnimatorParameters::kOnAttack);
  myAnimator->ResetTrigger(AnimatorParameters::kOnDamaged);
  myAnimator->SetTrigger(AnimatorParameters::kOnStopAttack);
}

void EnemyAttack::SetAnimatorMoving(bool moving) {
  if (myAnimator) myAnimator->SetBool(AnimatorParameters::kMoving, moving);
}

void EnemyAttack::AutoHit() {
  hasHit = true;
  PreliminaryHit(_damageType);
}

// The damage is melee whatever the kind's own damage type is. _isCasting stays as it is, since a
// shot is what ends a cast.
void EnemyAttack::CastAttack() {
  hasHit = true;
  PreliminaryHit(DamageType::Melee);
}

void EnemyAttack::CastSpell() {
  hasHit = true;
  PreliminaryHit(DamageType::Spell);
}

// The range is tested again because the target may have died or moved since the swing began. A
// miss leaves hasHit alone, so a preliminary event that misses keeps the swing open for a later
// event of the clip. OnNoHit comes last, after the swing was stopped or continued.
void EnemyAttack::PreliminaryHit(DamageType damageType) {
  if (IsTargetAlive() && IsInAttackRangeOffset(target)) {
    hasHit = true;
    ProcessAttack(damageType);
    RaiseOnAttackHit();
    return;
  }
  if (_stopAttackOnNoHit) {
    StopAttack();
  } else {
    OnNoHitContinueBehaviour();
  }
  OnNoHit.Raise();
}

Vec2 EnemyAttack::GetProjectileSpawnPositon() const {
  return _projectileSpawnPosTransform ? _projectileSpawnPosTransform->Position()
                                      : MyCenterPosition();
}

void EnemyAttack::UpdateProjectile(Ref<ProjectileSO> projectile, std::string_view firePointName,
                                   float curveHeight) {
  _projectile = projectile;
  if (gfxRoot) _projectileSpawnPosTransform = gfxRoot->Find(firePointName);
  _curveHeight = curveHeight;
}

void EnemyAttack::ShootFromFirePoint() {
  _projectileSpawnPosition = GetProjectileSpawnPositon();
  ShootProjectile();
}

void EnemyAttack::ShootProjectile() {
  // Both flags are settled before the projectile is checked, so a kind without one logs an error
  // but is not left stuck in its swing.
  hasHit = true;
  if (_attackIsCasting) _isCasting = false;
  if (!_projectile) {
    Log::Error("{} shoots, but its kind has no projectile", Owner().Path());
    return;
  }
  Vec2 aim = _onAttackTargetPosition;
  if (_shouldShootMaxRange) {
    // The shot flies its full reach through the remembered place. From (0, 0), with that place at
    // (3, 4) and a radius of 10, the direction is (0.6, 0.8) and the aim (6, 8).
    aim = _projectileSpawnPosition +
          Normalized(_onAttackTargetPosition - _projectileSpawnPosition) * attackRangeRadius;
  }
  ProjectileAttack::Create({.projectile = _projectile,
                            .target = target,
                            .overrideTargetPosition = aim,
                            .shooterStats = stats,
                            .shooter = Ref<ITargeter>(this),
                            .hasAura = false,
                            .chaseTarget = false,
                            .startPosition = _projectileSpawnPosition,
                            .sizeFraction = 0,
                            .color = Color{1, 1, 1, 1},
                            .curveHeight = _curveHeight,
                            .onlyDamageTarget = false});
  // For a shot, OnAttackHit is raised as it leaves, not when it strikes.
  RaiseOnAttackHit();
}

}  // namespace keepward
