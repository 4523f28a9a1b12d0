/*
 * Derives a sorting order from the object's height.
 */
#include "menus/layout/SortingGroupOrderer.h"

#include "engine/platform/Log.h"

namespace keepward {

void SortingGroupOrderer::Start() {
  sortingGroup = GetComponent<SortingGroup>();
  if (!sortingGroup) {
    Log::Error("No Sorting Group component found on {}", Owner().Name());
    // Disabling keeps LateUpdate from reaching the missing group.
    SetEnabled(false);
    return;
  }
  UpdateOrder();
  if (isStatic) SetEnabled(false);
}

void SortingGroupOrderer::UpdateOrder() {
  // At a scale of 100, a y of -1.5 gives 150 and a y of 2 gives -200.
  const int order = static_cast<int>(sortingOrderScale * -Position().y);
  if (order == lastOrder) return;
  sortingGroup->sortingOrder = order;
  lastOrder = order;
}

}  // namespace keepward
