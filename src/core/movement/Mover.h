#pragma once

#include "core/movement/IAction.h"
#include "engine/scene/Component.h"

namespace keepward {

class ActionScheduler;
class AIPathfinding;
class IChaser;
class StatsSystem;

/// A unit's walking: sends its path agent to a point at the speed that its stats give it.
class Mover final : public Component, public IAction {
 public:
  /// Replaces any walk under way. Returns whether the unit is now moving.
  bool MoveTo(Vec2 point);
  /// The player's move order: it also ends the current action, and chasing until the walk is over.
  bool StartOnClickMoveAction(Vec2 point);
  void StopMoving();

  bool IsMoving() const { return isMoving; }
  /// The velocity: not of unit length, and zero when standing.
  Vec2 GetMovingDirection() const;
  /// Pulls the unit steadily until another call replaces the pull. A force of 0 removes it.
  void AddGravityForce(Vec2 direction, float force);

  /// A walk outlasts its place as the current action: whoever needs it ended stops it.
  void Cancel() override;

 private:
  void Awake() override;
  void OnDisable() override;
  void HandleStatChanged();
  void HandleArrival();

  float speed = -1;
  bool isMoving = false;
  Ref<ActionScheduler> actionScheduler;
  Ref<StatsSystem> stats;
  Ref<AIPathfinding> _pathFinding;
  Ref<IChaser> _heroAttack;
};

}  // namespace keepward
