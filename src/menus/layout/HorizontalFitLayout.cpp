/*
 * Adds up the children's widths and gives all of them one common scale.
 */
#include "menus/layout/HorizontalFitLayout.h"

#include "engine/ui/UiRect.h"

namespace keepward {

void HorizontalFitLayout::FitChildren() {
  const std::vector<Ref<SceneObject>> children = Owner().Children();
  float total = 0;
  for (const Ref<SceneObject>& child : children) {
    const Ref<UiRect> rect = child->GetComponent<UiRect>();
    if (rect && !child->IsDoomed()) total += rect->Width();
  }
  // Children 500 wide in a container of 350 get 0.7; narrower rows get 1, never more.
  const Vec2 scale(total > containerWidth ? containerWidth / total : 1);
  for (const Ref<SceneObject>& child : children) child->SetLocalScale(scale);
}

}  // namespace keepward
