#pragma once

#include "defenders/towers/TowerAttack.h"

namespace keepward {

class FeedbackPlayer;
class StatsSystem;

/// Times the shots of a shooter without animation events: one at each listed fraction of the
/// attack period after an attack starts, from its numbered fire points when there are several.
class MortarAnimator final : public Component {
 public:
  void PlayAttackAnimation();
  void StopAttack();
  /// Shot `index`, counted from 1.
  void PerformAttack(int index);
  void PlayOnAttackFeedbacks();

 private:
  void Awake() override;
  void HandleAttack(const TowerAttack::OnAttackArgs& args);
  void HandleStatChanged();
  Routine Shots(std::vector<float> fractions);

  Ref<FeedbackPlayer> _onShootLeftFeedbacks;
  Ref<FeedbackPlayer> _onShootRightFeedbacks;
  std::vector<float> _attackAnimationPct{0.9f};
  Ref<TowerAttack> towerAttack;
  Ref<StatsSystem> stats;
  Vec2 lookDirection{0};
  float _attackSpeed = 0;
  RoutineHandle _attackCoroutine;

  DESIGNER_FIELDS(MortarAnimator, _onShootLeftFeedbacks, _onShootRightFeedbacks,
                  _attackAnimationPct)
};

}  // namespace keepward
