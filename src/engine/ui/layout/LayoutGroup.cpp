#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/EnabledComponent.h"
#include "engine/ui/layout/LayoutElement.h"

namespace keepward {

std::vector<Ref<UiRect>> LayoutGroup::Members() const {
  std::vector<Ref<UiRect>> members;
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    const Ref<SceneObject> child = Owner().Child(i);
    if (!child->IsActiveSelf() || child->IsDoomed()) continue;
    const auto element = EnabledComponent<LayoutElement>(*child);
    if (element && element->IgnoresLayout()) continue;
    if (child->GetComponent<UiRect>() || child->GetComponent<UiComponent>()) {
      members.push_back(UiRect::Of(child));
    }
  }
  return members;
}

float LayoutGroup::InnerSize(LayoutAxis axis) const {
  return GetRect()->Size()[axis] - padding.Total()[axis];
}

float LayoutGroup::AlignedInset(LayoutAxis axis, float length) const {
  const float edge = axis == kHorizontal ? padding.left : padding.top;
  return edge + (InnerSize(axis) - length) * SpareRoomBefore(align)[axis];
}

}  // namespace keepward
