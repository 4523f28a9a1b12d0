#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Animator;

/// Keeps a decoration from moving in step with its neighbours: every so often, on game time, it
/// tosses a coin for whether its animator replays its present state ("TransitionToSelf").
class RandomAnimationController final : public Component {
 private:
  void Start() override;
  void Update() override;
  void SetRadomTransitionState();

  Ref<Animator> animator;
  /// Seconds between tosses.
  float changeStateTime = 1;
  float timeToChangeState = 0;

  DESIGNER_FIELDS(RandomAnimationController, changeStateTime)
};

}  // namespace keepward
