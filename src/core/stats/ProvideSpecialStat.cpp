/*
 * On start, hands each listed stat to the `TargetSpecialStatsManager` on its object, which must
 * have one.
 */
#include "core/stats/ProvideSpecialStat.h"

#include "core/stats/TargetSpecialStatsManager.h"

namespace keepward {

void ProvideSpecialStat::Start() {
  const auto manager = GetComponent<TargetSpecialStatsManager>();
  for (const auto& [stat, value] : _providedSpecialStats) manager->AddSpecialStat(stat, value);
}

}  // namespace keepward
