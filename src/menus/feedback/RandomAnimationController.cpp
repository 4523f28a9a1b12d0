#include "menus/feedback/RandomAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"
#include "engine/scene/Time.h"

namespace keepward {

void RandomAnimationController::Start() {
  animator = GetComponent<Animator>();
  timeToChangeState = changeStateTime;
  SetRadomTransitionState();
}

void RandomAnimationController::Update() {
  timeToChangeState -= Time::Delta();
  if (timeToChangeState > 0) return;
  timeToChangeState = changeStateTime;
  SetRadomTransitionState();
}

// Only looks, so it draws from the cosmetic source and cannot change a run.
void RandomAnimationController::SetRadomTransitionState() {
  if (animator) animator->SetBool("TransitionToSelf", Random::Cosmetic().Range(0, 2) == 1);
}

}  // namespace keepward
