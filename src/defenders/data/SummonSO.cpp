/*
 * Reads a summon kind's base numbers and its growth per hero level from one master-data row. Both
 * stat getters go through `Row()`, which searches once and keeps the result until the definition
 * is loaded again.
 */
#include "defenders/data/SummonSO.h"

#include "core/master_data/DataContainer.h"
#include "engine/platform/Failure.h"

namespace keepward {
namespace {

/// What a kind without a row answers: nothing at all.
const SummonsDB kNoRow;

}  // namespace

const SummonsDB& SummonSO::Row() const {
  if (!_isDataRetrieved) {
    _summonsDB = FirstRow(DataContainer::Get().summonsData, &SummonsDB::SummonId, summonId);
    // Set whether or not a row was found, so a failed search is not repeated; the null pointer it
    // leaves is replaced by `kNoRow` on return.
    _isDataRetrieved = true;
  }
  return _summonsDB ? *_summonsDB : kNoRow;
}

float SummonSO::GetBaseStat(Stat stat) const {
  const SummonsDB& row = Row();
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
    case Stat::AttackRangeRadius:
      return row.AttackRangeRadius;
    default:
      return 0;
  }
}

float SummonSO::GetPerLevelStat(Stat stat) const {
  const SummonsDB& row = Row();
  switch (stat) {
    case Stat::HP:
      return row.HPPerLevel;
    case Stat::AttackPower:
      return row.AttackPowerPerLevel;
    case Stat::Armor:
      return row.ArmorPerLevel;
    default:
      return 0;
  }
}

void SummonSO::CheckContent() const {
  // Searches the table directly because `Row()` would hide a missing row behind `kNoRow`.
  if (!FirstRow(DataContainer::Get().summonsData, &SummonsDB::SummonId, summonId)) {
    throw Failure("SummonsDB has no row '" + summonId + "'");
  }
  if (!summonPrefab) throw Failure("summon '" + summonId + "' has no summonPrefab");
}

}  // namespace keepward
