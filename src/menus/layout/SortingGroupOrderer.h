#pragma once

#include "engine/graphics/SortingGroup.h"

namespace keepward {

/// Orders the sorting group of its object by height, so that what stands lower is drawn in front.
class SortingGroupOrderer final : public Component {
 public:
  void UpdateOrder();

 private:
  void Start() override;
  void LateUpdate() override { UpdateOrder(); }

  /// For what never moves: the order is set once.
  bool isStatic = false;
  /// Orders for each world unit.
  float sortingOrderScale = 100;

  Ref<SortingGroup> sortingGroup;
  int lastOrder = 0;

  DESIGNER_FIELDS(SortingGroupOrderer, isStatic, sortingOrderScale)
};

}  // namespace keepward
