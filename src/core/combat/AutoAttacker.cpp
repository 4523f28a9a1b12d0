/*
 * Runs a unit's targeting and attack timing in each late update while it is not dead. Targeting
 * goes first, so that the attack step acts on the target just chosen or dropped. Stat changes
 * refresh the cached cooldown, power and radii that both steps read. A taunt overrides the search
 * until it lapses, and then the ordinary search takes over again.
 */
#include "core/combat/AutoAttacker.h"

#include "core/feedback/SpecialEffectsPlayer.h"
#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"
#include "core/stats/TargetSpecialStatsManager.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"

namespace keepward {

void AutoAttacker::Awake() {
  stats = GetComponent<StatsSystem>();
  stats->OnStatChanged.Subscribe(this, &AutoAttacker::StatsSystem_OnStatsChanged);
  specialEffectsPlayer = GetComponentInChildren<SpecialEffectsPlayer>();
  myTarget = GetComponent<ITargetable>();
  _targetSpecialStatsManager = GetComponent<TargetSpecialStatsManager>();
  _myHealth = GetComponent<HealthSystem>();
  // `LateUpdate` stops for a dead unit, so its taunt is ended through this event instead.
  if (_myHealth) _myHealth->OnDied.Subscribe(this, &AutoAttacker::UpdateTauntedState);
}

void AutoAttacker::StatsSystem_OnStatsChanged() {
  // An attack speed of 2 gives 0.5 seconds between attacks. A speed of 0 gives infinity, which
  // `HandleAttacking` recovers from once the speed returns.
  attackCooldown = 1 / stats->GetStat(Stat::AttackSpeed);
  attackPower = stats->GetStat(Stat::AttackPower);
  setTargetRadius = stats->GetStat(Stat::SetTargetRadius);
  attackRangeRadius = stats->GetStat(Stat::AttackRangeRadius);
}

void AutoAttacker::LateUpdate() {
  if (IsDead()) return;
  HandleTargeting();
  HandleAttacking();
}

void AutoAttacker::HandleTargeting() {
  lookForTargetTimer -= Time::Delta();
  if (isTaunted) tauntedTime -= Time::Delta();
  if (lookForTargetTimer >= 0) return;

  // Added rather than set, so that the searches keep their rhythm at any frame rate.
  lookForTargetTimer += lookForTargetTimerMax;
  // Taunts are checked only at the rhythm of the searches, so one may outlast its time by up to an
  // interval. When it ends here, the search below follows in the same frame.
  UpdateTauntedState();
  if (!isTaunted) LookForTargets();
}

void AutoAttacker::HandleAttacking() {
  // An attack begun with no attack speed left a timer that would never run out.
  if (std::isinf(attackTimer) && std::isfinite(attackCooldown)) attackTimer = attackCooldown;
  // The timer also runs without a target, so a unit that has waited long enough attacks as soon as
  // it has one.
  attackTimer -= Time::Delta();
  if (attackTimer < 0 && IsTargetAlive()) Attack();
}

void AutoAttacker::LookForTargets() {
  if (IsTargetAlive() && IsInSetTargetRange(target) && target->IsTargetableBy(*this)) return;
  target = UtilsClass::GetCloserTargetInArea(MyGroundPosition(), GetSetTargetRadius(), *this);
}

// A new taunt replaces the one in progress, with its target, time and distance. The fields are set
// before the events, so listeners already see the new state.
void AutoAttacker::Taunt(Ref<ITargetable> taunter, float time, float distance) {
  target = taunter;
  isTaunted = true;
  tauntedTime = time;
  tauntDistance = distance;
  RaiseOnSetNewTarget();
  OnTaunted.Raise();
}

void AutoAttacker::UpdateTauntedState() {
  if (!isTaunted) return;
  // Both are asked because the base `IsDead` is always false, while the hit points may already be
  // gone.
  const bool ownDeath = IsDead() || (_myHealth && _myHealth->IsDead());
  if (tauntedTime > 0 && IsInTauntRangeOffset(target) && IsTargetAlive() && !ownDeath) return;

  isTaunted = false;
  // Makes the next targeting step search at once rather than wait out the interval.
  lookForTargetTimer = 0;
  target = nullptr;
  RaiseOnNoNewTargets();
  OnUnTaunted.Raise();
}

Vec2 AutoAttacker::MyGroundPosition() const {
  return myTarget ? myTarget->GetGroundLocation() : MyCenterPosition();
}

float AutoAttacker::CalculateDistanceTo(Ref<ITargetable> unit) const {
  // A missing unit yields 0, which would pass as in range, so the range checks test for it first.
  return unit ? UtilsClass::DistanceScaled2D(MyGroundPosition(), unit->GetGroundLocation()) : 0;
}

bool AutoAttacker::IsInSetTargetRange(Ref<ITargetable> unit) const {
  return unit && CalculateDistanceTo(unit) <= GetSetTargetRadius();
}

bool AutoAttacker::IsInAttackRange(Ref<ITargetable> unit) const {
  return unit && CalculateDistanceTo(unit) <= GetAttackRangeRadius();
}

bool AutoAttacker::IsInAttackRangeOffset(Ref<ITargetable> unit) const {
  return unit && CalculateDistanceTo(unit) <= GetAttackRangeRadius() + marginOffset;
}

bool AutoAttacker::IsInTauntRangeOffset(Ref<ITargetable> unit) const {
  if (!unit) return false;
  const Vec2 center = MyCenterPosition();
  const Vec2 nearest = unit->GetClosestColliderPointTo(center);
  return UtilsClass::DistanceScaled2D(center, nearest) <= tauntDistance + marginOffset;
}

void AutoAttacker::LogUnanswered(std::string_view moment) const {
  CustomDebug::Log("The attacker of {} does nothing on {}", Owner().Name(), moment);
}

}  // namespace keepward
