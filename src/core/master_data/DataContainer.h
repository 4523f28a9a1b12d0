#pragma once

#include <algorithm>

#include "core/master_data/AbilityRows.h"
#include "core/master_data/ItemRows.h"
#include "core/master_data/RunRows.h"
#include "core/master_data/UnitRows.h"
#include "engine/content/Definition.h"

namespace keepward {

/// "MasterDB": all the numbers that tune the game, read from `content/tables`. Definitions look
/// their rows up here once and keep the pointer, which lasts as long as they do.
class DataContainer final : public Definition {
 public:
  static const DataContainer& Get();

  std::vector<EnemyDB> enemiesData;
  std::vector<WeaponsDB> weaponsData;
  std::vector<HeroLevels> heroesData;
  std::vector<TraitsDB> traitsData;
  std::vector<TowersDB> towersData;
  std::vector<UpgradesTowersDB> upgradesTowersData;
  std::vector<SquadDB> squadData;
  std::vector<MapsDB> mapsData;
  std::vector<SkillsDB> skillsData;
  std::vector<SkillUpgradesDB> skillsUpgradesData;
  std::vector<RelicsDB> relicsData;
  std::vector<WaveRewardsDB> waveRewardsData;
  std::vector<ArchetypesChoicesDB> archetypesChoicesData;
  std::vector<DifficultyItemsDB> difficultyItemsData;
  std::vector<RaritiesDB> raritiesData;
  std::vector<StatusEffectsDB> statusEffectsData;
  std::vector<SummonsDB> summonsData;

 private:
  void OnLoaded() override;
  void CheckContent() const override;
};

/// The first row with that key, or null: the rule for enemies, summons and status effects.
template <class Row, class Column, class Key>
const Row* FirstRow(const std::vector<Row>& rows, Column column, const Key& key) {
  const auto found = std::ranges::find(rows, key, column);
  return found == rows.end() ? nullptr : &*found;
}

/// The last row with that key, or null: the rule for the other tables.
template <class Row, class Column, class Key>
const Row* LastRow(const std::vector<Row>& rows, Column column, const Key& key) {
  const auto found = std::ranges::find(rows.rbegin(), rows.rend(), key, column);
  return found == rows.rend() ? nullptr : &*found;
}

}  // namespace keepward
