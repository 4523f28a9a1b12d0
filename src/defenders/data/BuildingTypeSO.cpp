/*
 * Answers a tower kind's stats, texts and cost from one master-data row, searched for on first use
 * and then kept as a pointer. The getters that need the row or the texts trigger that search
 * themselves, so they can be called in any order. Loading the definition again clears the flag and
 * the texts, and the next getter starts over.
 */
#include "defenders/data/BuildingTypeSO.h"

#include "core/master_data/DataContainer.h"
#include "core/stats/UtilsStats.h"
#include "engine/platform/Failure.h"

namespace keepward {
namespace {

/// What a type without a row answers; the content check reports such a type.
const TowersDB kNoRow;

}  // namespace

void BuildingTypeSO::OnLoaded() {
  isDataRetrieved = false;
  texts.Reset();
}

void BuildingTypeSO::CheckContent() const {
  if (!LastRow(DataContainer::Get().towersData, &TowersDB::TowerId, towerId)) {
    throw Failure("TowersDB has no row '" + towerId + "'");
  }
  if (!prefab) throw Failure("tower '" + towerId + "' has no prefab");
  if (!projectile) throw Failure("tower '" + towerId + "' has no projectile");
}

void BuildingTypeSO::RetrieveDBData() const {
  if (isDataRetrieved) return;
  towerDB = LastRow(DataContainer::Get().towersData, &TowersDB::TowerId, towerId);
  // Keeps `towerDB` non-null after a failed search, because `Row()` dereferences it without a
  // test.
  if (!towerDB) towerDB = &kNoRow;
  // Set before the texts are followed, so a getter reached from the callback returns at once
  // instead of following them a second time.
  isDataRetrieved = true;

  // For the id Mortar the title's key is "TowerId.Mortar.DisplayName".
  const std::string prefix = "TowerId." + towerId;
  texts.Follow(this, {"Descriptions", prefix + ".DisplayName"},
               {"Descriptions", prefix + ".Description"},
               [this] { OnLocalizationUpdated.Raise(); });
}

float BuildingTypeSO::GetBaseStat(Stat stat, int /*level*/) const {
  const TowersDB& row = Row();
  switch (stat) {
    case Stat::AttackPower:
      return row.AttackPower;
    case Stat::AttackSpeed:
      return row.AttackSpeed;
    case Stat::AttackRangeRadius:
    case Stat::SetTargetRadius:
      return row.AttackRangeRadius;
    case Stat::CriticalMultiplier:
      return 2;
    case Stat::NTargets:
      return static_cast<float>(row.NTargets);
    default:
      return 0;
  }
}

std::string BuildingTypeSO::GetTitle() const {
  RetrieveDBData();
  // Blank until the text has been localized.
  return texts.isDisplayNameLocalized ? texts.displayNameLocalized : std::string();
}

std::string BuildingTypeSO::GetDescriptionLevel(int /*level*/) const {
  RetrieveDBData();
  return texts.isDescriptionLocalized ? texts.descriptionLocalized : std::string();
}

bool BuildingTypeSO::IsLocalized() const {
  RetrieveDBData();
  return texts.IsLocalized();
}

std::string BuildingTypeSO::GetStatValueString(Stat stat) const {
  // Handled apart because this stat is a name, not a number: `GetBaseStat` would answer 0 for it.
  if (stat == Stat::AreaOfEffectType) {
    const std::string key = fmt::format("AoE.{}.DisplayName", EnumName(Row().AoE));
    return LocalizationTables::Find("Descriptions", key).value_or("");
  }
  return UtilsStats::GetStatValueUnitStringAuto(stat, GetBaseStat(stat, 1), true);
}

}  // namespace keepward
