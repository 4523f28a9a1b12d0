#pragma once

#include "core/types/StatusEffect.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Placed on a unit by hand to look at status effects: it gives the unit its stacks as the scene
/// starts, and again every `renewEvery` seconds so that they never run out.
class StatusEffectsPreview final : public Component {
 public:
  struct Stacks {
    StatusEffect effect = StatusEffect::Poison;
    int stacks = 1;

    DESIGNER_FIELDS(Stacks, effect, stacks)
  };

  std::vector<Stacks> effects;
  float renewEvery = 3;

 private:
  void Start() override { StartRoutine(Renew()); }
  Routine Renew();

  DESIGNER_FIELDS(StatusEffectsPreview, effects, renewEvery)
};

}  // namespace keepward
