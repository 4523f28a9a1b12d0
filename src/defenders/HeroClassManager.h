#pragma once

#include "core/types/Hero.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Holds the class of the run's hero.
/// TODO: take it from the run's choices, and dress the hero for it.
class HeroClassManager final : public Component {
 public:
  Hero hero = Hero::Warrior;

  DESIGNER_FIELDS(HeroClassManager, hero)
};

}  // namespace keepward
