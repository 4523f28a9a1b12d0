/*
 * Works out where a projectile stands next. Both movements first let Follow write a living, chased
 * target's location into the caller's lastTargetPosition, so when that target dies the flight goes
 * on to where it was last seen. The straight flight keeps no state, whereas the arc keeps its own
 * clock and start, so each flight needs a new object.
 */
#include "core/projectiles/ProjectileMovement.h"

namespace keepward {
namespace {

void Follow(Ref<ITargetable> target, bool chaseTarget, Vec2& lastTargetPosition) {
  if (chaseTarget && target && !target->IsDead()) lastTargetPosition = target->GetLocation();
}

}  // namespace

Vec2 LinearMovement::CalculateNextPosition(Vec2 currentPosition, Ref<ITargetable> target,
                                           float moveSpeed, float deltaTime,
                                           Vec2& lastTargetPosition, bool chaseTarget) {
  Follow(target, chaseTarget, lastTargetPosition);
  // Never past the point, or long frames would have it jump to and fro without ever arriving.
  return MoveTowards(currentPosition, lastTargetPosition, moveSpeed * deltaTime);
}

Vec2 ParabolicMovement::CalculateNextPosition(Vec2 currentPosition, Ref<ITargetable> target,
                                              float moveSpeed, float deltaTime,
                                              Vec2& lastTargetPosition, bool chaseTarget) {
  Follow(target, chaseTarget, lastTargetPosition);
  // A clock at 0 marks the first step, which fixes the start and the distance that sets the flight
  // time.
  if (elapsedTime == 0) {
    startPosition = currentPosition;
    totalDistance = Distance(startPosition, lastTargetPosition);
  }
  elapsedTime += deltaTime;
  const float t = totalDistance > 0 ? std::min(elapsedTime * moveSpeed / totalDistance, 1.0f) : 1;
  // With a curve height of 2, the lift is 1.5 at t = 0.25, 2 at t = 0.5 and 0 on landing.
  return Lerp(startPosition, lastTargetPosition, t) + Vec2(0, curveHeight * 4 * t * (1 - t));
}

}  // namespace keepward
