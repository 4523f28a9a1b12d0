/*
 * Adds gains up in two maps, one for stats and one for modifiers, each keyed by skill id and then
 * by kind; readers get 0 for what was never added.
 */
#include "abilities/SkillUpgradesCollection.h"

#include "core/util/CustomDebug.h"

namespace keepward {

void SkillUpgradesCollection::AddSkillStatRelic(const std::string& skillId, SkillStat stat,
                                                float gain) {
  // The first gain for a pair creates its entry and later ones add to it, so 2 and then -0.5 leave
  // 1.5.
  float& sum = skillUpgradesValues[skillId][stat];
  sum += gain;
  CustomDebug::Log("{} of {} upgraded by {} to {}", EnumName(stat), skillId, gain, sum);
}

void SkillUpgradesCollection::AddSkillModRelic(const std::string& skillId, SkillMod mod,
                                               float gain) {
  float& sum = skillModsValues[skillId][mod];
  sum += gain;
  CustomDebug::Log("{} of {} upgraded by {} to {}", EnumName(mod), skillId, gain, sum);
}

float SkillUpgradesCollection::GetUpgradeAdditionalValue(const std::string& skillId,
                                                         SkillStat stat) const {
  // Uses `find` rather than `[]`, so that asking about a skill adds no entry for it.
  const auto found = skillUpgradesValues.find(skillId);
  return found == skillUpgradesValues.end() ? 0 : found->second.value_or(stat, 0);
}

float SkillUpgradesCollection::GetModValue(const std::string& skillId, SkillMod mod) const {
  const auto found = skillModsValues.find(skillId);
  return found == skillModsValues.end() ? 0 : found->second.value_or(mod, 0);
}

}  // namespace keepward
