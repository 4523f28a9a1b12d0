/*
 * Copies the effect's database row into the definition at load, where the getters read it, and
 * works out the duration afresh at each call.
 */
#include "abilities/data/StatusEffectSO.h"

#include "core/master_data/DataContainer.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "core/util/CustomDebug.h"
#include "engine/platform/Failure.h"

namespace keepward {

void StatusEffectSO::OnLoaded() {
  const auto& rows = DataContainer::Get().statusEffectsData;
  const auto row = std::ranges::find(rows, StatusEffectId, &StatusEffectsDB::StatusEffectId);
  if (row == rows.end()) throw Failure("StatusEffectsDB has no row '" + StatusEffectId + "'");
  effectDB = *row;
}

float StatusEffectSO::GetDuration() const {
  // Without the manager the row's duration stands alone: 4 s stays 4 s, while an extra of 1.5 s
  // makes it 5.5 s.
  const auto global = GlobalSpecialStatsManager::Instance;
  const float extra = global ? global->GetSEExtraDuration(GetStatusEffect()) : 0;
  CustomDebug::Log("{} lasts {} s and {} s more", StatusEffectId, effectDB.Duration, extra);
  return effectDB.Duration + extra;
}

}  // namespace keepward
