#pragma once

#include "engine/animation/skeleton/Figure.h"
#include "engine/graphics/Renderer.h"

namespace keepward {

/// Shows a rig in the world, with its feet at the object's position.
class SkeletonView final : public Renderer, public Figure {
 public:
  Rect Bounds() const override;
  void Draw(DrawList& list) const override;

  Color color;

 private:
  void OnEnable() override;
  void CheckContent() const override { CheckInitialSkin(); }

  DESIGNER_FIELDS(SkeletonView, rig, initialSkin, color)
};

}  // namespace keepward
