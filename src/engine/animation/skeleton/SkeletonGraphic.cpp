/*
 * Fits the rig to the interface rectangle, then leaves the drawing to `Figure`.
 */
#include "engine/animation/skeleton/SkeletonGraphic.h"

namespace keepward {

void SkeletonGraphic::Draw(DrawList& list, const Placement& placement) const {
  if (!rig) return;
  const Rect area = GetRect()->LocalRect();
  // Scales world units to the rectangle: one 300 high shows a rig of height 2 at 150 units each.
  const Affine standing =
      Affine::From({area.Center().x, area.min.y}, 0, Vec2(area.Height() / rig->Height()));
  DrawFigure(list, placement.transform * standing, placement.color, EffectiveProperties());
}

void SkeletonGraphic::OnEnable() {
  Graphic::OnEnable();
  FindAnimator(Owner());
}

}  // namespace keepward
