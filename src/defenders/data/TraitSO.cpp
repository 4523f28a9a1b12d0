#include "defenders/data/TraitSO.h"

#include "core/master_data/DataContainer.h"
#include "engine/platform/Failure.h"

namespace keepward {

void TraitSO::OnLoaded() {
  const auto& rows = DataContainer::Get().traitsData;
  const auto row = std::ranges::find(rows.rbegin(), rows.rend(), traitId, &TraitsDB::TraitId);
  if (row == rows.rend()) throw Failure("TraitsDB has no row '" + traitId + "'");
  traitDB = *row;
}

}  // namespace keepward
