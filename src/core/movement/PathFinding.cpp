/*
 * Walks a unit straight at a target and round obstacles by one detour point at a time.
 * SetPathToTarget casts the unit's capsule towards the target and, when blocked, asks FindDetour
 * for a point beside the obstacle. Move heads for that point and plans again on reaching it, so a
 * longer way round is a chain of single detours. The capsule must be set first, since both the
 * casts and the detour width depend on it.
 */
#include "core/movement/PathFinding.h"

#include <limits>

namespace keepward {

void PathFinding::SetCapsuleCollider(Vec2 offset, Vec2 size, CapsuleDirection direction) {
  capsuleOffset = offset;
  capsuleSize = glm::abs(size);
  capsuleDirection = direction;
}

Vec2 PathFinding::Velocity() const {
  return isMoving ? Normalized(NextPoint() - Position()) * moveSpeed : Vec2(0);
}

bool PathFinding::SetPathToTarget(Vec2 target) {
  targetDestination = target;
  nextDetourPoint.reset();
  const auto hit = Cast(Position(), target);
  // A unit that already stands in an obstacle walks straight out of it.
  const bool blocked = hit && hit->fraction > 0;
  if (blocked) {
    nextDetourPoint = FindDetour(hit->point, true);
    // Failing a point that sees the target, one that can merely be reached will do, because Move
    // plans afresh from there.
    if (!nextDetourPoint) nextDetourPoint = FindDetour(hit->point, false);
  }
  isMoving = !blocked || nextDetourPoint;
  if (!isMoving) return false;
  OnSetNewTarget.Raise({Normalized(NextPoint() - Position())});
  return true;
}

void PathFinding::FixedUpdate() {
  if (movesOnPhysicsStep) Move();
}

void PathFinding::Update() {
  if (!movesOnPhysicsStep) Move();
}

void PathFinding::Move() {
  if (!isMoving) return;
  const float step = moveSpeed * Time::Delta();
  // Measured before the move, because SetPosition changes what Position returns.
  const bool withinStep = Distance(Position(), NextPoint()) <= step;
  Owner().SetPosition(MoveTowards(Position(), NextPoint(), step));
  if (!withinStep) return;
  if (!nextDetourPoint) {
    StopAt(targetDestination);
  } else if (!SetPathToTarget(targetDestination)) {
    // Listeners must learn that the walk is over, even at a dead end.
    CancelMoveToTarget();
  }
}

void PathFinding::StopAt(Vec2 point) {
  isMoving = false;
  nextDetourPoint.reset();
  OnArriveToTarget.Raise({point});
}

std::optional<CastHit> PathFinding::Cast(Vec2 from, Vec2 to) const {
  const Shape body = CapsuleWithin(
      from + capsuleOffset, capsuleSize - std::numeric_limits<float>::epsilon(), capsuleDirection);
  return Physics::Cast(body, to - from, obstacleLayer, GetObject());
}

std::optional<Vec2> PathFinding::FindDetour(Vec2 hitPoint, bool mustSeeTarget) const {
  const Vec2 ahead = Normalized(hitPoint - Position());
  const Vec2 aside = Vec2(-ahead.y, ahead.x) * (2 * Length(capsuleSize));
  // The nearest pair that offers a clear point wins. A capsule of 0.6 by 0.8 has a diagonal of 1,
  // so the points lie 2, then 3, then 4 units to either side of the hit.
  for (float magnitude : {1.0f, 1.5f, 2.0f}) {
    std::optional<Vec2> best;
    for (Vec2 point : {hitPoint - aside * magnitude, hitPoint + aside * magnitude}) {
      if (Cast(Position(), point) || (mustSeeTarget && Cast(point, targetDestination))) continue;
      if (!best || Distance(point, targetDestination) < Distance(*best, targetDestination)) {
        best = point;
      }
    }
    if (best) return best;
  }
  return std::nullopt;
}

}  // namespace keepward
