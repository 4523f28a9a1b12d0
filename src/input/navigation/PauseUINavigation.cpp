#include "input/navigation/PauseUINavigation.h"

#include "battle_ui/FutureWavesUI.h"

namespace keepward {

void PauseUINavigation::Start() {
  MenuUINavigation::Start();
  futureWaves = GetComponentInChildren<FutureWavesUI>(Inactive::Include);
  if (futureWaves) {
    futureWaves->OnToggleOpenCloseUI.Subscribe(this, &PauseUINavigation::HandleFutureWavesToggled);
  }
}

void PauseUINavigation::OnDestroy() {
  if (futureWaves) futureWaves->OnToggleOpenCloseUI.Unsubscribe(this);
}

}  // namespace keepward
