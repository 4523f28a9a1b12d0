#include "battle_ui/ForgePanelSwitcher.h"

#include "menus/switchers/UISwitcher.h"
#include "run/RunManager.h"

namespace keepward {

// The walk after the first map comes with MapN already raised to 2.
void ForgePanelSwitcher::SwitchToForge() {
  if (!uISwitcher) return;
  const auto run = RunManager::Instance;
  const bool firstTransition = run && run->MapN == 2;
  uISwitcher->SwitchTo(firstTransition ? noForgePanel : forgePanel);
}

}  // namespace keepward
