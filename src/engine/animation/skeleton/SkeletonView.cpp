#include "engine/animation/skeleton/SkeletonView.h"

namespace keepward {

Rect SkeletonView::Bounds() const {
  // Room for a lunge with a long weapon or a fall, without posing a single bone.
  constexpr Rect kReach{{-1.5f, -0.5f}, {1.5f, 1.8f}};
  const float height = rig ? rig->Height() : 0;
  return Owner().WorldTransform().Bounds({kReach.min * height, kReach.max * height});
}

void SkeletonView::Draw(DrawList& list) const {
  DrawFigure(list, Owner().WorldTransform(), color, EffectiveProperties());
}

void SkeletonView::OnEnable() {
  Renderer::OnEnable();
  FindAnimator(Owner());
}

}  // namespace keepward
