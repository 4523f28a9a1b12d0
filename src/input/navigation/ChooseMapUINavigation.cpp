/*
 * Adds tooltips and one fixed link to the base menu's navigation. The extra controls are
 * registered first by the base rules and then from the cards by path, while the fixed link is laid
 * over the graph after the base has built it.
 */
#include "input/navigation/ChooseMapUINavigation.h"

#include <fmt/format.h>

#include "battle_ui/choices/ChooseMapUI.h"
#include "engine/scene/Find.h"
#include "engine/ui/widgets/Selectable.h"
#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {

void ChooseMapUINavigation::Awake() {
  MenuUINavigation::Awake();
  chooseMapUI = FindOfType<ChooseMapUI>(Inactive::Include);
  if (chooseMapUI) {
    chooseMapUI->OnNewMapSelected.Subscribe(this, &ChooseMapUINavigation::HandleNewMapSelected);
  }
}

void ChooseMapUINavigation::OnDestroy() {
  if (chooseMapUI) chooseMapUI->OnNewMapSelected.Unsubscribe(this);
}

void ChooseMapUINavigation::RegisterExtraButtonsHierarchy() {
  // The listed first element is selected first, and of the tooltips only the cards' own count.
  RegisterExtraSelectables(false);
  // The rewards, curses and waves of each card, read through their tooltips.
  for (const char* name : {"MapA", "MapB", "MapC"}) {
    const Ref<SceneObject> card = Owner().Find(fmt::format("Maps/MapsLayout/{}", name));
    // A missing card or part ends the whole registration, so the cards after it are left out as
    // well.
    if (!card) return;
    for (const char* part : {"MapSelectionSide/Reward/Rewards", "MapSelectionSide/Curse/Curses",
                             "MapInfo/Enemies/WavesGrid"}) {
      const Ref<SceneObject> found = card->Find(part);
      if (!found) return;
      RegisterTooltipTriggers(found->GetComponentsInChildren<TooltipTrigger>());
    }
  }
}

void ChooseMapUINavigation::BuildNavigationGraph() {
  MenuUINavigation::BuildNavigationGraph();
  // The entry exists only once the base graph has been built, and nothing is added for a button
  // that the base left out.
  const auto entry = navigationGraph.find(runMenuButton);
  if (!runMenuButton || entry == navigationGraph.end()) return;
  for (const Ref<SceneObject>& button : defendButtons) {
    // If several of these buttons are shown, the last one in the list wins.
    if (IsShown(button)) entry->second[Direction::Left] = button;
  }
}

}  // namespace keepward
