/*
 * Finds skills by id through a map built from the list at the first lookup after a load, and
 * filters the same list for hero skills.
 */
#include "abilities/data/SkillsListSO.h"

#include "core/util/CustomDebug.h"
#include "engine/platform/Failure.h"

namespace keepward {

void SkillsListSO::CheckContent() const {
  std::vector<std::string> seen;
  for (const Ref<SkillSO>& skill : list) {
    // The map holds one skill per id, so a second entry would silently replace the first.
    if (std::ranges::find(seen, skill->skillId) != seen.end()) {
      throw Failure("the skill id '" + skill->skillId + "' is listed twice");
    }
    seen.push_back(skill->skillId);
  }
}

Ref<SkillSO> SkillsListSO::GetSkillSOFromId(std::string_view skillId) const {
  // Loading only lowers the flag, so the old map is still here and must be emptied before
  // refilling.
  if (!isDataRetrieved) {
    isDataRetrieved = true;
    skillsDict.clear();
    for (const Ref<SkillSO>& skill : list) skillsDict[skill->skillId] = skill;
  }
  const auto found = skillsDict.find(std::string(skillId));
  if (found != skillsDict.end()) return found->second;
  CustomDebug::Log("No skill has the id {}", skillId);
  return nullptr;
}

std::vector<Ref<SkillSO>> SkillsListSO::GetHeroSkills() const {
  std::vector<Ref<SkillSO>> heroSkills;
  for (const Ref<SkillSO>& skill : list) {
    if (skill->IsHeroSkill()) heroSkills.push_back(skill);
  }
  return heroSkills;
}

}  // namespace keepward
