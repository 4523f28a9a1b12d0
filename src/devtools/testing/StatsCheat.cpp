/*
 * Rebuilds the whole map on each call, so without a stats system it ends up empty.
 */
#include "devtools/testing/StatsCheat.h"

#include "core/stats/StatsSystem.h"
#include "engine/content/Fields.h"

namespace keepward {

void StatsCheat::HandleStatChanged() {
  allStats.clear();
  if (!stats) return;
  for (const Stat stat : EnumValues<Stat>()) allStats[stat] = stats->GetStat(stat);
}

}  // namespace keepward
