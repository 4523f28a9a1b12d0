#pragma once

#include "core/movement/IAction.h"
#include "engine/scene/Component.h"

namespace keepward {

class ActionScheduler;
class PathFinding;
class StatsSystem;

/// `Mover` as it was before the path graph, over `PathFinding`. No unit carries it at present.
class Mover_old final : public Component, public IAction {
 public:
  /// Both return whether a way was found.
  bool MoveTo(Vec2 point);
  bool StartMoveAction(Vec2 point);
  void StopMoving();

  bool IsMoving() const { return isMoving; }
  Vec2 GetMovingDirection() const;

  /// As with `Mover`, the walk goes on.
  void Cancel() override;

 private:
  void Awake() override;
  void Start() override;
  void HandleStatChanged();

  float speed = -1;
  bool isMoving = false;
  Ref<ActionScheduler> actionScheduler;
  Ref<StatsSystem> stats;
  Ref<PathFinding> _pathFinding;
};

}  // namespace keepward
