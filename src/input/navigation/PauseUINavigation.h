#pragma once

#include "input/navigation/MenuUINavigation.h"

namespace keepward {

class FutureWavesUI;

/// Walks the pause menu, whose panel of the coming waves opens and closes over it: each toggle
/// builds the graph anew over what is shown and selects the first control again.
class PauseUINavigation final : public MenuUINavigation {
 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleFutureWavesToggled() { ActivateMenuUINavigation(true); }

  Ref<FutureWavesUI> futureWaves;
};

}  // namespace keepward
