#include "core/movement/AIPathfinding.h"

namespace keepward {

void AIPathfinding::StartPathFinding(Vec2 point) {
  SetDestination(point);
  SetStopped(false);
  SearchPath();
  OnSetNewTarget.Raise({Normalized(point - SimulatedPosition())});
}

void AIPathfinding::CancelPathFinding() {
  SetStopped(true);
  SetDestination(SimulatedPosition());
  CancelPath();
  OnArriveToTarget.Raise({SimulatedPosition()});
}

Vec2 AIPathfinding::GetFeetPosition() const {
  constexpr float kFeetRise = 0.6f;
  return DrivesPosition() ? Position() + Vec2(0, kFeetRise * Radius()) : SimulatedPosition();
}

}  // namespace keepward
