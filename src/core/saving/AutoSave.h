#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class StatsSystem;
class UIManager;

/// Saves the run when a level begins, when the shop's stock changes, and in the first quiet frame
/// after the player has chosen a reward or left the shop.
class AutoSave final : public Component {
 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void RequestSave() { isTryingToSave = true; }
  void HandleItemPopupClosed();
  void HandleStartLevelPhase();
  Routine SaveOnceInitialized();

  Ref<UIManager> managerUI;
  Ref<StatsSystem> heroStats;
  bool isTryingToSave = false;
};

}  // namespace keepward
