#pragma once

#include "input/navigation/MenuUINavigation.h"

namespace keepward {

class FutureWavesUI;

/// Walks the pause menu, whose panel of the coming waves opens and closes over it: each toggle
/// builds the graph anew over what is shown and selects the first control again. Left and right
/// on a volume slider turn it, so they lead nowhere from one.
class PauseUINavigation final : public MenuUINavigation {
 public:
  void BuildNavigationGraph() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleFutureWavesToggled() { ActivateMenuUINavigation(true); }

  Ref<FutureWavesUI> futureWaves;
};

}  // namespace keepward
