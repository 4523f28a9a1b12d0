#pragma once

#include "core/movement/IAction.h"
#include "core/movement/OnManualMoveArgs.h"
#include "engine/scene/Component.h"

namespace keepward {

class ActionScheduler;
class HealthSystem;
class HeroAttack;
class Mover;
class StatsSystem;

/// Moves the hero straight from the movement keys, the stick or the on-screen joystick. It always
/// wins over a walk along the paths, which it stops, and it hands the choice of target back to the
/// attacker's search; the auto-attack goes on meanwhile. As an action it cannot be cancelled: no
/// move order or attack stops it. Nothing blocks it, since it sets the position itself.
class ManualMover final : public Component, public IAction {
 public:
  using OnManualMoveArgs = keepward::OnManualMoveArgs;

  bool IsManualMoving() const { return isMoving; }
  void Cancel() override {}

  /// In every frame of direct movement, and once with a zero direction in the frame it ends.
  Event<const OnManualMoveArgs&> OnManualMove;

 private:
  void Awake() override;
  void Update() override { Move(); }

  void Move();
  void ReadSpeed();

  Ref<ActionScheduler> actionScheduler;
  Ref<StatsSystem> stats;
  Ref<HealthSystem> healthSystem;
  Ref<HeroAttack> heroAttack;
  Ref<Mover> _mover;
  /// World units a second; 0 until the stats first speak.
  float speed = 0;
  bool isMoving = false;
};

}  // namespace keepward
