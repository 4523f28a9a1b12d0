/*
 * Zeroes position and size delta once, then destroys only this component, not its object.
 */
#include "menus/layout/ResetPositionUI.h"

#include "engine/ui/UiRect.h"

namespace keepward {

void ResetPositionUI::Awake() {
  if (const auto rect = UiRect::Of(GetObject())) {
    rect->SetAnchoredPosition(Vec2(0));
    rect->SetSizeDelta(Vec2(0));
  }
  Destroy(Ref<ComponentBase>(this));
}

}  // namespace keepward
