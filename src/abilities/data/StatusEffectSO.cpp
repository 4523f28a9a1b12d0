#include "abilities/data/StatusEffectSO.h"

#include "core/master_data/DataContainer.h"
#include "engine/platform/Failure.h"

namespace keepward {

void StatusEffectSO::OnLoaded() {
  const auto& rows = DataContainer::Get().statusEffectsData;
  const auto row = std::ranges::find(rows, StatusEffectId, &StatusEffectsDB::StatusEffectId);
  if (row == rows.end()) throw Failure("StatusEffectsDB has no row '" + StatusEffectId + "'");
  effectDB = *row;
}

}  // namespace keepward
