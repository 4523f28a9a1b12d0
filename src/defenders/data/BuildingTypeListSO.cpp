/*
 * Checks that the tower catalogue is not empty and finds kinds by id in list order.
 */
#include "defenders/data/BuildingTypeListSO.h"

#include "engine/platform/Failure.h"
#include "engine/platform/Log.h"

namespace keepward {

void BuildingTypeListSO::CheckContent() const {
  if (list.empty()) throw Failure("the tower catalogue lists no tower");
}

Ref<BuildingTypeSO> BuildingTypeListSO::GetBuildingTypeSOById(std::string_view id) const {
  for (const Ref<BuildingTypeSO>& type : list) {
    if (type->towerId == id) return type;
  }
  Log::Warning("Trying to get info from non existing BuildingTypeSO: {}", id);
  // Null comes back only from an empty list, which `CheckContent` rejects.
  return list.empty() ? nullptr : list.front();
}

}  // namespace keepward
