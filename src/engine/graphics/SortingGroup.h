#pragma once

#include "engine/graphics/SortingLayer.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Sorts all renderers on and under its object as one, so that nothing else comes between them.
/// Among themselves they go by layer, then order, then the order in which they were made.
class SortingGroup final : public Component {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  DESIGNER_FIELDS(SortingGroup, sortingLayer, sortingOrder)
};

}  // namespace keepward
