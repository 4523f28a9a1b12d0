#include "enemies/BossManager.h"

#include "abilities/data/SkillSO.h"
#include "engine/platform/Random.h"

namespace keepward {

void BossManager::AddBossSkill(const std::vector<Ref<SkillSO>>& skills) {
  if (skills.empty()) return;
  const Ref<SkillSO>& skill = skills[Random::Range(0, static_cast<int>(skills.size()))];
  if (!skill) return;
  _m3BossHeroSkills.push_back(skill);
  if (const Ref<SkillSO> dark = skill->GetDarkSkill()) _m3BossSkills.push_back(dark);
}

}  // namespace keepward
