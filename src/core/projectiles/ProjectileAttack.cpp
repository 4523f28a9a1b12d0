/*
 * Carries one shot from launch to its return to the pool. Setup overwrites the state of the
 * previous flight, and Update then moves the projectile along its movement behaviour until it
 * arrives, runs out of time or hits. OnTriggerBegin accepts at most one hit per flight, guarded by
 * hasHit, and hands it to the shooter's AutoAttacker, which resolves the damage. Flights end in
 * ReturnToPool, whether after a hit, on arrival or by timeout.
 */
#include "core/projectiles/ProjectileAttack.h"

#include "core/combat/AutoAttacker.h"
#include "core/combat/PopupKind.h"
#include "core/combat/UtilsCombat.h"
#include "core/data/ProjectileSO.h"
#include "core/feedback/DamagePopupsSpawner.h"
#include "core/feedback/SpecialEffectsPlayer.h"
#include "core/projectiles/ProjectilePoolManager.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "core/util/UtilsClass.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Find.h"
#include "input/UIManager.h"
#include "run/scores/RunDamageTracker.h"

namespace keepward {
namespace {

constexpr float kArrivalDistance = 0.2f;
constexpr float kOvershootTime = 0.01f;

}  // namespace

Ref<ProjectileAttack> ProjectileAttack::Create(const Shot& shot) {
  return ProjectilePoolManager::Instance->GetProjectile(shot);
}

void ProjectileAttack::Awake() {
  initialScale = Owner().LocalScale();
  managerUI = FindOfType<UIManager>();
  specialEffectsPlayer = GetComponentInChildren<SpecialEffectsPlayer>();
}

void ProjectileAttack::CheckContent() const {
  const auto picture = Owner().Find("Projectile");
  if (!picture || !picture->GetComponent<SpriteRenderer>() || !Owner().Find("Aura")) {
    throw Failure("a projectile needs the children 'Projectile', with a sprite, and 'Aura'");
  }
}

void ProjectileAttack::Setup(const Shot& shot) {
  projectile = shot.projectile;
  target = shot.target;
  projectileShooter = shot.shooter;
  shooterStats = shot.shooterStats;
  chaseTarget = shot.chaseTarget;
  _onlyDamageTarget = shot.onlyDamageTarget;
  // Without an override the shot must have a target, since its location is read here.
  _lastTargetPosition =
      shot.overrideTargetPosition ? *shot.overrideTargetPosition : target->GetLocation();
  if (shot.curveHeight != 0) {
    movementBehavior = std::make_unique<ParabolicMovement>(shot.curveHeight);
  } else {
    movementBehavior = std::make_unique<LinearMovement>();
  }
  hasHit = _shouldContinueDirection = false;
  timeToDie = projectile->timeToDie;

  ShowInFlight(true);
  Owner().SetLocalScale(initialScale * (1 + shot.sizeFraction));
  Owner().Find("Projectile")->GetComponent<SpriteRenderer>()->color = shot.color;
  Owner().Find("Aura")->SetActive(shot.hasAura);

  // It is drawn once before it first moves, and may arrive without moving at all.
  _lastMoveDir =
      Normalized(_lastTargetPosition - shot.startPosition + Vec2(0, 4 * shot.curveHeight));
  // The direction is the slope of the arc at its start: the height 4h * t * (1 - t) climbs at 4h
  // when t is 0. For a point 6 units to the right and a curve height of 2 that gives (6, 8), or
  // (0.6, 0.8) once normalised.
  FaceFlightDirection(_lastMoveDir);
}

void ProjectileAttack::Update() {
  // The tower menu does not hold it, because the battle may go on behind that.
  if (hasHit || Time::Delta() == 0 || (managerUI && managerUI->IsInRealUI())) return;

  if (_shouldContinueDirection) {
    // At least as far as its point: the last step of a steep arc is longer than its speed tells.
    const float toPoint = glm::dot(_lastTargetPosition - Position(), _lastMoveDir);
    // The larger of the two also keeps the step forward when the point already lies behind and
    // toPoint is negative.
    const float step = std::max(projectile->moveSpeed * Time::Delta(), toPoint);
    Owner().SetPosition(Position() + _lastMoveDir * step);
    return;
  }

  const Vec2 next = movementBehavior->CalculateNextPosition(
      Position(), target, projectile->moveSpeed, Time::Delta(), _lastTargetPosition, chaseTarget);
  if (Distance(next, _lastTargetPosition) < kArrivalDistance) {
    // If the projectile already stands on its point there is no step to take a direction from, so
    // the earlier one is kept.
    if (next != Position()) _lastMoveDir = Normalized(next - Position());
    StartRoutine(ReturnToPoolDelayed(kOvershootTime));
    return;
  }

  _lastMoveDir = Normalized(next - Position());
  RotateTransform(_lastMoveDir);
  Owner().SetPosition(next);
  // Only frames that really fly use up the lifetime; paused frames and the final overshoot return
  // before this.
  timeToDie -= Time::Delta();
  if (timeToDie < 0) ReturnToPool();
}

void ProjectileAttack::RotateTransform(Vec2 moveDir) {
  Owner().SetRotation(UtilsClass::GetAngleFromVector(moveDir));
}

Routine ProjectileAttack::ReturnToPoolDelayed(float delay) {
  _shouldContinueDirection = true;
  co_await Helpers::GetWait(delay);
  // No fixed step may have come since the last move, and a hit must not depend on the frame rate.
  for (const auto& collider : GetComponents<Collider>()) collider->ReportContactsNow();
  // The contacts above have to be reported before the return, which switches the object off.
  _shouldContinueDirection = false;
  ReturnToPool();
}

void ProjectileAttack::ReturnToPool() {
  ProjectilePoolManager::Instance->ReturnProjectileToPool(this, projectile);
}

void ProjectileAttack::OnTriggerBegin(Collider& other) {
  const auto unit = other.GetComponent<ITargetable>();
  if (!unit || hasHit) return;
  // A shot meant for one target accepts that target even if it has died on the way, so the
  // projectile still stops there; other shots pass through the dead and through units the shooter
  // may not target.
  const bool accepted =
      _onlyDamageTarget
          ? unit == target
          : !unit->IsDead() && (!projectileShooter || unit->IsTargetableBy(*projectileShooter));
  if (!accepted) return;

  target = unit;
  // Set before the hit is resolved, so that further contacts are ignored and Update stops moving
  // the projectile.
  hasHit = true;
  // First, so that the projectile goes back to the pool whatever the hit sets off.
  StartRoutine(DestroyAfterTime());
  if (!unit->IsDead()) ProcessAttack(unit);
}

void ProjectileAttack::ProcessAttack(Ref<ITargetable> unit) {
  // The shooter may be destroyed while its shot is in the air, and both references are used below.
  // The projectile still lingers and returns as usual.
  if (Helpers::IsDestroyed(projectileShooter) || Helpers::IsDestroyed(shooterStats)) return;
  CustomDebug::Log("ProjectileAttack: {} hits {}", ObjectOf(projectileShooter)->Name(),
                   ObjectOf(unit)->Name());

  // Read before the shooter resolves the hit, so the effects play where the projectile struck
  // whatever that sets off.
  const Vec2 impact = Position();
  // The cast is not checked, so a shooter has to be an AutoAttacker.
  projectileShooter.As<AutoAttacker>()->ProcessAttack(DamageType::Ranged, unit, projectile, 1);
  if (!specialEffectsPlayer) return;
  specialEffectsPlayer->PlayOnHitEffects(false, impact, unit->GetLocation(),
                                         unit->GetGroundLocation(), impact, SplashRadius());
}

Routine ProjectileAttack::DestroyAfterTime() {
  ShowInFlight(false);
  co_await Seconds(projectile->lifeAfterImpact);
  ReturnToPool();
}

void ProjectileAttack::ShowInFlight(bool flying) {
  for (const auto& part : hideOnHit) part->SetActive(flying);
}

float ProjectileAttack::SplashRadius() const {
  // The shooter's splash stat counts for every projectile: with a stat of 1.5, a plain one
  // splashes 1.5 units and one with an explosion area of 2 splashes 3.5.
  return (projectile->IsAoEProjectile() ? projectile->areaOfExplotion : 0) +
         shooterStats->GetStat(Stat::AttackSplashDamageAoE);
}

void ProjectileAttack::TriggerAfterHitEffects(Ref<ITargetable> hitTarget, int damage,
                                              bool isCritical) {
  const float radius = SplashRadius();
  if (radius <= 0) return;
  for (const auto& unit : UtilsClass::GetTargetsInArea(hitTarget->GetLocation(), radius)) {
    // The unit that was hit is left out, as the splash is meant for those around it.
    if (unit == hitTarget || !unit->IsTargetableBy(*projectileShooter) || unit->IsDead()) continue;
    // Integer division rounds towards zero, so a hit of 7 splashes 3 and a heal of -7 splashes -3.
    ProcessDamage(*unit, damage / 2, isCritical);
    UtilsCombat::TryToApplyStatusEffects(*shooterStats, *unit->GetUnitStats(), *unit);
  }
}

// Negative damage is healing: -3 heals the unit by 3 and shows 3 in the popup. Healing is not
// logged with the damage tracker.
void ProjectileAttack::ProcessDamage(ITargetable& unit, int damage, bool isCritical) {
  const auto deal = [this](ITargetable& victim, int amount, bool critical, DamageSource source) {
    victim.OnAttacked(amount, critical);
    if (const auto tracker = RunDamageTracker::Instance) {
      tracker->LogDamage(*projectileShooter, amount, source);
    }
  };
  const auto show = [](const ITargetable& over, int amount, HitPopupsType type) {
    if (const auto popups = DamagePopupsSpawner::Instance) {
      popups->SpawnDamagePopup(over.GetDamagePopupLocation(), amount, type);
    }
  };

  if (damage > 0) {
    deal(unit, damage, isCritical, DamageSource::Other);
  } else {
    unit.OnHealed(-damage);
  }
  show(unit, std::abs(damage), PopupKind(unit, damage, isCritical));

  // A shooter that is not itself targetable cannot take reflected damage.
  const auto shooter = ObjectOf(projectileShooter)->GetComponent<ITargetable>();
  if (!shooter) return;
  const int reflected = UtilsCombat::CalculateDamageReflected(
      *shooterStats, *unit.GetUnitStats(), damage, isCritical, DamageType::Ranged);
  if (reflected <= 0) return;
  // Dealt directly instead of through ProcessDamage, so reflected damage is not reflected again.
  deal(*shooter, reflected, false, DamageSource::DamageReflection);
  show(*shooter, reflected, HitPopupsType::DamageReflection);
}

}  // namespace keepward
