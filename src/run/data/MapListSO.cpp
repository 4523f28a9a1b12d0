/*
 * Looks up maps for a run and rejects designer data that a run could not use. While content is
 * checked, the rows of MapsDB go through CheckMapRow one by one, which weighs their difficulty
 * window against the worst that MostOfCurse reports. After that, list must hold the maps that a
 * run reaches. Both the rows and the difficulty items come from DataContainer, so its tables must
 * be filled before the check runs.
 */
#include "run/data/MapListSO.h"

#include "core/master_data/DataContainer.h"
#include "core/util/CustomDebug.h"
#include "engine/platform/Failure.h"
#include "run/RunManager.h"

namespace keepward {

// The last row of that kind counts, so a later row overrides an earlier one. With MaxNUnits 3 and
// ValuePerUnit 0.05 the result is 0.15; a kind without a row adds 0.
float MapListSO::MostOfCurse(DifficultyItem kind) {
  const DifficultyItemsDB* row =
      LastRow(DataContainer::Get().difficultyItemsData, &DifficultyItemsDB::ItemId, kind);
  return row ? static_cast<float>(row->MaxNUnits) * row->ValuePerUnit : 0;
}

void MapListSO::CheckMapRow(const MapsDB& row) {
  // Throws, so the first broken rule ends the check and the later rules can rely on the earlier
  // ones.
  const auto fail = [&row](std::string_view message) {
    throw ContentError(row.definedAt,
                       fmt::format("MapsDB act {} map {}: {}", row.Act, row.MapN, message));
  };
  if (row.MapWidth < 5 || row.MapHeight < 4) fail("a map must be at least 5 wide and 4 high");
  if (row.NumStartingPoints < 1) fail("a map needs at least one path");
  if (row.MaxLineLength < 1) fail("MaxLineLength below 1 leaves a walk no way to go straight");
  if (row.SpawnLeftProbability < 0 || row.SpawnRightProbability < 0 ||
      row.SpawnLeftProbability + row.SpawnRightProbability > 1) {
    fail(
        "SpawnLeftProbability and SpawnRightProbability must be at least 0 and add up to 1 at "
        "most");
  }
  if (row.NBuildingNodes < 1) fail("a map needs at least one building node");
  // The curse and the map number raise the floor; extra paths lower the ceiling.
  const float curse = MostOfCurse(DifficultyItem::MapDifficulty) + (row.MapN >= 4 ? 0.05f : 0);
  // Whole paths count: a most of 2.5 is floored to 2 and lowers the ceiling by 0.1.
  const float extraPaths = 0.05f * std::floor(MostOfCurse(DifficultyItem::MapExtraPaths));
  // The larger of the two shifts decides, not their sum. On map 4 with a curse of 0.1, curse is
  // 0.15, so a window from 0.5 to 0.6 is refused.
  if (row.MaxDiffMetric - row.MinDiffMetric <= std::max(curse, extraPaths)) {
    fail(fmt::format(
        "the difficulty window must be wider than {:.2f}, the most that curses and the map number "
        "raise its floor, and {:.2f}, the most that extra paths lower its ceiling",
        curse, extraPaths));
  }
  // A map of a single path always measures 0.7.
  if (row.NumStartingPoints == 1 &&
      (row.MinDiffMetric + curse > 0.7f || row.MaxDiffMetric < 0.7f)) {
    fail(
        fmt::format("a map of one path measures 0.7, so its window must hold 0.7 even when "
                    "raised by {:.2f}",
                    curse));
  }
}

Ref<MapSO> MapListSO::GetMapSOForActMapN(int act, int mapN) const {
  const auto found = std::ranges::find_if(
      list, [&](const Ref<MapSO>& map) { return map->Act == act && map->MapN == mapN; });
  // With duplicates the earliest entry in list wins. Callers must be ready for the null returned
  // below.
  if (found != list.end()) return *found;
  CustomDebug::Log("No map for act {} map {}", act, mapN);
  return nullptr;
}

void MapListSO::CheckContent() const {
  for (const MapsDB& row : DataContainer::Get().mapsData) CheckMapRow(row);
  // Every map that a run can reach: the five of the first act, and the tutorial's.
  std::vector<std::pair<int, int>> reached = {{0, 1}};
  for (int mapN = 1; mapN <= RunManager::kLastMap; ++mapN) reached.emplace_back(1, mapN);
  for (const auto& [act, mapN] : reached) {
    const bool listed = std::ranges::any_of(list, [act = act, mapN = mapN](const Ref<MapSO>& map) {
      return map->Act == act && map->MapN == mapN;
    });
    if (!listed) {
      throw Failure(
          fmt::format("list has no map for act {} map {}, which a run reaches", act, mapN));
    }
  }
}

}  // namespace keepward
