#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Placed in a scene by hand to look at the tower menu: once the buildings registry tracks the
/// nodes of a generated map, it gives the player some Resources, opens the menu over one node, and
/// then rests the preview of one card as the pointer would.
class TowerMenuPreview final : public Component {
 public:
  /// In the registry's order.
  int nodeIndex = 0;
  /// None below 0.
  int hoverCard = -1;
  int resources = 0;

 private:
  void Start() override { StartRoutine(Preview()); }
  Routine Preview();

  DESIGNER_FIELDS(TowerMenuPreview, nodeIndex, hoverCard, resources)
};

}  // namespace keepward
