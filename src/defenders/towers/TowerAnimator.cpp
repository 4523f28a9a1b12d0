/*
 * Drives the shooter's Animator from the events of the TowerAttack above it. An attack stores its
 * direction, turns the unit and then sets the attack trigger, while stat changes retune the
 * playback speed to the current clip.
 */
#include "defenders/towers/TowerAnimator.h"

#include "core/combat/AnimatorParameters.h"
#include "core/stats/StatsSystem.h"
#include "core/util/UtilsClass.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace keepward {

void TowerAnimator::Awake() {
  myAnimator = GetComponent<Animator>();
  towerAttack = GetComponentInParent<TowerAttack>();
  stats = GetComponentInParent<StatsSystem>();
  if (towerAttack) {
    towerAttack->OnAttack.Subscribe(this, &TowerAnimator::HandleAttack);
    towerAttack->OnStopAttack.Subscribe(this, &TowerAnimator::HandleStopAttack);
  }
  if (stats) stats->OnStatChanged.Subscribe(this, &TowerAnimator::HandleStatChanged);
}

void TowerAnimator::HandleStatChanged() {
  if (!myAnimator || !stats) return;
  // An upgrade may have given the unit another controller, whose clip is measured anew.
  if (const auto controller = myAnimator->Controller(); controller != measuredController) {
    measuredController = controller;
    _attackAnimationDuration =
        controller
            ? std::max(UtilsClass::GetAnimationClipDurationContainingKeyword(*controller, "Shoot"),
                       UtilsClass::GetAnimationClipDurationContainingKeyword(*controller, "Cast"))
            : 0;
  }
  // Clip length times attacks per second: a clip of 1.5 seconds at a speed of 2 gives 3, which
  // fits it into the period of 0.5 seconds.
  myAnimator->SetFloat(AnimatorParameters::kAttackSpeed,
                       _attackAnimationDuration * stats->GetStat(Stat::AttackSpeed));
}

void TowerAnimator::HandleAttack(const TowerAttack::OnAttackArgs& args) {
  lookDirection = args.lookDirection;
  PlayAttackAnimation();
}

void TowerAnimator::PlayAttackAnimation() {
  AdjustFacingDirection();
  if (myAnimator) myAnimator->SetTrigger(AnimatorParameters::kOnAttack);
}

void TowerAnimator::AdjustFacingDirection() {
  AdjustFacingHorizontalDirection();
  AdjustFacingVerticalDirection();
}

void TowerAnimator::AdjustFacingHorizontalDirection() {
  if (!flipXAnimations) return;
  Vec2 scale = Owner().LocalScale();
  // Going through the absolute value keeps the unit's size and makes repeated calls harmless to
  // its facing. A target straight above or below, with x at 0, counts as left.
  scale.x = lookDirection.x > 0 ? std::abs(scale.x) : -std::abs(scale.x);
  Owner().SetLocalScale(scale);
  // The fire point turned round with the unit.
  if (towerAttack) towerAttack->UpdateProjectileSpawnPosition();
}

void TowerAnimator::AdjustFacingVerticalDirection() {
  if (myAnimator) myAnimator->SetFloat("DirectionY", lookDirection.y);
}

void TowerAnimator::HandleStopAttack() {
  if (!myAnimator) return;
  // An attack trigger not yet used up would otherwise start the shooting clip after the stop.
  myAnimator->ResetTrigger(AnimatorParameters::kOnAttack);
  myAnimator->SetTrigger(AnimatorParameters::kOnStopAttack);
}

}  // namespace keepward
