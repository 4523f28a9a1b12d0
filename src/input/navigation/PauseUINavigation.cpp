/*
 * Runs the plain build first and then strips the side links from elements that carry a Slider,
 * while links that lead to a slider stay.
 */
#include "input/navigation/PauseUINavigation.h"

#include "battle_ui/waves/FutureWavesUI.h"
#include "engine/ui/widgets/Slider.h"

namespace keepward {

void PauseUINavigation::Start() {
  MenuUINavigation::Start();
  // Inactive objects are searched too, so the panel may still be closed when this runs.
  futureWaves = GetComponentInChildren<FutureWavesUI>(Inactive::Include);
  if (futureWaves) {
    futureWaves->OnToggleOpenCloseUI.Subscribe(this, &PauseUINavigation::HandleFutureWavesToggled);
  }
}

void PauseUINavigation::BuildNavigationGraph() {
  MenuUINavigation::BuildNavigationGraph();
  for (auto& [element, neighbours] : navigationGraph) {
    if (!element || !element->GetComponent<Slider>()) continue;
    neighbours.erase(Direction::Left);
    neighbours.erase(Direction::Right);
  }
}

void PauseUINavigation::OnDestroy() {
  if (futureWaves) futureWaves->OnToggleOpenCloseUI.Unsubscribe(this);
}

}  // namespace keepward
