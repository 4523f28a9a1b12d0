/*
 * Climbs from an object to the root and stops at the first enabled group that locks its widgets; a
 * null object is allowed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/EnabledComponent.h"

namespace keepward {

bool CanvasGroup::AllowsInteraction(const Ref<SceneObject>& object) {
  for (Ref<SceneObject> each = object; each; each = each->Parent()) {
    const Ref<CanvasGroup> group = EnabledComponent<CanvasGroup>(*each);
    if (group && !group->interactable) return false;
  }
  return true;
}

}  // namespace keepward
