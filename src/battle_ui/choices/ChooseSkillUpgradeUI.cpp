/*
 * Offers skill upgrades, drawn in two stages, and shows what a numeric upgrade would change. Awake
 * caches the pool and the hero's relics, stats and upgrades. DrawOptions groups the candidates by
 * the skill they need, then picks a group and an upgrade within it for a card. AddExtraInfoOption
 * sets the pictures and ends with AddStatsComparison, which works out the numbers from the cached
 * components.
 */
#include "battle_ui/choices/ChooseSkillUpgradeUI.h"

#include "abilities/RelicsCollection.h"
#include "abilities/SkillUpgradesCollection.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillUpgradesListSO.h"
#include "abilities/data/SkillsListSO.h"
#include "abilities/relics/SkillUpgradeRelics.h"
#include "core/stats/StatsSystem.h"
#include "core/stats/UtilsStats.h"
#include "core/util/Helpers.h"
#include "core/util/UtilsClass.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Random.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/tooltips/TooltipFiller.h"

namespace keepward {
namespace {

/// Past this a number reads as without end.
constexpr float kEndless = 999;

// Does nothing when the path or its Image is missing, so card layouts may leave out either
// picture.
void SetPicture(const Ref<SceneObject>& parent, std::string_view path, const Sprite& sprite) {
  const auto found = parent->Find(path);
  if (const auto image = found ? found->GetComponent<Image>() : nullptr) image->SetSprite(sprite);
}

}  // namespace

void ChooseSkillUpgradeUI::Awake() {
  ChooseUI::Awake();
  skillUpgradesList = Content().Catalogue<SkillUpgradesListSO>()->skillUpgradesList;
  listOptions.assign(skillUpgradesList.begin(), skillUpgradesList.end());
  if (const Ref<SceneObject> hero = FindWithTag("Player")) {
    relicsCollection = hero->GetComponent<RelicsCollection>();
    heroStats = hero->GetComponent<StatsSystem>();
    skillUpgrades = hero->GetComponent<SkillUpgradesCollection>();
  }
}

bool ChooseSkillUpgradeUI::IsValidOption(const Ref<IDisplayable>& option) {
  // Upgrades are relics too, so the hero's relic collection decides whether one may still be
  // taken. Without a collection nothing is valid.
  return relicsCollection && relicsCollection->CanAddToCollection(option.As<RelicSO>());
}

ChooseUI::Offers ChooseSkillUpgradeUI::DrawOptions(const Offers& candidates, int n,
                                                   bool /*isOverride*/) {
  // By skill first, so that a skill with many upgrades is no likelier than one with few.
  OrderedMap<std::string, Offers> bySkill;
  for (const Ref<IDisplayable>& candidate : candidates) {
    const Ref<RelicSO> upgrade = candidate.As<RelicSO>();
    // A candidate that is not a RelicSO is grouped under an empty key, not dropped.
    bySkill[upgrade ? upgrade->GetRequiredSkill() : std::string()].push_back(candidate);
  }
  Offers drawn;
  for (int card = 0; card < n && !bySkill.empty(); ++card) {
    auto group = bySkill.begin();
    // Each remaining group has the same chance: with five upgrades for one skill and one for
    // another, either skill comes up half the time. The offset must stay below size(), because
    // advancing by size() would give end(), which must not be dereferenced.
    std::advance(group, Random::Range(0, static_cast<int>(bySkill.size())));
    // A copy, because erasing the group destroys the key that group->first refers to.
    const std::string skillId = group->first;
    const Offers upgrade =
        UtilsClass::DrawDropTypesWeights(group->second, 1, DropType::SkillUpgrade, 1, false);
    if (upgrade.empty()) {
      // None of them weighs anything: that skill has nothing to offer.
      bySkill.erase(skillId);
      continue;
    }
    drawn.push_back(upgrade.front());
    // Removing the drawn upgrade keeps it off a second card, though the same skill may return with
    // another upgrade. A group that runs empty is erased at once, so every group left in the map
    // has something to draw from.
    std::erase(group->second, upgrade.front());
    if (group->second.empty()) bySkill.erase(skillId);
  }
  return drawn;
}

void ChooseSkillUpgradeUI::AddExtraInfoOption(const Ref<SceneObject>& card,
                                              const Ref<IDisplayable>& option) {
  const Ref<RelicSO> upgrade = option.As<RelicSO>();
  if (!upgrade) return;
  // The skill may not be found; the card then keeps its main picture and still gets the upgrade's
  // badge.
  const Ref<SkillSO> skill =
      Content().Catalogue<SkillsListSO>()->GetSkillSOFromId(upgrade->GetRequiredSkill());
  if (const auto keywords = card->GetComponentInChildren<MultiTooltipsFiller>(Inactive::Include)) {
    keywords->SetDisplayable(upgrade, 0, true);
  }
  if (skill) SetPicture(card, "Image", skill->GetImage());
  SetPicture(card, "UpgradeIcon", upgrade->GetImage());
  AddStatsComparison(card, *upgrade);
}

void ChooseSkillUpgradeUI::AddStatsComparison(const Ref<SceneObject>& card,
                                              const RelicSO& upgrade) const {
  const Ref<SceneObject> comparison = card->Find("StatsComparison");
  if (!comparison) return;
  const Ref<SkillSO> skill =
      Content().Catalogue<SkillsListSO>()->GetSkillSOFromId(upgrade.GetRequiredSkill());
  // The count is checked before GetModifier(0) is reached, so an upgrade without modifiers hides
  // the comparison instead of reading a first entry that does not exist.
  if (!dynamic_cast<const SkillStatRelicSO*>(&upgrade) || !skill ||
      upgrade.GetModifierCount() == 0) {
    comparison->SetActive(false);
    return;
  }
  const RelicsDB& modifier = upgrade.GetModifier(0);
  const SkillStat stat = modifier.SkillStat;
  // The hero's general cooldown stat applies to the Cooldown stat alone; for any other stat it
  // must not enter the sum.
  const float cooldownBonus =
      stat == SkillStat::Cooldown && heroStats ? heroStats->GetStat(Stat::SkillsCooldown) : 0;
  const float upgraded =
      skillUpgrades ? skillUpgrades->GetUpgradeAdditionalValue(skill->skillId, stat) : 0;
  // The current value is the base plus what the hero already has. With a base of 10, a hero bonus
  // of -1 and earlier upgrades of -2, from is 7, and a modifier of -1.5 makes to 5.5.
  const float from = cooldownBonus + skill->GetSkillBaseStatValue(stat) + upgraded;
  const float to = from + modifier.AdditiveModifier;
  // Switched on again explicitly, since an earlier option on this card may have hidden it.
  comparison->SetActive(true);
  Helpers::SetChildText(comparison, "From", UtilsStats::GetSkillStatValueClean(stat, from, false));
  // The test is strict: 999 is still printed as a number, 1000 becomes "Inf".
  Helpers::SetChildText(
      comparison, "To",
      to > kEndless ? "Inf" : UtilsStats::GetSkillStatValueClean(stat, to, false));
}

}  // namespace keepward
