#pragma once

#include "defenders/towers/TowerAttack.h"

namespace keepward {

class Animator;
class AnimatorController;
class StatsSystem;

/// Animates a tower's shooter: turns it towards its target, plays the shooting clip in exactly one
/// attack period, and fires the triggers. The shot itself comes from the clip's events.
class TowerAnimator final : public Component {
 public:
  void PlayAttackAnimation();
  void AdjustFacingDirection();
  void AdjustFacingHorizontalDirection();
  void AdjustFacingVerticalDirection();

 private:
  void Awake() override;
  void HandleAttack(const TowerAttack::OnAttackArgs& args);
  void HandleStopAttack();
  void HandleStatChanged();

  /// Mirrors the unit towards the target.
  bool flipXAnimations = false;
  Ref<Animator> myAnimator;
  Ref<TowerAttack> towerAttack;
  Ref<StatsSystem> stats;
  Vec2 lookDirection{0};
  float _attackAnimationDuration = 0;
  Ref<AnimatorController> measuredController;

  DESIGNER_FIELDS(TowerAnimator, flipXAnimations)
};

}  // namespace keepward
