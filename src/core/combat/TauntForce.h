#pragma once

#include "core/combat/AutoAttacker.h"

namespace keepward {

class Mover;

/// Drags a taunted unit towards its taunter; the faster the unit, the harder.
class TauntForce final : public Component {
 private:
  void Awake() override;
  void FixedUpdate() override;
  void BeginPull();
  void EndPull();

  float _tauntForce = 5;
  /// The further pull for each point of movement speed.
  float _msForce = 5;

  bool _isTaunted = false;
  Ref<ITargetable> _tauntSource;
  bool _isApplyingForce = false;
  Ref<AutoAttacker> attacker;
  Ref<ITargetable> myTarget;
  Ref<Mover> mover;
  Ref<StatsSystem> stats;

  DESIGNER_FIELDS(TauntForce, _tauntForce, _msForce)
};

}  // namespace keepward
