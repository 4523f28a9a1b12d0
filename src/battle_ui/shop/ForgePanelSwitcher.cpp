/*
 * Treats the lit forge and the cold panel as one tab, whose button is locked while either is
 * active and checked again at each OnSwitchTab.
 */
#include "battle_ui/shop/ForgePanelSwitcher.h"

#include "engine/ui/widgets/Button.h"
#include "menus/switchers/UISwitcher.h"
#include "run/RunManager.h"

namespace keepward {

void ForgePanelSwitcher::Start() {
  if (uISwitcher) uISwitcher->OnSwitchTab.Subscribe(this, &ForgePanelSwitcher::UpdateForgeTab);
  // OnSwitchTab tells only of later switches, so the panel already active is checked here.
  UpdateForgeTab();
}

// The walk after the first map comes with MapN already raised to 2.
void ForgePanelSwitcher::SwitchToForge() {
  if (!uISwitcher) return;
  const auto run = RunManager::Instance;
  // At any other MapN, or without a RunManager, the forge opens.
  const bool firstTransition = run && run->MapN == 2;
  uISwitcher->SwitchTo(firstTransition ? noForgePanel : forgePanel);
}

bool ForgePanelSwitcher::IsShowingForge() const {
  return (forgePanel && forgePanel->IsActiveSelf()) ||
         (noForgePanel && noForgePanel->IsActiveSelf());
}

void ForgePanelSwitcher::UpdateForgeTab() {
  if (forgeTab) forgeTab->SetInteractable(!IsShowingForge());
}

}  // namespace keepward
