/*
 * Offers hero skills, with a draw that leans towards those suiting the relics owned, and passes
 * the skills left on the table to the boss. Awake collects the pool and the hero's components;
 * IsValidOption and GetSkillWeight read them. DrawOptions stores its result in _drawnSkills, which
 * ChooseOption later compares with the pick, so a draw has to come before a choice.
 */
#include "battle_ui/choices/ChooseSkillUI.h"

#include <algorithm>

#include "abilities/RelicsCollection.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillsListSO.h"
#include "core/util/UtilsClass.h"
#include "enemies/BossManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "menus/tooltips/TooltipFiller.h"

namespace keepward {
namespace {

bool IsOneOf(const std::string& id, std::initializer_list<std::string_view> ids) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void ChooseSkillUI::Awake() {
  ChooseUI::Awake();
  skillsList = Content().Catalogue<SkillsListSO>()->GetHeroSkills();
  listOptions.assign(skillsList.begin(), skillsList.end());
  if (const Ref<SceneObject> hero = FindWithTag("Player")) {
    skillsStore = hero->GetComponent<SkillsStore>();
    relicsCollection = hero->GetComponent<RelicsCollection>();
  }
}

bool ChooseSkillUI::IsValidOption(const Ref<IDisplayable>& option) {
  // A missing store makes every skill invalid, whereas a missing relic collection merely leaves
  // all weights at 1.
  return skillsStore && skillsStore->CanAddToCollection(option.As<SkillSO>());
}

float ChooseSkillUI::GetSkillWeight(const SkillSO& skill) const {
  if (!relicsCollection) return 1;
  // The list may hold null entries, so each one is tested before its id is read.
  const auto owns = [&](std::string_view relicId) {
    return std::ranges::any_of(
        relicsCollection->_relicsCollectionList,
        [&](const Ref<RelicSO>& relic) { return relic && relic->relicId == relicId; });
  };
  const std::string& id = skill.skillId;
  float weight = 1;
  // A hero who sends back what hits him wants to be hit, and one who drains or pierces wants to
  // strike often; one who stands and lets others fight wants company.
  if (owns("HeroDamageReflection")) weight = id == "Taunt" ? 1.5f : 1;
  const bool strikes = IsOneOf(id, {"SwordBeam", "Ghost"});
  const bool summons = IsOneOf(id, {"SpawnBarbarian", "SpawnValkyrie"});
  // The factors multiply: SwordBeam with both HeroLifeSteal and HeroCritArmorPenetration weighs
  // 1.2 * 1.2 = 1.44, against 1 for a skill that no owned relic favours.
  if (owns("HeroLifeSteal") && strikes) weight *= 1.2f;
  if (owns("HeroCritArmorPenetration") && strikes) weight *= 1.2f;
  if (owns("OnHeroNotMoveDmg") && summons) weight *= 1.2f;
  if (owns("TowAPUnderTH") && summons) weight *= 1.2f;
  return weight;
}

ChooseUI::Offers ChooseSkillUI::DrawOptions(const Offers& candidates, int n, bool /*isOverride*/) {
  std::vector<std::pair<Ref<SkillSO>, float>> weighted;
  for (const Ref<IDisplayable>& candidate : candidates) {
    if (const Ref<SkillSO> skill = candidate.As<SkillSO>()) {
      weighted.emplace_back(skill, GetSkillWeight(*skill));
    }
  }
  // Each draw replaces the previous list, so after a second draw ChooseOption counts just the
  // latest skills as not taken.
  _drawnSkills = UtilsClass::DrawObjectsWithWeightsTuple(weighted, n, false);
  return {_drawnSkills.begin(), _drawnSkills.end()};
}

void ChooseSkillUI::AddExtraInfoOption(const Ref<SceneObject>& card,
                                       const Ref<IDisplayable>& option) {
  const Ref<SkillSO> skill = option.As<SkillSO>();
  if (!skill) return;
  if (const Ref<SceneObject> button = card->Find("Button")) {
    if (const auto filler = button->GetComponent<TooltipFiller>()) {
      filler->SetDisplayable(skill, 1, Rarity::None, true);
    }
  }
  if (const auto keywords = card->GetComponentInChildren<MultiTooltipsFiller>(Inactive::Include)) {
    keywords->SetDisplayable(skill, 0, true);
  }
}

// The option must not be null, as it is used unchecked. The pick is compared by reference with the
// drawn skills, and what remains goes to the boss manager as one list; with no manager present the
// hero still gets his skill.
void ChooseSkillUI::ChooseOption(const Ref<IDisplayable>& option) {
  option->Obtain();
  std::vector<Ref<SkillSO>> notTaken;
  for (const Ref<SkillSO>& skill : _drawnSkills) {
    if (skill && skill != option) notTaken.push_back(skill);
  }
  if (BossManager::Instance) BossManager::Instance->AddBossSkill(notTaken);
}

}  // namespace keepward
