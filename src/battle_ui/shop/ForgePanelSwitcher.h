#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Button;
class UISwitcher;

/// Chooses what the shop's forge tab shows: the forge itself, or, in the first walk between two
/// maps of a run, a panel that says the forge is not yet lit. The tab cannot be pressed while
/// either is shown.
class ForgePanelSwitcher final : public Component {
 public:
  /// For the forge tab's button.
  void SwitchToForge();
  /// The forge or the cold panel is shown.
  bool IsShowingForge() const;

  Ref<UISwitcher> uISwitcher;
  Ref<SceneObject> forgePanel;
  Ref<SceneObject> noForgePanel;
  /// Optional: the forge tab's button.
  Ref<Button> forgeTab;

 private:
  void Start() override;
  void UpdateForgeTab();

  DESIGNER_FIELDS(ForgePanelSwitcher, uISwitcher, forgePanel, noForgePanel, forgeTab)
};

}  // namespace keepward
