#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// The hero's experience.
/// TODO: the bonus of ExpBonus, levels, and their rewards.
class HeroExperience final : public Component {
 public:
  void GainExp(float gainedExp) { experience += gainedExp; }

  float experience = 0;
};

}  // namespace keepward
