/*
 * Serves the catalogue of skill upgrades: a linear search finds one by id, and the sorted view
 * reorders the catalogue's own list by required skill, which the content check insists on.
 */
#include "abilities/data/SkillUpgradesListSO.h"

#include "core/util/CustomDebug.h"
#include "engine/platform/Failure.h"

namespace keepward {

void SkillUpgradesListSO::CheckContent() const {
  for (const Ref<RelicSO>& upgrade : skillUpgradesList) {
    if (upgrade->GetRequiredSkill().empty()) {
      throw Failure("the skill upgrade '" + upgrade->relicId + "' names no skill");
    }
  }
}

Ref<RelicSO> SkillUpgradesListSO::GetRelicSOById(std::string_view relicId) const {
  for (const Ref<RelicSO>& upgrade : skillUpgradesList) {
    if (upgrade->relicId == relicId) return upgrade;
  }
  CustomDebug::Log("No skill upgrade has the id {}", relicId);
  return nullptr;
}

const std::vector<Ref<RelicSO>>& SkillUpgradesListSO::GetAllSkillUpgradesListSorted() {
  // Being stable, the sort keeps upgrades of one skill in their present order. It changes the
  // member itself, so references handed out earlier see the new order too.
  std::ranges::stable_sort(skillUpgradesList, {},
                           [](const Ref<RelicSO>& upgrade) { return upgrade->GetRequiredSkill(); });
  return skillUpgradesList;
}

}  // namespace keepward
