#include "engine/ui/layout/Fitters.h"

#include "engine/ui/layout/Layout.h"

namespace keepward {

void Fitter::Fit(LayoutAxis axis) const {
  if (const auto size = FittedSize(axis)) GetRect()->SetSize(axis, *size);
}

std::optional<float> ContentFitter::FittedSize(LayoutAxis axis) const {
  if (!(axis == kHorizontal ? width : height)) return std::nullopt;
  return Layout::Measure(GetRect(), axis).preferred;
}

std::optional<float> AspectFitter::FittedSize(LayoutAxis axis) const {
  const Ref<SceneObject> parent = Owner().Parent();
  if (!parent || aspect <= 0) return std::nullopt;
  const Vec2 shape(aspect, 1);
  const Vec2 scales = UiRect::Of(parent)->Size() / shape;
  return shape[axis] * (cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y));
}

}  // namespace keepward
