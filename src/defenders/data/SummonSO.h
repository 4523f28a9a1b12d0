#pragma once

#include <string>

#include "core/master_data/UnitRows.h"
#include "core/stats/IBaseStatsHolder.h"
#include "engine/content/Definition.h"
#include "engine/content/Template.h"

namespace keepward {

/// One kind of unit that the hero summons: its template and, through the FIRST `SummonsDB` row with
/// its id, its numbers. The summon skills give a summon these numbers scaled by the hero, so the
/// units themselves start from nothing.
class SummonSO final : public Definition, public IBaseStatsHolder {
 public:
  const std::string& GetId() const { return summonId; }
  const Template& GetSummonPrefab() const { return summonPrefab; }

  /// HP, AttackPower, AttackSpeed, MovementSpeed, Armor and AttackRangeRadius of the row; 0 for
  /// any other stat, and for a kind without a row. The same at every level.
  float GetBaseStat(Stat stat) const;
  float GetBaseStat(Stat stat, int /*level*/) const override { return GetBaseStat(stat); }
  int GetBaseStatNLevels(Stat) const override { return 1; }
  /// What a level of the hero adds to HP, AttackPower and Armor; 0 otherwise.
  float GetPerLevelStat(Stat stat) const;

  /// "Barbarian" or "Valkyrie".
  std::string summonId;
  /// The unit: it carries a `SummonHolder` naming this kind.
  Template summonPrefab;

 private:
  void OnLoaded() override { _isDataRetrieved = false; }
  void CheckContent() const override;
  const SummonsDB& Row() const;

  mutable bool _isDataRetrieved = false;
  mutable const SummonsDB* _summonsDB = nullptr;

  DESIGNER_FIELDS(SummonSO, summonId, summonPrefab)
};

}  // namespace keepward
