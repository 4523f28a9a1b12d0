/*
 * Hands the component's hero to the run's start decisions, if there are any.
 */
#include "menus/setup/SelectInitialHero.h"

#include "run/StartRunDecisions.h"

namespace keepward {

void SelectInitialHero::SelectHero() {
  if (StartRunDecisions::Instance) StartRunDecisions::Instance->ChooseStartingHero(_hero, false);
}

}  // namespace keepward
