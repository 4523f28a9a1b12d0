/*
 * Answers a weapon's stats and texts from its master-data row, which the first read looks up and
 * caches until the definition is loaded again. The same step follows the localized texts, so the
 * text getters call it before they look at them. Obtaining the weapon passes it to the player's
 * weapon manager and records it as seen.
 */
#include "defenders/data/WeaponSO.h"

#include "core/data/ProjectileSO.h"
#include "core/master_data/DataContainer.h"
#include "core/stats/UtilsStats.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/WeaponManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LocalizationTables.h"
#include "engine/scene/Find.h"
#include "run/TrackCollectionables.h"

namespace keepward {
namespace {

/// What a weapon without a row reads: nothing added, and free.
const WeaponsDB kNoRow{};

}  // namespace

void WeaponSO::OnLoaded() {
  isDataRetrieved = false;
  texts.Reset();
}

void WeaponSO::RetrieveDBData() const {
  if (isDataRetrieved) return;
  weaponDB = LastRow(DataContainer::Get().weaponsData, &WeaponsDB::WeaponId, weaponId);
  if (!weaponDB) {
    CustomDebug::LogBug("WeaponsDB has no row '{}'", weaponId);
    // The shared empty row keeps the pointer non-null, so the code after it needs no check. The
    // flag below is set in this case too, which limits the log line to one per load.
    weaponDB = &kNoRow;
  }
  isDataRetrieved = true;

  // All weapons of a kind share their texts.
  const std::string prefix = fmt::format("WeaponId.{}", EnumName(weaponDB->WeaponType));
  texts.Follow(this, {"Descriptions", prefix + ".DisplayName"},
               {"Descriptions", prefix + ".Description"},
               [this] { OnLocalizationUpdated.Raise(); });
}

float WeaponSO::GetAdditiveModifiers(Stat stat) const {
  const float value = RowIncrement(stat);
  CustomDebug::Log("{} adds {} to {}", weaponId, value, EnumName(stat));
  return value;
}

float WeaponSO::RowIncrement(Stat stat) const {
  const WeaponsDB& row = Row();
  switch (stat) {
    case Stat::AttackPower:
      return row.Incr_AttackPower;
    case Stat::AttackSpeed:
      return row.Incr_AttackSpeed;
    case Stat::MovementSpeed:
      return row.Incr_MovementSpeed;
    case Stat::Armor:
      return row.Incr_Armor;
    // Both radii take the same increment: a value of 2 adds 2 to the targeting radius and to the
    // attack range alike.
    case Stat::SetTargetRadius:
    case Stat::AttackRangeRadius:
      return row.Incr_AttackRangeRadius;
    case Stat::CriticalChance:
      return row.Incr_CriticalChance;
    default:
      return 0;
  }
}

float WeaponSO::GetPercentageModifiers(Stat) const {
  // The answer is 0 whatever the row holds; the call only makes sure that the row is loaded and
  // the texts are followed.
  RetrieveDBData();
  return 0;
}

std::string WeaponSO::GetDescription() const {
  RetrieveDBData();
  // The stats that it names are keywords, in their colour, explained beside a tooltip.
  return texts.isDescriptionLocalized
             ? UtilsClass::GetLocalizedSentenceKeywords(texts.descriptionLocalized) + " \n"
             : std::string();
}

std::string WeaponSO::GetLevelText() const {
  return level >= 1 && level <= 6 ? fmt::format("Lvl {}", level) : std::string();
}

std::string WeaponSO::GetStatValueString(Stat stat) const {
  return UtilsStats::GetStatValueUnitStringAuto(stat, GetAdditiveModifiers(stat), true);
}

void WeaponSO::Obtain() {
  CustomDebug::Log("Obtained the weapon {}", weaponId);
  if (const auto player = FindWithTag("Player")) {
    if (const auto weapons = player->GetComponent<WeaponManager>()) {
      weapons->ObtainNewWeapon(this);
    }
  }
  if (const auto tracker = TrackCollectionables::Instance) {
    tracker->MarkAsSeen(CollectionablesType::Weapons, weaponId);
  }
}

bool WeaponSO::HasBeenEncountered() const {
  const auto tracker = TrackCollectionables::Instance;
  return tracker && tracker->HasSeen(CollectionablesType::Weapons, weaponId);
}

std::string WeaponSO::GetTitleLevel(int titleLevel) const {
  RetrieveDBData();
  if (!texts.isDisplayNameLocalized) return {};
  // The numeral comes from the argument, not from the weapon's own level: 3 gives the kind's
  // shared name followed by III.
  return texts.displayNameLocalized + " " + UtilsClass::ConvertIntToRoman(titleLevel);
}

bool WeaponSO::IsLocalized() const {
  RetrieveDBData();
  return texts.IsLocalized();
}

std::string WeaponSO::GetWeaponName() const {
  RetrieveDBData();
  // Returned as it stands, without a numeral and without testing whether it has arrived.
  return texts.displayNameLocalized;
}

Rarity WeaponSO::GetRarity() const { return UtilsClass::GetRarityFromLevel(level); }

bool WeaponSO::IsMaxLevel() const {
  // The kind's highest level includes this weapon's own, so the comparison holds only at equality:
  // level 3 of a kind that reaches 4 is not at its maximum.
  return level >= Content().Catalogue<WeaponListSO>()->GetWeaponTypeMaxLevel(this);
}

}  // namespace keepward
