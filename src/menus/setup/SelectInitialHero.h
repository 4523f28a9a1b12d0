#pragma once

#include "core/types/Hero.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Makes its hero the run's, chosen by hand rather than by chance. On a hero's page of the setup
/// it does so whenever the page is shown, however the player turned to it.
class SelectInitialHero final : public Component {
 public:
  void SelectHero();

  keepward::Hero _hero = keepward::Hero::Warrior;

 protected:
  void OnEnable() override { SelectHero(); }

 private:
  DESIGNER_FIELDS(SelectInitialHero, _hero)
};

}  // namespace keepward
