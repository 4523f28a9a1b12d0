/*
 * Lets `ReachTransition` bring the run between two maps, then opens the map choice and selects an
 * option, in that order, since the selection acts on the opened screen.
 */
#include "devtools/MapChoicePreview.h"

#include "battle_ui/choices/ChooseMapUI.h"
#include "devtools/ReachTransition.h"
#include "engine/scene/Find.h"

namespace keepward {

Routine MapChoicePreview::Preview() {
  co_await ReachTransition(mapN);
  if (const auto screen = FindOfType<ChooseMapUI>(Inactive::Include)) {
    screen->OpenChooseMapUI();
    screen->SelectMap(selected);
  }
}

}  // namespace keepward
