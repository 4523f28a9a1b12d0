/*
 * Turns move orders into walks of the path agent and keeps `isMoving` in step with them. Every end
 * of a walk, reached or cut short, comes back through OnArriveToTarget to HandleArrival, which
 * lets the hero's attack chase again. Speed is 1 until the first stat change.
 */
#include "core/movement/Mover.h"

#include "core/health/HealthSystem.h"
#include "core/movement/AIPathfinding.h"
#include "core/movement/ActionScheduler.h"
#include "core/movement/IChaser.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"

namespace keepward {

void Mover::Awake() {
  stats = GetComponent<StatsSystem>();
  stats->OnStatChanged.Subscribe(this, &Mover::HandleStatChanged);
  actionScheduler = GetComponent<ActionScheduler>();
  speed = 1;
  _pathFinding = GetComponent<AIPathfinding>();
  _pathFinding->OnArriveToTarget.Subscribe(this, &Mover::HandleArrival);
  _pathFinding->SetMaxSpeed(speed);
  _heroAttack = GetComponent<IChaser>();
  GetComponent<HealthSystem>()->OnDied.Subscribe(this, &Mover::StopMoving);
}

void Mover::OnDisable() {
  // A unit can go back to its pool without dying, and must not begin its next life with this one's
  // walk or pull.
  if (Owner().IsActiveInHierarchy() || !_pathFinding) return;
  // Goes before the pull is cleared, and does nothing if no walk is under way.
  StopMoving();
  _pathFinding->SetGravity(Vec2(0));
}

bool Mover::MoveTo(Vec2 point) {
  _pathFinding->StartPathFinding(point);
  isMoving = true;
  CustomDebug::Log("Start Move TO  ? True");
  return isMoving;
}

bool Mover::StartOnClickMoveAction(Vec2 point) {
  CustomDebug::Log("Start Move Action - Mover");
  actionScheduler->StartAction(this);
  const bool moving = MoveTo(point);
  // Comes last: if the action cancelled above stops a walk, HandleArrival allows chasing again,
  // and this must have the final word.
  if (_heroAttack) _heroAttack->SetCanChase(false);
  return moving;
}

void Mover::StopMoving() {
  if (!isMoving) return;
  CustomDebug::Log("Canceling Move - Mover");
  // Raises OnArriveToTarget, so HandleArrival has already run when this returns.
  _pathFinding->CancelPathFinding();
  isMoving = false;
}

Vec2 Mover::GetMovingDirection() const { return _pathFinding->Velocity(); }

void Mover::AddGravityForce(Vec2 direction, float force) {
  // The direction is not normalized: (3, 4) with a force of 2 pulls with a strength of 10.
  _pathFinding->SetGravity(direction * force);
}

void Mover::HandleStatChanged() {
  // A stat of -0.5 gives a speed of 0.
  speed = std::max(stats->GetStat(Stat::MovementSpeed), 0.f);
  _pathFinding->SetMaxSpeed(speed);
}

void Mover::Cancel() { CustomDebug::Log("Canceling Move - Mover DO NOTHING"); }

void Mover::HandleArrival() {
  CustomDebug::Log("On Arrive to Target - Mover");
  isMoving = false;
  if (!_heroAttack) return;
  _heroAttack->SetCanChangeTarget(true);
  _heroAttack->SetCanChase(true);
}

}  // namespace keepward
