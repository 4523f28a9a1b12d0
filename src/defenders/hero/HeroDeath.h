#pragma once

#include "core/contracts/ISaveable.h"
#include "core/movement/IAction.h"
#include "engine/scene/Component.h"

namespace keepward {

class ActionScheduler;
class Animator;
class HealthSystem;
class StatsSystem;

/// Turns the hero's death into a spell of absence: he lies where he fell for his respawn time of
/// game time, then rises there with 70 % of his hit points. He keeps all else. Being dead is his
/// action, so whatever he was doing stops.
class HeroDeath final : public Component, public IAction, public ISaveable {
 public:
  void Cancel() override {}
  bool IsDead() const { return isDead; }
  float TimeToRespawn() const { return timeToRespawn; }

  void SaveState() override;
  void LoadStateAwake() override {}
  void LoadStateStart() override;

 private:
  void Awake() override;
  void Update() override;
  void HandleDied();

  float reviveHPPct = 0.7f;
  Ref<HealthSystem> healthSystem;
  Ref<Animator> myAnimator;
  Ref<ActionScheduler> actionScheduler;
  Ref<StatsSystem> stats;
  /// Read anew on every change of the stats, but a countdown under way keeps its length.
  float respawnTimerMax = 1;
  bool isDead = false;
  float timeToRespawn = 0;

  DESIGNER_FIELDS(HeroDeath, reviveHPPct)
};

}  // namespace keepward
