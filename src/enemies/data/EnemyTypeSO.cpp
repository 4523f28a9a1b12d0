/*
 * Ties one enemy kind to its EnemyDB row and its localized texts, and answers stats, flags and
 * descriptions from them. The tie is made lazily: getters go through RetrieveDBData, directly or
 * by way of Row(), and later calls return at its flag. OnLoaded clears that flag, so the next
 * getter looks the row up again.
 */
#include "enemies/data/EnemyTypeSO.h"

#include "core/master_data/DataContainer.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "engine/platform/Failure.h"
#include "run/TrackCollectionables.h"

namespace keepward {
namespace {

/// What a kind without a row answers; the content check reports such a kind.
const EnemyDB kNoRow;

}  // namespace

void EnemyTypeSO::OnLoaded() {
  // enemyDB keeps its old pointer until the next RetrieveDBData, so it must be read through Row()
  // and not directly.
  isDataRetrieved = false;
  texts.Reset();
}

void EnemyTypeSO::CheckContent() const {
  if (!FirstRow(DataContainer::Get().enemiesData, &EnemyDB::EnemyId, enemyId)) {
    throw Failure("EnemyDB has no row '" + enemyId + "'");
  }
  if (!enemyTemplate) throw Failure("enemy '" + enemyId + "' has no enemyTemplate");
}

void EnemyTypeSO::RetrieveDBData() const {
  if (isDataRetrieved) return;
  enemyDB = FirstRow(DataContainer::Get().enemiesData, &EnemyDB::EnemyId, enemyId);
  if (!enemyDB) enemyDB = &kNoRow;
  // Set before the texts are followed: a listener of OnLocalizationUpdated that calls a getter
  // during Follow then returns at the flag instead of entering this set-up a second time.
  isDataRetrieved = true;

  const std::string prefix = "EnemyId." + enemyId;
  texts.Follow(this, {"Descriptions", prefix + ".DisplayName"},
               {"Descriptions", prefix + ".Description"},
               [this] { OnLocalizationUpdated.Raise(); });
  // Bosses share these two keys; their own id plays no part in them.
  if (enemyDB->IsBoss) {
    BossDescription = {"Descriptions", "M3Boss.Description"};
    BossDescription2 = {"Descriptions", "M3Boss.Description2"};
  }
}

float EnemyTypeSO::GetBaseStat(Stat stat, int /*level*/) const { return GetBaseStat(stat); }

float EnemyTypeSO::GetBaseStat(Stat stat) const {
  const EnemyDB& row = Row();
  // The order of these checks matters. The critical multiplier is 2 even if the row names it as
  // its special stat. Next, a non-zero special value replaces the column: with AttackPower 5 and a
  // special AttackPower of 12, this returns 12, while GetBaseStatSwitch returns 5. A special value
  // of 0 counts as not set.
  if (stat == Stat::CriticalMultiplier) return 2;
  if (stat == row.SpecialStat && row.SpecialStatValue != 0) return row.SpecialStatValue;
  if (stat == Stat::SkillsCooldown) return row.SkillsCooldown;
  return GetBaseStatSwitch(stat);
}

float EnemyTypeSO::GetBaseStatSwitch(Stat stat) const {
  const EnemyDB& row = Row();
  switch (stat) {
    case Stat::HP:
      return row.HP;
    case Stat::AttackPower:
      return row.AttackPower;
    case Stat::AttackSpeed:
      return row.AttackSpeed;
    case Stat::MovementSpeed:
      return row.MovementSpeed;
    case Stat::Armor:
      return row.Armor;
    case Stat::SetTargetRadius:
      return row.SetTargetRadius;
    case Stat::AttackRangeRadius:
      return row.AttackRangeRadius;
    case Stat::DamageToCastle:
      return row.DamageToCastle;
    case Stat::ExpProvided:
      return row.ExpProvided;
    // SkillsCooldown ends up here too, as GetBaseStat handles it before calling this method.
    default:
      return 0;
  }
}

std::string EnemyTypeSO::GetTitle() const {
  RetrieveDBData();
  return texts.displayNameLocalized;
}

std::string EnemyTypeSO::GetDescription() const {
  RetrieveDBData();
  return UtilsClass::GetLocalizedSentenceKeywords(texts.descriptionLocalized);
}

void EnemyTypeSO::Obtain() { throw Failure("An enemy cannot be obtained"); }

bool EnemyTypeSO::HasBeenEncountered() const {
  // Without a tracker the kind counts as not encountered.
  const auto tracker = TrackCollectionables::Instance;
  return tracker && tracker->HasSeen(CollectionablesType::Enemies, enemyId);
}

std::vector<std::string> EnemyTypeSO::GetExtraTooltipKeywords() const {
  RetrieveDBData();
  // Searches the unprocessed description, not the result of GetDescription, whose keywords have
  // already been handled.
  return UtilsClass::FindBracedKeys(texts.descriptionLocalized);
}

bool EnemyTypeSO::IsLocalized() const {
  RetrieveDBData();
  return texts.IsLocalized();
}

std::string EnemyTypeSO::GetBossDescription() const {
  // IsBoss() goes through Row(), which also sets up the texts read below, so no separate
  // RetrieveDBData call is needed.
  if (!IsBoss()) return {};
  return texts.descriptionLocalized + " " + BossDescription.Get();
}

std::string EnemyTypeSO::GetBossDescription2() const {
  return IsBoss() ? BossDescription2.Get() : std::string();
}

void EnemyTypeSO::GetEnemySummary() const {
  const EnemyDB& row = Row();
  CustomDebug::Log("{}: power {}, speed {}, HP {}, movement {}, experience {}", enemyId,
                   row.AttackPower, row.AttackSpeed, row.HP, row.MovementSpeed, row.ExpProvided);
}

}  // namespace keepward
