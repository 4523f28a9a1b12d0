#pragma once

#include "engine/ui/UiRect.h"

namespace keepward {

/// Keeps a panel as tall as its content, but no less than a minimum.
class VerticalLayoutPanelManager final : public Component {
 public:
  void UpdatePanelHeight();

 private:
  void Update() override { UpdatePanelHeight(); }

  Ref<UiRect> panel;
  float minHeight = 200;

  DESIGNER_FIELDS(VerticalLayoutPanelManager, panel, minHeight)
};

}  // namespace keepward
