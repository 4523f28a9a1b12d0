#include "abilities/data/RelicSO.h"

#include "core/master_data/DataContainer.h"
#include "core/stats/StatsSystem.h"
#include "engine/platform/Failure.h"

namespace keepward {

void RelicSO::OnLoaded() {
  for (const RelicsDB& row : DataContainer::Get().relicsData) {
    if (row.RelicId == relicId) relicDB.push_back(&row);
  }
  if (relicDB.empty()) throw Failure("RelicsDB has no row '" + relicId + "'");
}

float RelicSO::GetRequirementValue(const std::vector<RelicRequirement>& metRequirements,
                                   const StatsSystem& heroStats) const {
  const RelicsDB& row = *relicDB.front();
  if (row.Requirement != RelicRequirement::None &&
      !std::ranges::count(metRequirements, row.Requirement)) {
    return 0;
  }
  if (row.RequirementValue == 0) return 1;
  return std::min(heroStats.GetStat(row.RequirementStat) / row.RequirementValue, 1.0f);
}

bool RelicSO::DoesRelicTarget(Target target) const {
  const bool isTower = target == Target::ArcherTower || target == Target::Mortar ||
                       target == Target::MageTower || target == Target::BarbarianHut;
  return std::ranges::any_of(relicDB, [&](const RelicsDB* row) {
    return row->Target == target || (isTower && row->Target == Target::AllTowers);
  });
}

}  // namespace keepward
