#pragma once

#include <vector>

#include "input/navigation/MenuUINavigation.h"

namespace keepward {

class ChooseMapUI;

/// Walks the choice of the next map. Besides the buttons it takes in the tooltips of each card's
/// rewards, curses and waves, so that a player without a pointer can read them, and it follows
/// the card that is chosen. From the run-book button a move left leads to the button that sets
/// off.
class ChooseMapUINavigation final : public MenuUINavigation {
 public:
  void RegisterExtraButtonsHierarchy() override;
  void BuildNavigationGraph() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleNewMapSelected() { ActivateMenuUINavigation(true); }

  Ref<ChooseMapUI> chooseMapUI;

  /// Opens the run book from the map choice.
  Ref<SceneObject> runMenuButton;
  /// Set off for the chosen map.
  std::vector<Ref<SceneObject>> defendButtons;

  DESIGNER_FIELDS(ChooseMapUINavigation, runMenuButton, defendButtons)
};

}  // namespace keepward
