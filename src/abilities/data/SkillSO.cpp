/*
 * Joins a skill's `SkillsDB` row with the hero's upgrades to give its numbers, and fills those
 * into its texts. `RetrieveDBData` finds the row and starts following the texts on first use, and
 * `OnLoaded` makes the next use do so again. Stat values flow from the row through the base and
 * upgraded getters into the replacements, so a description shows what the hero has at the moment
 * it is asked for.
 */
#include "abilities/data/SkillSO.h"

#include "abilities/SkillUpgradesCollection.h"
#include "abilities/SkillsStore.h"
#include "core/master_data/DataContainer.h"
#include "core/util/CustomDebug.h"
#include "engine/content/LocalizationTables.h"
#include "engine/platform/Failure.h"
#include "engine/scene/Find.h"
#include "run/TrackCollectionables.h"

namespace keepward {

void SkillSO::OnLoaded() {
  isDataRetrieved = false;
  texts.Reset();
}

void SkillSO::CheckContent() const {
  if (skillId.empty()) throw Failure("a skill has no skillId");
  if (!targetingStrategy) throw Failure("skill '" + skillId + "' has no targeting");
}

const SkillsDB* SkillSO::Row() const {
  RetrieveDBData();
  return skillsDB;
}

void SkillSO::RetrieveDBData() const {
  if (isDataRetrieved) return;
  // May be null when no row has the id, so users of `Row` must test it.
  skillsDB = LastRow(DataContainer::Get().skillsData, &SkillsDB::SkillId, skillId);
  isDataRetrieved = true;
  const std::string key = "SkillId." + skillId;
  texts.Follow(this, {"Descriptions", key + ".DisplayName"}, {"Descriptions", key + ".Description"},
               [this] { const_cast<SkillSO*>(this)->OnLocalizationUpdated.Raise(); });
}

float SkillSO::GetSkillBaseStatValue(SkillStat stat) const {
  const SkillsDB* row = Row();
  if (!row) return 0;
  switch (stat) {
    case SkillStat::Cooldown:
      return row->Cooldown;
    case SkillStat::Duration:
      return row->Duration;
    case SkillStat::Range:
      return row->Range;
    case SkillStat::NUnits:
      return static_cast<float>(row->NUnits);
    case SkillStat::StatMultiplier:
      return row->StatMultiplier;
    case SkillStat::Size:
      return row->Size;
  }
  // Reached only for a value outside the listed stats. The switch has no default, so a compiler
  // can warn when a new stat lacks a case.
  return 0;
}

float SkillSO::GetUpgradedSkillStatValue(SkillStat stat,
                                         const Ref<SkillUpgradesCollection>& upgrades) const {
  const float base = GetSkillBaseStatValue(stat);
  // Upgrades add to the base and do not multiply it: 1.2 with 0.15 gives 1.35. A skill without a
  // row starts from 0.
  return upgrades ? base + upgrades->GetUpgradeAdditionalValue(skillId, stat) : base;
}

bool SkillSO::IsHeroSkill() const {
  const SkillsDB* row = Row();
  // The match is exact, and a skill without a row is no hero skill.
  return row && row->Character == "Hero";
}

UtilsClass::Replacements SkillSO::GetSkillStatValuesReplacements() const {
  const Ref<SceneObject> hero = FindWithTag("Player");
  const Ref<SkillUpgradesCollection> upgrades =
      hero ? hero->GetComponent<SkillUpgradesCollection>() : nullptr;
  UtilsClass::Replacements pairs;
  for (const SkillStat stat : EnumValues<SkillStat>()) {
    const float value = GetUpgradedSkillStatValue(stat, upgrades);
    // A stat at 0 after upgrades gets no pair, so a description should not name it.
    if (value == 0) continue;
    const std::string name(EnumName(stat));
    // Six significant digits at most, so that 1.2 + 0.15 reads 1.35 and not 1.3499999.
    pairs.emplace_back("{value." + name + "}", fmt::format("{:g}", value));
    // Both forms are made for each stat left, and the description picks one: a multiplier of 1.2
    // is "1.2" or "120%".
    pairs.emplace_back("{valuePct." + name + "}", fmt::format("{:g}%", value * 100));
  }
  return pairs;
}

std::string SkillSO::GetTitle() const {
  RetrieveDBData();
  return texts.displayNameLocalized;
}

std::string SkillSO::GetDescription() const {
  RetrieveDBData();
  return UtilsClass::GetLocalizedSentenceKeywords(texts.descriptionLocalized,
                                                  GetSkillStatValuesReplacements());
}

std::string SkillSO::GetDescriptionLichKing() const {
  RetrieveDBData();
  return UtilsClass::GetLocalizedSentenceKeywords(
      LocalizationTables::Get("Descriptions", "LichSkillId." + skillId),
      GetSkillStatValuesReplacements());
}

std::string SkillSO::GetTitleLevel(int /*level*/) const { return GetTitle(); }

std::string SkillSO::GetDescriptionLevel(int /*level*/) const { return GetDescription(); }

std::vector<std::string> SkillSO::GetExtraTooltipKeywords() const {
  RetrieveDBData();
  return UtilsClass::FindBracedKeys(texts.descriptionLocalized);
}

bool SkillSO::IsLocalized() const {
  RetrieveDBData();
  return texts.IsLocalized();
}

bool SkillSO::HasBeenEncountered() const {
  const auto tracker = TrackCollectionables::Instance;
  return tracker && tracker->HasSeen(CollectionablesType::Skills, skillId);
}

void SkillSO::Obtain() {
  RetrieveDBData();
  CustomDebug::Log("Obtaining the skill {}", skillId);
  const Ref<SceneObject> hero = FindWithTag("Player");
  const Ref<SkillsStore> store = hero ? hero->GetComponent<SkillsStore>() : nullptr;
  // The store picks the slot. Marking as seen does not depend on it, so that happens even when
  // there is no hero.
  if (store) store->AddSkill(this);
  if (const auto tracker = TrackCollectionables::Instance) {
    tracker->MarkAsSeen(CollectionablesType::Skills, skillId);
  }
}

}  // namespace keepward
