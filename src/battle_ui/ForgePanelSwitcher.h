#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class UISwitcher;

/// Chooses what the shop's forge tab shows: the forge itself, or, in the first walk between two
/// maps of a run, a panel that says the forge is not yet lit.
class ForgePanelSwitcher final : public Component {
 public:
  /// For the forge tab's button.
  void SwitchToForge();

  Ref<UISwitcher> uISwitcher;
  Ref<SceneObject> forgePanel;
  Ref<SceneObject> noForgePanel;

 private:
  DESIGNER_FIELDS(ForgePanelSwitcher, uISwitcher, forgePanel, noForgePanel)
};

}  // namespace keepward
