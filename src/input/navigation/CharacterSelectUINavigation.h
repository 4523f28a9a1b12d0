#pragma once

#include "input/navigation/MenuUINavigation.h"

namespace keepward {

class LeftRightUISwitcher;
class RandomInitialSelection;

/// Walks the setup of a new run. Each hero's page, and the random start, shows other builds and
/// relics, so a change of tab or a new draw builds the graph anew and selects the first control.
class CharacterSelectUINavigation final : public MenuUINavigation {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleShownChanged() { ActivateMenuUINavigation(true); }

  Ref<LeftRightUISwitcher> tabs;
  Ref<RandomInitialSelection> randomSetup;
};

}  // namespace keepward
