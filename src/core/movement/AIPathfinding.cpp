/*
 * Starts and ends a unit's walks on its path agent, and raises each event last, once the agent is
 * already in its new state.
 */
#include "core/movement/AIPathfinding.h"

namespace keepward {

void AIPathfinding::StartPathFinding(Vec2 point) {
  SetDestination(point);
  SetStopped(false);
  SearchPath();
  OnSetNewTarget.Raise({Normalized(point - Position())});
}

void AIPathfinding::CancelPathFinding() {
  SetStopped(true);
  SetDestination(Position());
  CancelPath();
  OnArriveToTarget.Raise({Position()});
}

Vec2 AIPathfinding::GetFeetPosition() const {
  constexpr float kFeetRise = 0.6f;
  // With a radius of 0.5 the point lies 0.3 above the position.
  return Position() + Vec2(0, kFeetRise * Radius());
}

}  // namespace keepward
