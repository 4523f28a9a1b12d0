/*
 * Fills the tables of the master data and rejects numbers that the game could not run on. OnLoaded
 * reads one table per vector, and CheckContent needs those vectors filled before it looks at costs
 * and curses. A broken rule throws a ContentError that carries a place in the content, so the
 * first fault found ends the check. Get gives everyone the same definition.
 */
#include "core/master_data/DataContainer.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Table.h"
#include "engine/platform/Failure.h"

namespace keepward {
namespace {

// The row type picks the table: a vector of DifficultyItemsDB reads the table "DifficultyItemsDB".
// Renaming a row struct therefore means renaming its table too.
template <class... Row>
void ReadTables(std::vector<Row>&... tables) {
  ((tables = ReadTable<Row>(ShortTypeName(typeid(Row)))), ...);
}

/// Offers are weighed by the inverse of their cost.
template <class Row>
void CheckCosts(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    // A cost of 0 has no inverse, and a negative one would give a negative weight.
    if (row.Cost <= 0) throw ContentError(row.definedAt, "Cost must be above 0");
  }
}

/// Every map draws up to four curses, real and locked together, and the draw goes on until it
/// has them all.
constexpr int kMostCursesPerMap = 4;

/// The rules without which a curse draw would not end, or a curse would not do what it says.
void CheckCurses(const std::vector<DifficultyItemsDB>& rows) {
  int room = 0;
  for (const DifficultyItem kind : EnumValues<DifficultyItem>()) {
    // If a kind has several rows, only the last is checked and counted, the same one that a
    // LastRow lookup finds.
    const DifficultyItemsDB* row = LastRow(rows, &DifficultyItemsDB::ItemId, kind);
    if (!row) {
      throw ContentError(ContentLocation::StartOf("tables/DifficultyItemsDB.csv"),
                         fmt::format("DifficultyItemsDB has no row for {}", kind));
    }
    const auto fail = [row](std::string_view message) {
      throw ContentError(row->definedAt, fmt::format("{}: {}", row->ItemId, message));
    };
    if (row->MaxNUnits < 0) fail("MaxNUnits must not be negative");
    room += row->MaxNUnits;
    // The effect with every unit drawn. At 0.25 per unit, 3 units take 0.75 and pass the check
    // below, while 4 take 1 and fail it.
    const float most = static_cast<float>(row->MaxNUnits) * row->ValuePerUnit;
    switch (kind) {
      case DifficultyItem::ResourcesCollected:
      case DifficultyItem::DrawingAid:
        if (row->ValuePerUnit >= 0) fail("the curse takes away, so ValuePerUnit must be negative");
        break;
      case DifficultyItem::BuildingNode:
      case DifficultyItem::EnemiesSpawnSpeed:
        if (most >= 1) fail("MaxNUnits x ValuePerUnit must stay below 1, or nothing is left");
        break;
      case DifficultyItem::MapExtraPaths:
        if (row->ValuePerUnit != 1) fail("each unit adds one path, so ValuePerUnit must be 1");
        break;
      default:
        break;
    }
  }
  // Maxima of 2, 1 and 1 make just enough room. An empty table has already thrown in the loop, so
  // `rows.back()` has a row to name.
  if (room < kMostCursesPerMap) {
    throw ContentError(rows.back().definedAt,
                       fmt::format("the MaxNUnits add up to {}, but a map draws {} curses", room,
                                   kMostCursesPerMap));
  }
}

}  // namespace

const DataContainer& DataContainer::Get() {
  static Ref<DataContainer> shared;
  // The search by name runs on the first call; later calls reuse what it found.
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
  CheckCurses(difficultyItemsData);
}

}  // namespace keepward
