#pragma once

#include "core/combat/AutoAttacker.h"
#include "core/movement/IChaser.h"

namespace keepward {

/// The attacker of the hero and of its summons.
/// TODO: chase a target, obey the player's choice of one, and strike with the weapon in hand.
class HeroAttack : public AutoAttacker, public IChaser {
 public:
  struct OnAttackArgs {
    Vec2 lookDirection{0};
  };

  /// Ignored while the player has chosen the target.
  void SetCanChangeTarget(bool value) override {
    if (!_fixedTarget) _canChangeTarget = value;
  }
  void SetCanChase(bool value) override { _canChase = value; }
  /// Makes the hero fight `newTarget`; with `force` it keeps it whatever the searches find.
  /// TODO: walk up to the target and attack it.
  void OverrideTarget(Ref<ITargetable> newTarget, bool force) {
    if (target.Get() == newTarget.Get()) return;
    target = newTarget;
    _fixedTarget = force;
    RaiseOnSetNewTarget();
  }

  /// An attack has begun.
  Event<const OnAttackArgs&> OnAttack;

 protected:
  bool _canChangeTarget = true;
  bool _canChase = true;
  bool _fixedTarget = false;
};

}  // namespace keepward
