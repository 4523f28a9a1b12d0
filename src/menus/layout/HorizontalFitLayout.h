#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Shrinks all its children alike when side by side they would be too wide.
class HorizontalFitLayout final : public Component {
 public:
  void FitChildren();

 private:
  void Update() override { FitChildren(); }

  float containerWidth = 350;

  DESIGNER_FIELDS(HorizontalFitLayout, containerWidth)
};

}  // namespace keepward
