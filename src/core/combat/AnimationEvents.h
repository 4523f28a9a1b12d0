#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class AutoAttacker;
class UnitEventsFeedbacks;

/// Sits beside a unit's animator, and hands the events of its clips to the unit's attacker and its
/// sounds. Clips call these operations by name.
class AnimationEvents final : public Component {
 public:
  void OnHit();
  void OnPreliminaryHit();
  /// Also plays the sound of the shot.
  void OnShoot();
  void OnShootUp();
  void OnShootDown();
  void OnShootMid();
  void OnShootPosition(int position);
  void OnCastSpell();
  void OnCastAttack();
  void OnStartHitSound();
  void OnStep();
  /// Units have no voice for their attacks.
  void OnStartAttackVoice() {}

 private:
  void Awake() override;

  Ref<AutoAttacker> autoAttack;
  Ref<UnitEventsFeedbacks> unitEventsFeedbacks;
};

}  // namespace keepward
