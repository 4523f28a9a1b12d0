#pragma once

#include "engine/ui/UiRect.h"

namespace keepward {

/// Keeps a panel as wide as its content, but no less than a minimum.
class DynamicPanelManager final : public Component {
 public:
  void UpdatePanelWidth();

 private:
  void Update() override { UpdatePanelWidth(); }

  Ref<UiRect> panel;
  float minWidth = 200;

  DESIGNER_FIELDS(DynamicPanelManager, panel, minWidth)
};

}  // namespace keepward
