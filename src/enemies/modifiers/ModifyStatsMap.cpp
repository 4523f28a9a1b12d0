/*
 * Scales modifiers linearly with the run's map number, and adds a fixed part to the additive ones.
 */
#include "enemies/modifiers/ModifyStatsMap.h"

#include "run/RunManager.h"

namespace keepward {
namespace {

// The first entry for a stat counts and later duplicates are ignored.
float FirstFor(const std::vector<ModifyStatsMap::MapStats>& entries, Stat stat) {
  const auto found = std::ranges::find(entries, stat, &ModifyStatsMap::MapStats::stat);
  return found == entries.end() ? 0 : found->pctIncreaseMap;
}

}  // namespace

int ModifyStatsMap::MapN() {
  const auto run = RunManager::Instance;
  return run ? run->MapN : 1;
}

float ModifyStatsMap::GetAdditiveModifiers(Stat stat) const {
  // On map 3 an entry of 0.5 counts twice and gives 1; on map 1 only the fixed entry is left.
  return FirstFor(_mapStatModsAdd, stat) * static_cast<float>(MapN() - 1) +
         FirstFor(_fixStatModsAdd, stat);
}

float ModifyStatsMap::GetPercentageModifiers(Stat stat) const {
  return FirstFor(_mapStatModsPct, stat) * static_cast<float>(MapN() - 1);
}

}  // namespace keepward
