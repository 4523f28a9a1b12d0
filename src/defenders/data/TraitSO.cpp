/*
 * Answers a trait's numbers and texts from its master-data row. The first read that needs the row
 * looks it up, follows the localized name and fetches the offer catalogue; later reads use the
 * cached result until the definition is loaded again. The gains per rarity feed the levels, the
 * generated description lines and the choice of the weakest offer, which is what obtaining the
 * trait grants.
 */
#include "defenders/data/TraitSO.h"

#include "core/master_data/DataContainer.h"
#include "core/stats/UtilsStats.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/TraitsListSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Failure.h"
#include "engine/scene/Find.h"
#include "run/TrackCollectionables.h"

namespace keepward {
namespace {

/// What a trait without a row answers; the content check reports such a trait.
const TraitsDB kNoRow;

// Weakest first: the search for the lowest rarity stops at the first hit, and the description
// lists its lines in this order.
constexpr Rarity kRarities[] = {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary};

}  // namespace

void TraitSO::OnLoaded() {
  isDataRetrieved = false;
  texts.Reset();
}

void TraitSO::CheckContent() const {
  // Looked up directly because Row() hides a missing row behind the empty one.
  const TraitsDB* row = LastRow(DataContainer::Get().traitsData, &TraitsDB::TraitId, traitId);
  if (!row) throw Failure("TraitsDB has no row '" + traitId + "'");
  // Traits serve the hero, the castle and the towers; skills and summons are the relics' to change.
  if (static_cast<int>(row->TraitTarget) > static_cast<int>(Target::AllTowers)) {
    // The test relies on the order of Target: a value that comes after AllTowers is refused.
    throw Failure(
        fmt::format("trait '{}' is for {}, which no trait serves", traitId, row->TraitTarget));
  }
  if (GetMinRarity() == Rarity::None) throw Failure("trait '" + traitId + "' has no gain");
  if (!sprite) throw Failure("trait '" + traitId + "' has no sprite");
}

const TraitsDB& TraitSO::Row() const {
  RetrieveDBData();
  return traitsDB ? *traitsDB : kNoRow;
}

void TraitSO::RetrieveDBData() const {
  if (isDataRetrieved) return;
  traitsDB = LastRow(DataContainer::Get().traitsData, &TraitsDB::TraitId, traitId);
  // Set before the texts are followed, so a read made from their callback returns at the top and
  // does not follow them again.
  isDataRetrieved = true;

  // Both strings are the name: only the name is authored, and the description is generated.
  const std::string key = "TraitId." + traitId + ".DisplayName";
  texts.Follow(this, {"Descriptions", key}, {"Descriptions", key}, [this] {
    CustomDebug::Log("The texts of trait {} have arrived", traitId);
    OnLocalizationUpdated.Raise();
  });
  traitListSO = Content().Catalogue<TraitsListSO>();
}

float TraitSO::GetRarityGain(Rarity rarity) const {
  const TraitsDB& row = Row();
  switch (rarity) {
    case Rarity::Common:
      return row.GainCommon;
    case Rarity::Rare:
      return row.GainRare;
    case Rarity::Epic:
      return row.GainEpic;
    case Rarity::Legendary:
      return row.GainLegendary;
    default:
      return 0;
  }
}

float TraitSO::GetGainLevel(int level) const {
  if (level == 0) return 0;
  if (level >= 1 && level <= 4) return GetRarityGain(UtilsClass::GetRarityFromLevel(level));
  // A legendary gain of 20 gives 5 per level, so level 6 gives 30. At level 4 the formula would
  // yield the full 20, so the step from 4 to 5 is the same size as the later ones.
  return Row().GainLegendary * 0.25f * static_cast<float>(level);
}

Rarity TraitSO::GetMinRarity() const {
  for (const Rarity rarity : kRarities) {
    if (HasRarity(rarity)) return rarity;
  }
  return Rarity::None;
}

int TraitSO::GetMinLevelRarity() const {
  const Rarity rarity = GetMinRarity();
  // 999 lies above the levels 1 to 4, so a trait without gains compares as higher than a real one.
  return rarity == Rarity::None ? 999 : UtilsClass::GetLevelFromRarity(rarity);
}

std::string TraitSO::GainLine(float gain) const {
  if (gain == 0) return {};
  const TraitsDB& row = Row();
  return UtilsStats::StatModifierFormat(row.EffectStat,
                                        row.TraitModifierType == ModifierType::Percentage, gain,
                                        row.TraitTarget, false);
}

std::string TraitSO::GetTitle() const {
  RetrieveDBData();
  return texts.isDisplayNameLocalized ? texts.displayNameLocalized : std::string();
}

std::string TraitSO::GetDescription() const {
  std::string text;
  for (const Rarity rarity : kRarities) {
    const float gain = GetRarityGain(rarity);
    if (gain == 0) continue;
    text += UtilsClass::GetLocalizedRarityName(rarity) + ": " + GainLine(gain);
  }
  return text;
}

std::string TraitSO::GetTitleLevel(int /*level*/) const { return GetTitle(); }

std::string TraitSO::GetDescriptionLevel(int level) const {
  return level == 0 ? GetDescription() : GainLine(GetGainLevel(level));
}

std::string TraitSO::GetTitleLevel(Rarity rarity) const {
  return GetTitleLevel(UtilsClass::GetLevelFromRarity(rarity));
}

std::string TraitSO::GetDescriptionLevel(Rarity rarity) const {
  return GetDescriptionLevel(UtilsClass::GetLevelFromRarity(rarity));
}

std::vector<std::string> TraitSO::GetExtraTooltipKeywords() const {
  return {fmt::format("Stat.{}", GetStat())};
}

bool TraitSO::IsLocalized() const {
  RetrieveDBData();
  return texts.IsLocalized();
}

bool TraitSO::HasBeenEncountered() const {
  const auto tracker = TrackCollectionables::Instance;
  return tracker && tracker->HasSeen(CollectionablesType::Traits, traitId);
}

void TraitSO::Obtain() {
  // Must come first, since it is what fills traitListSO.
  RetrieveDBData();
  const auto offer = traitListSO ? traitListSO->GetTraitRarity(*this, GetMinRarity()) : nullptr;
  // Also the way out for a trait without gains: its minimum rarity is None, for which the
  // catalogue makes no offer.
  if (!offer) {
    CustomDebug::Log("Trait {} has no offer to obtain", traitId);
    return;
  }
  offer->Obtain();
}

}  // namespace keepward
