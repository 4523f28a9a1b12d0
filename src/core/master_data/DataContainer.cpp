#include "core/master_data/DataContainer.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Table.h"
#include "engine/platform/Failure.h"

namespace keepward {
namespace {

template <class... Row>
void ReadTables(std::vector<Row>&... tables) {
  ((tables = ReadTable<Row>(ShortTypeName(typeid(Row)))), ...);
}

/// Offers are weighed by the inverse of their cost.
template <class Row>
void CheckCosts(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    if (row.Cost <= 0) throw ContentError(row.definedAt, "Cost must be above 0");
  }
}

}  // namespace

const DataContainer& DataContainer::Get() {
  static Ref<DataContainer> shared;
  if (!shared) shared = Content().Find<DataContainer>("MasterDB");
  return *shared;
}

void DataContainer::OnLoaded() {
  ReadTables(enemiesData, weaponsData, heroesData, traitsData, towersData, upgradesTowersData,
             squadData, mapsData, skillsData, skillsUpgradesData, relicsData, waveRewardsData,
             archetypesChoicesData, difficultyItemsData, raritiesData, statusEffectsData,
             summonsData);
}

void DataContainer::CheckContent() const {
  CheckCosts(weaponsData);
  CheckCosts(traitsData);
  CheckCosts(relicsData);
}

}  // namespace keepward
