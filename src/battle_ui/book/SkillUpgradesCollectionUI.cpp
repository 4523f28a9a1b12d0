/*
 * Shows one skill slot and the upgrades found for it, driven by two events of the hero's stores.
 * `HandleSkillAdded` takes the slot's skill id, reveals the row and draws it;
 * `HandleSkillUpgradeAdded` only redraws. `skillId` is the state they share: while it is empty the
 * row has no skill and draws no upgrades.
 */
#include "battle_ui/book/SkillUpgradesCollectionUI.h"

#include "abilities/RelicsCollection.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/SkillSO.h"
#include "battle_ui/book/CollectionSlot.h"
#include "core/util/Helpers.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "menus/tooltips/TooltipFiller.h"

namespace keepward {

// A restored run adds its skills through the store again, so the row fills itself after a load as
// it does in play.
void SkillUpgradesCollectionUI::Awake() {
  if (const auto hero = FindWithTag("Player")) {
    skillsStore = hero->GetComponent<SkillsStore>();
    relicsCollection = hero->GetComponent<RelicsCollection>();
  }
  if (skillsStore) {
    skillsStore->OnSkillAdded.Subscribe(this, &SkillUpgradesCollectionUI::HandleSkillAdded);
  }
  if (relicsCollection) {
    relicsCollection->OnSkillUpgradeAdded.Subscribe(
        this, &SkillUpgradesCollectionUI::HandleSkillUpgradeAdded);
  }
  // With no id yet, this only clears what already sits under `upgradesTransform`.
  RedrawPanel();
  GetObject()->SetActive(false);
}

void SkillUpgradesCollectionUI::HandleSkillAdded() {
  // Comes first, as both calls after it depend on the id.
  GetSkillId();
  SetUpSkillUI();
  RedrawPanel();
}

void SkillUpgradesCollectionUI::HandleSkillUpgradeAdded() {
  // The event doesn't say which skill was upgraded, so any upgrade redraws the row.
  if (!skillId.empty()) RedrawPanel();
}

void SkillUpgradesCollectionUI::GetSkillId() {
  // An id once taken is kept; skills added later don't replace it.
  if (!skillId.empty() || !skillsStore) return;
  if (const auto skill = skillsStore->GetSkill(slotIndex)) skillId = skill->skillId;
}

void SkillUpgradesCollectionUI::SetUpSkillUI() {
  if (skillId.empty() || !skillsStore) return;
  GetObject()->SetActive(true);
  const auto skill = skillsStore->GetSkill(slotIndex);
  if (!skill) return;
  if (!skillIcon) return;
  skillIcon->SetSprite(skill->sprite);
  if (const auto holder = skillIcon->GetObject()->Parent()) {
    if (const auto tooltip = holder->GetComponent<TooltipFiller>()) {
      tooltip->SetDisplayable(skill.As<ITooltipDisplayable>(), 0, Rarity::None, true);
    }
    if (const auto keywords = holder->GetComponent<MultiTooltipsFiller>()) {
      keywords->SetDisplayable(skill.As<ITooltipDisplayable>(), 0, true);
    }
  }
}

void SkillUpgradesCollectionUI::RedrawPanel() {
  if (!upgradesTransform) return;
  // Emptied first, or each redraw would add the whole list of upgrades again.
  Helpers::DeleteChildren(upgradesTransform);
  if (skillId.empty() || !relicsCollection || !slotTemplate) return;
  for (const Ref<RelicSO>& upgrade : relicsCollection->GetObtainedSkillUpgradesList(skillId)) {
    FillCollectionSlot(Instantiate(slotTemplate, upgradesTransform),
                       upgrade.As<ITooltipDisplayable>(), "Icon", "", 1, 0);
  }
}

}  // namespace keepward
