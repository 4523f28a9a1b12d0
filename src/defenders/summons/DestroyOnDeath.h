#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace keepward {

class Animator;
class HealthSystem;

/// After a summon's death, by a blow or by its time running out, lets its "Death" clip play out and
/// then gives it back to its pool.
class DestroyOnDeath final : public Component {
 private:
  void Awake() override;
  void HandleDied();
  Routine ReturnAfterDeathClip();

  Ref<HealthSystem> health;
  Ref<Animator> myAnimator;
};

}  // namespace keepward
