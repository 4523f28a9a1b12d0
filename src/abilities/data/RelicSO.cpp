/*
 * Turns the `RelicsDB` rows that carry a relic's id into its price, rarity, offer conditions and
 * texts. The data is read on demand: getters go through `RetrieveDBData`, which fills the mutable
 * cache once, and `OnLoaded` lowers the flag so that the next getter reads again. `CheckContent`
 * uses those same getters and throws at the first rule that the data breaks. Activation walks the
 * rows and leaves the effect of each to the subclass, while `Obtain` hands the relic to the hero's
 * collection.
 */
#include "abilities/data/RelicSO.h"

#include <algorithm>
#include <string_view>
#include <typeinfo>

#include "abilities/RelicsCollection.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillsListSO.h"
#include "abilities/relics/VisualEffectUpgrade.h"
#include "abilities/skills/effects/UnitSpawningEffects.h"
#include "core/master_data/DataContainer.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LocalizationTables.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Log.h"
#include "engine/scene/Find.h"
#include "run/TrackCollectionables.h"
#include "run/scores/MasteryManager.h"

namespace keepward {
namespace {

// `GetRequiredSkill` returns a reference, so its empty answer needs a string that outlives the
// call.
const std::string kNoSkill;

// None of these is a tower, so a row for all towers does not make a relic count as one for skills.
constexpr Target kSkillTargets[] = {Target::Skill1,        Target::Skill2,
                                    Target::Skill3,        Target::SpawnBarbarian,
                                    Target::SpawnValkyrie, Target::SpawnRandom};

/// A row whose number is a fraction of something: a percentage of a stat, or a skill mod that
/// the casts read as a share.
bool IsShare(const RelicsDB& row) {
  // A row with both numbers does not pass here, since its plain `{value}` shows the additive one.
  if (row.PercentageModifier != 0 && row.AdditiveModifier == 0) return true;
  if (row.RelicType != RelicType::SkillMod) return false;
  switch (row.SkillMod) {
    case SkillMod::HeroLifeSteal:
    case SkillMod::HeroExtraRange:
    case SkillMod::AttackBuff:
    case SkillMod::ArmorBuff:
      return true;
    default:
      return false;
  }
}

/// Six significant digits at most, so that 0.15 shows as 15% and not as 15.000001%.
std::string NumberText(float value) { return fmt::format("{:g}", value); }

}  // namespace

void RelicSO::OnLoaded() {
  isDataRetrieved = false;
  texts.Reset();
}

void RelicSO::CheckContent() const {
  // `typeid` looks at the object's real class, so a subclass passes. The base
  // `ActivateRelicModEffect` is empty, so the rows of a plain relic would change nothing.
  if (typeid(*this) == typeid(RelicSO)) {
    throw Failure("relic '" + relicId + "' must be one of the kinds of relic, not a plain RelicSO");
  }
  if (relicId.empty()) throw Failure("a relic needs a relicId");
  if (GetRows().empty()) throw Failure("RelicsDB has no row '" + relicId + "'");
  if (!sprite) throw Failure("relic '" + relicId + "' has no sprite");
  if (GetCost() <= 0) throw Failure("relic '" + relicId + "' needs a Cost above 0");
  for (const std::string suffix : {".DisplayName", ".Description"}) {
    const std::string key = "RelicId." + relicId + suffix;
    if (LocalizationTables::Find("Descriptions", key).value_or("").empty()) {
      throw Failure("Descriptions has no text '" + key + "'");
    }
  }
  // Every number that the description shows must come from a row.
  const auto description =
      LocalizationTables::Find("Descriptions", "RelicId." + relicId + ".Description");
  const UtilsClass::Replacements values = GetValueReplacements();
  for (const std::string& key : UtilsClass::FindBracedKeys(description.value_or(""))) {
    // Other keys, such as `{Skill.<id>}`, are not checked here.
    if (!key.starts_with("value")) continue;
    if (std::ranges::none_of(values,
                             [&](const auto& pair) { return pair.first == "{" + key + "}"; })) {
      throw Failure("the description of relic '" + relicId + "' shows {" + key +
                    "}, which no row fills");
    }
    // A share shown as a bare number reads 0.5 for half, or a share written as a count is
    // taken as so many times over.
    if (key.starts_with("valuePct")) continue;
    const std::string index = key.substr(std::string_view("value").size());
    // The key has matched a replacement by now, so what follows `value` is either nothing, for the
    // first row, or a number within the row count: `{value2}` gives index 1.
    const RelicsDB& row = *GetRows()[index.empty() ? 0 : std::stoul(index) - 1];
    if (IsShare(row)) {
      throw Failure(fmt::format(
          "the description of relic '{}' shows {{{}}} as a bare number, but its row gives a share: "
          "show it as {{valuePct{}}}",
          relicId, key, index));
    }
  }
  // It is offered only while the hero owns the first skill that it names.
  const auto skills = Content().Catalogue<SkillsListSO>();
  const auto heroSkill = [&](const std::string& id) {
    const Ref<SkillSO> skill = skills ? skills->GetSkillSOFromId(id) : nullptr;
    return skill && skill->IsHeroSkill();
  };
  if (const std::string& first = GetRequiredSkill(); !first.empty() && !heroSkill(first)) {
    throw Failure("relic '" + relicId + "' names first the skill '" + first +
                  "', which is no hero's skill, so it is never offered: name one of the hero's "
                  "skills in its first row that names a skill");
  }
  for (const RelicsDB* row : GetRows()) {
    // The shared id is a key for upgrades, not a skill to own. The test fails only if the
    // catalogue also holds a hero's skill under that id.
    if (row->RequiredSkill == SpawnSummonsEffect::_globalSkillId && heroSkill(row->RequiredSkill)) {
      throw Failure("relic '" + relicId + "' names the skill '" + row->RequiredSkill +
                    "' that every summon cast of the hero shares, which must not be a hero's "
                    "skill itself, or its upgrades count twice");
    }
  }
}

void RelicSO::RetrieveDBData() const {
  if (isDataRetrieved || relicId.empty()) return;
  // Raised before the work, so a getter reached again from below returns at once instead of
  // starting a second read.
  isDataRetrieved = true;
  relicDB.clear();
  cost = 0;
  for (const RelicsDB& row : DataContainer::Get().relicsData) {
    if (row.RelicId != relicId) continue;
    // These are pointers into the shared table, not copies: they hold only as long as its rows
    // stay where they are.
    relicDB.push_back(&row);
    // The rows are merged in different ways. Cost takes the largest, so 0, 30 and 20 give 30.
    // Rarity skips rows that have none, and one upgrade row marks the whole relic. The four fields
    // after those are overwritten each time, so the last row decides them, even with a zero or
    // None.
    cost = std::max(cost, row.Cost);
    if (row.Rarity != Rarity::None) rarity = row.Rarity;
    if (row.IsSkillUpgrade) isSkillUpgrade = true;
    _unlockLevel = row.UnlockLevel;
    _requirement = row.Requirement;
    _requirementStat = row.RequirementStat;
    _requirementValue = row.RequirementValue;
  }

  // The first row lists the relics that this one shuts out, each once; ids are not trimmed.
  _excludesRelics.clear();
  if (!relicDB.empty() && !relicDB.front()->ExcludesRelicIds.empty()) {
    const auto catalogue = Content().Catalogue<RelicsListSO>();
    std::vector<std::string> seen;
    const std::string_view ids = relicDB.front()->ExcludesRelicIds;
    // After the last comma `find` gives npos, which `min` turns into the end of the text. "a,,b"
    // is cut into "a", an empty piece and "b"; the empty one is skipped, and `start` then lies
    // past the end, which stops the loop.
    for (size_t start = 0, end = 0; start <= ids.size(); start = end + 1) {
      end = std::min(ids.find(',', start), ids.size());
      std::string id(ids.substr(start, end - start));
      if (id.empty() || std::ranges::count(seen, id)) continue;
      seen.push_back(id);
      // The lookup compares ids and reads no rows, so two relics that exclude each other do not
      // set off each other's read. An id that the catalogue lacks is left out.
      const Ref<RelicSO> excluded = catalogue ? catalogue->GetRelicSOById(id) : nullptr;
      if (excluded) _excludesRelics.push_back(excluded);
    }
  }

  texts.Follow(this, {"Descriptions", "RelicId." + relicId + ".DisplayName"},
               {"Descriptions", "RelicId." + relicId + ".Description"}, [this] {
                 CustomDebug::Log("The texts of relic {} have arrived", relicId);
                 OnLocalizationUpdated.Raise();
               });
}

const std::vector<const RelicsDB*>& RelicSO::GetRows() const {
  RetrieveDBData();
  return relicDB;
}

Rarity RelicSO::GetRarity() const {
  RetrieveDBData();
  return rarity;
}

int RelicSO::GetCost() const {
  RetrieveDBData();
  return cost;
}

int RelicSO::UnlockLevel() const {
  RetrieveDBData();
  return _unlockLevel;
}

bool RelicSO::IsSkillUpgrade() const {
  RetrieveDBData();
  return isSkillUpgrade;
}

const std::vector<Ref<RelicSO>>& RelicSO::GetExcludedRelics() const {
  RetrieveDBData();
  return _excludesRelics;
}

const std::string& RelicSO::GetRequiredSkill() const {
  for (const RelicsDB* row : GetRows()) {
    if (!row->RequiredSkill.empty()) return row->RequiredSkill;
  }
  return kNoSkill;
}

float RelicSO::GetRequirementValue(const std::vector<RelicRequirement>& metRequirements,
                                   const StatsSystem& heroStats) const {
  RetrieveDBData();
  // A play style that the build lacks rules the relic out before its stat is looked at.
  if (_requirement != RelicRequirement::None &&
      !std::ranges::count(metRequirements, _requirement)) {
    return 0;
  }
  // A value of 0 asks for no stat, so the relic gets full weight. Returning here also keeps 0 from
  // being the divisor below.
  if (_requirementValue == 0) return 1;
  const float have = heroStats.GetStat(_requirementStat);
  // With a requirement of 200, a hero who has 50 gets 0.25 and one who has 300 gets 1.
  return have >= _requirementValue ? 1 : have / _requirementValue;
}

bool RelicSO::DoesRelicTarget(Target target) const {
  // Only the four single towers also match a row for all towers. Asking for `AllTowers` itself
  // finds just the rows that say so.
  const bool isTower = target == Target::ArcherTower || target == Target::Mortar ||
                       target == Target::MageTower || target == Target::BarbarianHut;
  return std::ranges::any_of(GetRows(), [&](const RelicsDB* row) {
    return row->Target == target || (isTower && row->Target == Target::AllTowers);
  });
}

bool RelicSO::DoesRelicTargetSkill() const {
  return std::ranges::any_of(kSkillTargets, [&](Target target) { return DoesRelicTarget(target); });
}

void RelicSO::ActivateRelicEffect(Ref<SceneObject> unit) {
  for (const RelicsDB* row : GetRows()) ActivateRelicModEffect(unit, *row);
}

// Subclasses override this to give a row its meaning; the base leaves the unit as it is.
void RelicSO::ActivateRelicModEffect(const Ref<SceneObject>& /*unit*/,
                                     const RelicsDB& /*row*/) const {}

void RelicSO::ActivateVisualEffectUpgrade() const {
  if (_visualEffectUpgrade) _visualEffectUpgrade->ActivateEffect();
}

UtilsClass::Replacements RelicSO::GetValueReplacements() const {
  UtilsClass::Replacements pairs;
  const auto& rows = GetRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const float additive = rows[i]->AdditiveModifier;
    const float percentage = rows[i]->PercentageModifier;
    std::string value;
    std::string valuePct;
    if (additive == 0 || percentage == 0) {
      // With one number at most, both texts come from it: no additive and a percentage of 0.15
      // give "0.15" and "15%". When both are 0 they read "0" and "0%".
      const float v = additive != 0 ? additive : percentage;
      value = NumberText(v);
      valuePct = NumberText(v * 100) + "%";
    } else {
      // With both set, each text has its own source: an additive of 20 and a percentage of 0.1
      // give "20" and "10%".
      value = NumberText(additive);
      valuePct = NumberText(percentage * 100) + "%";
    }
    // The first row has no number in its keys and the second has 2, so there is no `{value1}`.
    const std::string number = i == 0 ? "" : std::to_string(i + 1);
    pairs.emplace_back("{value" + number + "}", std::move(value));
    pairs.emplace_back("{valuePct" + number + "}", std::move(valuePct));
  }
  return pairs;
}

UtilsClass::Replacements& RelicSO::AddSkillNameReplacements(
    UtilsClass::Replacements& replacements) const {
  const auto skills = Content().Catalogue<SkillsListSO>();
  if (!skills) return replacements;
  for (const RelicsDB* row : GetRows()) {
    if (row->RequiredSkill.empty()) continue;
    const Ref<SkillSO> skill = skills->GetSkillSOFromId(row->RequiredSkill);
    // A skill that the catalogue lacks adds no pair, so its key gets no name from here.
    if (!skill) continue;
    replacements.emplace_back(
        "{Skill." + row->RequiredSkill + "}",
        fmt::format("<b><color={}>{}</color></b>", UtilsClass::ColorSkills, skill->GetTitle()));
  }
  return replacements;
}

std::string RelicSO::GetTitle() const {
  RetrieveDBData();
  // Empty until the text has arrived; `OnLocalizationUpdated` tells a screen when to ask again.
  return texts.isDisplayNameLocalized ? texts.displayNameLocalized : std::string();
}

std::string RelicSO::GetDescription() const { return GetDescriptionLevel(0); }

std::string RelicSO::GetTitleLevel(int /*level*/) const { return GetTitle(); }

std::string RelicSO::GetDescriptionLevel(int /*level*/) const {
  RetrieveDBData();
  if (!texts.isDescriptionLocalized) return {};
  // This must be a named variable: `AddSkillNameReplacements` takes a non-const reference, appends
  // to it and returns the same list.
  UtilsClass::Replacements replacements = GetValueReplacements();
  return UtilsClass::GetLocalizedSentenceKeywords(texts.descriptionLocalized,
                                                  AddSkillNameReplacements(replacements));
}

std::vector<std::string> RelicSO::GetExtraTooltipKeywords() const {
  return UtilsClass::FindBracedKeys(texts.descriptionLocalized);
}

bool RelicSO::IsLocalized() const {
  RetrieveDBData();
  return texts.IsLocalized();
}

bool RelicSO::IsLockedContent() const {
  const auto mastery = MasteryManager::Instance;
  // Without a mastery manager nothing counts as locked.
  if (!mastery || mastery->IsAllUnlockedActivated()) return false;
  // The unlock level itself is enough: a relic of level 5 is locked at mastery 4 and open at 5.
  return mastery->GetMasteryLevel() < UnlockLevel();
}

bool RelicSO::HasBeenEncountered() const {
  const auto tracker = TrackCollectionables::Instance;
  return tracker && tracker->HasSeen(CollectionablesType::Relics, relicId);
}

void RelicSO::Obtain() {
  RetrieveDBData();
  const Ref<SceneObject> hero = FindWithTag("Player");
  const auto collection = hero ? hero->GetComponent<RelicsCollection>() : nullptr;
  // With no collection to take it, the relic is not marked as seen either.
  if (!collection) {
    Log::Warning("No hero's relics collection to obtain {}", relicId);
    return;
  }
  collection->AddToCollection(this);
  if (TrackCollectionables::Instance) {
    TrackCollectionables::Instance->MarkAsSeen(CollectionablesType::Relics, relicId);
  }
}

}  // namespace keepward
