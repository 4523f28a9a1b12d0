/*
 * Turns one attack announced by TowerAttack into a timed series of shots. OnAttack stores the
 * direction and starts a routine that waits for each listed fraction of the attack period, then
 * fires through TowerAttack; OnStopAttack cancels what is left. The attack speed stays 0, and no
 * shot is timed, until the stats first report a change.
 */
#include "defenders/towers/MortarAnimator.h"

#include "core/stats/StatsSystem.h"
#include "engine/animation/FeedbackPlayer.h"

namespace keepward {

void MortarAnimator::Awake() {
  towerAttack = GetComponentInParent<TowerAttack>();
  stats = GetComponentInParent<StatsSystem>();
  if (towerAttack) {
    towerAttack->OnAttack.Subscribe(this, &MortarAnimator::HandleAttack);
    towerAttack->OnStopAttack.Subscribe(this, &MortarAnimator::StopAttack);
  }
  if (stats) stats->OnStatChanged.Subscribe(this, &MortarAnimator::HandleStatChanged);
}

void MortarAnimator::HandleStatChanged() { _attackSpeed = stats->GetStat(Stat::AttackSpeed); }

void MortarAnimator::HandleAttack(const TowerAttack::OnAttackArgs& args) {
  lookDirection = args.lookDirection;
  PlayAttackAnimation();
}

void MortarAnimator::PlayAttackAnimation() {
  // Ends a series still running, so that its late shots do not mix with the new one.
  _attackCoroutine.Stop();
  _attackCoroutine = StartRoutine(Shots(_attackAnimationPct));
}

void MortarAnimator::StopAttack() {
  _attackCoroutine.Stop();
  _attackCoroutine = {};
}

Routine MortarAnimator::Shots(std::vector<float> fractions) {
  float previous = 0;
  for (size_t i = 0; i < fractions.size(); ++i) {
    // With no attack speed there is no attack period to divide, and no attack either.
    if (_attackSpeed <= 0) co_return;
    co_await Seconds((fractions[i] - previous) / _attackSpeed);
    PerformAttack(static_cast<int>(i) + 1);
    previous = fractions[i];
  }
}

void MortarAnimator::PerformAttack(int index) {
  if (!towerAttack) return;
  // Asked before the shot, so that the answer does not depend on what the shot changes.
  const bool hittable = towerAttack->CanHit();
  if (_attackAnimationPct.size() == 1) {
    towerAttack->AutoHit();
  } else {
    towerAttack->ShootPosition(index);
  }
  // Only the first shot of a series plays the feedback.
  if (index == 1 && hittable) PlayOnAttackFeedbacks();
}

void MortarAnimator::PlayOnAttackFeedbacks() {
  const Ref<FeedbackPlayer> feedback =
      lookDirection.x < 0 ? _onShootLeftFeedbacks : _onShootRightFeedbacks;
  if (feedback) feedback->Play();
}

}  // namespace keepward
