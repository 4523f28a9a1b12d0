#include "input/navigation/CharacterSelectUINavigation.h"

#include "menus/setup/RandomInitialSelection.h"
#include "menus/switchers/UISwitcher.h"

namespace keepward {

void CharacterSelectUINavigation::Awake() {
  MenuUINavigation::Awake();
  tabs = GetComponentInChildren<LeftRightUISwitcher>(Inactive::Include);
  if (tabs) tabs->OnSwitchTab.Subscribe(this, &CharacterSelectUINavigation::HandleShownChanged);
  randomSetup = GetComponentInChildren<RandomInitialSelection>(Inactive::Include);
  if (randomSetup) {
    randomSetup->OnRerolledRandom.Subscribe(this, &CharacterSelectUINavigation::HandleShownChanged);
    // The random start is a page of its own, shown only when its tab is chosen.
    randomSetup->GetObject()->SetActive(false);
  }
}

void CharacterSelectUINavigation::OnDestroy() {
  if (tabs) tabs->OnSwitchTab.Unsubscribe(this);
  if (randomSetup) randomSetup->OnRerolledRandom.Unsubscribe(this);
}

}  // namespace keepward
