/*
 * Walks a unit over PathFinding, which may refuse a point, so `isMoving` follows the answer of
 * each search. Awake must run before Start, because Start hands the collider's shape to the path
 * finder that Awake looked up. Speed is 1 until a stat changes.
 */
#include "core/movement/Mover_old.h"

#include "core/health/HealthSystem.h"
#include "core/movement/ActionScheduler.h"
#include "core/movement/PathFinding.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"

namespace keepward {

void Mover_old::Awake() {
  stats = GetComponent<StatsSystem>();
  stats->OnStatChanged.Subscribe(this, &Mover_old::HandleStatChanged);
  actionScheduler = GetComponent<ActionScheduler>();
  speed = 1;
  _pathFinding = GetComponent<PathFinding>();
  _pathFinding->OnArriveToTarget.Subscribe(this, [this] { isMoving = false; });
  _pathFinding->SetMoveSpeed(speed);
  GetComponent<HealthSystem>()->OnDied.Subscribe(this, &Mover_old::StopMoving);
}

void Mover_old::Start() {
  const auto capsule = GetComponentInChildren<CapsuleCollider>();
  // Offset and size are in the unit's own space: a capsule of 1 by 2 on a unit scaled by 1.5
  // counts as 1.5 by 3.
  const Vec2 scale = Owner().LocalScale();
  _pathFinding->SetCapsuleCollider(capsule->Offset() * scale, capsule->Size() * scale,
                                   capsule->GetDirection());
}

bool Mover_old::MoveTo(Vec2 point) {
  isMoving = _pathFinding->SetPathToTarget(point);
  return isMoving;
}

bool Mover_old::StartMoveAction(Vec2 point) {
  // The previous action is cancelled even if no way to the point is then found.
  actionScheduler->StartAction(this);
  return MoveTo(point);
}

void Mover_old::StopMoving() {
  // The flag is not cleared here but by the OnArriveToTarget subscription made in Awake.
  if (isMoving) _pathFinding->CancelMoveToTarget();
}

void Mover_old::Cancel() { CustomDebug::Log("Canceling Move - Mover DO NOTHING"); }

Vec2 Mover_old::GetMovingDirection() const { return _pathFinding->Velocity(); }

void Mover_old::HandleStatChanged() {
  speed = std::max(stats->GetStat(Stat::MovementSpeed), 0.f);
  _pathFinding->SetMoveSpeed(speed);
}

}  // namespace keepward
