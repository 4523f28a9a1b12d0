#pragma once

#include "input/navigation/MenuUINavigation.h"

namespace keepward {

class LoadingCampaignSaves;

/// Walks the campaign's save slots. A slot that is emptied or filled shows other buttons in the
/// same places, so the links are drawn again over the controls already taken in, and the
/// selection stays where it is.
class LoadCampaignUINavigation final : public MenuUINavigation {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleSlotsRebuilt() { BuildNavigationGraph(); }

  Ref<LoadingCampaignSaves> slots;
};

}  // namespace keepward
