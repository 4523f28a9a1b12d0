/*
 * Turns the SquadDB rows into lookups by squad and by wave, and expands a squad into a timed spawn
 * queue. RetrieveDBData builds the dictionaries on first use and again after OnLoaded, and the
 * lookups call it before they read. Enemy ids are resolved through the enemy catalogue, whose
 * fallback replaces unknown ids with Goblin. The enemy-count multiplier is shared state that
 * depends on the current run, so it is refreshed separately, whenever a queue is built.
 * CheckContent verifies the assumptions the other methods make about the rows.
 */
#include "enemies/data/SquadListSO.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/master_data/DataContainer.h"
#include "core/util/CustomDebug.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Failure.h"
#include "engine/scene/Find.h"
#include "run/DifficultyManager.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"

namespace keepward {
namespace {

/// One group of a squad: some enemies of one kind.
struct Group {
  // Refers to the string inside the SquadDB row, so a Group must not outlive its row.
  const std::string& enemyId;
  int quantity;
  float spawnTime;
  float waitTime;
};

// n counts from 1, and anything other than 1 or 2 reads the third group. Callers loop up to
// PresentGroups, which keeps n within 1 to 3.
Group GroupOf(const SquadDB& squad, int n) {
  switch (n) {
    case 1:
      return {squad.Enemy1Id, squad.Enemy1Qty, squad.Enemy1SpawnTime, squad.Enemy1WaitTime};
    case 2:
      return {squad.Enemy2Id, squad.Enemy2Qty, squad.Enemy2SpawnTime, squad.Enemy2WaitTime};
    default:
      return {squad.Enemy3Id, squad.Enemy3Qty, squad.Enemy3SpawnTime, squad.Enemy3WaitTime};
  }
}

const std::vector<std::string> kNoSquads;

}  // namespace

// Must match the column names of SquadDB exactly, since RetrieveDBData uses those names as keys:
// map 2, wave 5 gives "Map2_5". The act is not part of the key, so maps with the same number in
// different acts share their wave lists.
std::string SquadListSO::WaveKey(int mapN, int waveN) {
  return fmt::format("Map{}_{}", mapN, waveN);
}

const EnemyTypeListSO& SquadListSO::Enemies() const {
  return *Content().Catalogue<EnemyTypeListSO>();
}

void SquadListSO::RetrieveDBData() const {
  if (isDataRetrieved) return;
  squadIdDBDict.clear();
  squadDifficultyDict.clear();
  squadMapDict.clear();
  waveMapMaxDiffSDict.clear();

  const std::vector<SquadDB>& rows = DataContainer::Get().squadData;
  for (const SquadDB& row : rows) {
    squadDifficultyDict[row.SquadId] = row.Difficulty;
    // Points into the vector held by DataContainer. Replacing or resizing that vector leaves these
    // pointers dangling until the dictionaries are rebuilt.
    squadIdDBDict[row.SquadId] = &row;
  }
  ForEachField<SquadDB>([&](std::string_view column, auto member) {
    // The lambda is instantiated for each column type, and the flag test below is meant for bool
    // columns alone. With if constexpr, the body is discarded for the others, such as strings,
    // which could not be tested that way.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(SquadDB{}.*member)>, bool>) {
      if (!column.starts_with("Map")) return;
      // The entry is created before any row is examined, so a wave column that no squad has ticked
      // still gets an empty list and a maximum of 0. A missing entry therefore means that the
      // column itself does not exist.
      auto& squads = squadMapDict[std::string(column)];
      float hardest = 0;
      for (const SquadDB& row : rows) {
        if (!(row.*member)) continue;
        squads.push_back(row.SquadId);
        hardest = std::max(hardest, row.Difficulty);
      }
      waveMapMaxDiffSDict[std::string(column)] = hardest;
    }
  });
  // This method reads none of the dictionaries and does not call RetrieveDBData, so it can run
  // before the flag is set without recursing.
  GetMapNEnemiesMultiplier();
  isDataRetrieved = true;
}

void SquadListSO::GetMapNEnemiesMultiplier() const {
  const auto run = FindOfType<RunManager>();
  // With no run, or no map for its act and number, the multiplier keeps its last value, which is 1
  // at the start.
  if (!run) return;
  const auto map = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(run->Act, run->MapN);
  if (!map) return;
  const float extra =
      DifficultyManager::Instance ? DifficultyManager::Instance->GetExtraEnemiesPerc() : 0;
  // The extra share is added on top of the map's own factor: a map value of 1.5 with an extra of
  // 0.2 gives 1.5 * 1.2 = 1.8. It is computed afresh from the map's row, so repeated calls do not
  // accumulate.
  nEnemiesMultiplier = map->GetMapsDB().NEnemiesMultiplier * (1 + extra);
}

const SquadDB* SquadListSO::FindSquad(const std::string& squadId) const {
  RetrieveDBData();
  const auto found = squadIdDBDict.find(squadId);
  return found == squadIdDBDict.end() ? nullptr : found->second;
}

// The returned reference points into squadMapDict, which is cleared when the data is retrieved
// again after a reload. Callers that keep or alter the list need a copy.
const std::vector<std::string>& SquadListSO::GetSquadListMapWave(int mapN, int waveN) const {
  RetrieveDBData();
  const auto found = squadMapDict.find(WaveKey(mapN, waveN));
  if (found != squadMapDict.end()) return found->second;
  CustomDebug::Log("No squads are listed for map {} wave {}", mapN, waveN);
  return kNoSquads;
}

std::vector<std::string> SquadListSO::GetSquadListMapWaveEnemyPool(
    int mapN, int waveN, const std::vector<Ref<EnemyTypeSO>>& enemyPool) const {
  // A copy, because the filter below erases from it and the catalogue's list must stay whole.
  std::vector<std::string> squads = GetSquadListMapWave(mapN, waveN);
  const auto inPool = [&](const std::string& enemyId) {
    // The comparison is made on the resolved kind, so an unknown id counts as Goblin and passes if
    // Goblin is in the pool.
    return std::ranges::count(enemyPool, Enemies().GetEnemyTypeSOById(enemyId)) > 0;
  };
  std::erase_if(squads, [&](const std::string& squadId) {
    const SquadDB* squad = FindSquad(squadId);
    if (!squad) return true;
    if (!inPool(squad->Enemy1Id)) return true;
    // An empty id means the group is absent. Without this test it would be resolved like an
    // unknown id and judged as Goblin.
    if (!squad->Enemy2Id.empty() && !inPool(squad->Enemy2Id)) return true;
    return !squad->Enemy3Id.empty() && !inPool(squad->Enemy3Id);
  });
  return squads;
}

float SquadListSO::GetMapWaveMaxDifficulty(int mapN, int waveN) const {
  RetrieveDBData();
  return waveMapMaxDiffSDict.contains(WaveKey(mapN, waveN))
             ? waveMapMaxDiffSDict.at(WaveKey(mapN, waveN))
             : 0;
}

float SquadListSO::GetSquadDifficulty(const std::string& squadId) const {
  RetrieveDBData();
  const auto found = squadDifficultyDict.find(squadId);
  return found == squadDifficultyDict.end() ? 0 : found->second;
}

const std::unordered_map<std::string, float>& SquadListSO::GetSquadDifficultyDictionary() const {
  RetrieveDBData();
  return squadDifficultyDict;
}

int SquadListSO::PresentGroups(const SquadDB& squad) {
  // The groups must be filled in order: a third enemy after an empty second one is ignored, and
  // the squad counts as having one group. The first group is assumed present, as CheckContent
  // demands.
  if (squad.Enemy2Id.empty()) return 1;
  return squad.Enemy3Id.empty() ? 2 : 3;
}

int SquadListSO::RoundedCount(int quantity) const {
  // Halves go to the even neighbour: at a multiplier of 1.5, a quantity of 3 gives 4.5 and so 4,
  // while 5 gives 7.5 and so 8.
  return RoundHalfToEven(nEnemiesMultiplier * static_cast<float>(quantity));
}

SpawnQueue SquadListSO::GetPrepareTimedQueue(const std::string& squadId,
                                             float speedMultiplier) const {
  const SquadDB* squad = FindSquad(squadId);
  return squad ? GetSquadQueue(*squad, speedMultiplier) : SpawnQueue();
}

SpawnQueue SquadListSO::GetSquadQueue(const SquadDB& squad, float squadWaitTimeMultiplier) const {
  RetrieveDBData();
  // Read again for each queue, because the run's map or its curses may have changed since the
  // dictionaries were built.
  GetMapNEnemiesMultiplier();
  SpawnQueue queue;
  for (int n = 1; n <= PresentGroups(squad); ++n) {
    const Group group = GroupOf(squad, n);
    // Every group that is there brings at least its last enemy.
    for (int i = 1; i < RoundedCount(group.quantity); ++i) {
      queue.push_back(GetSpawn(group.enemyId, group.spawnTime));
    }
    // The squad's speed multiplier stretches just this pause after the group, not the spacing
    // inside it. A waitTime of 4 at 0.5 becomes 2.
    queue.push_back(GetSpawn(group.enemyId, group.waitTime * squadWaitTimeMultiplier));
  }
  return queue;
}

Spawn SquadListSO::GetSpawn(const std::string& enemyId, float timeAfterSpawn) const {
  return {Enemies().GetEnemyTypeSOById(enemyId), timeAfterSpawn};
}

std::vector<Ref<EnemyTypeSO>> SquadListSO::GetUniqueEnemiesSquadList(
    const std::vector<std::string>& squadList) const {
  std::vector<Ref<EnemyTypeSO>> kinds;
  for (const std::string& squadId : squadList) {
    const SquadDB* squad = FindSquad(squadId);
    if (!squad) continue;
    CustomDebug::Log("Enemies of squad {}", GetSquadSummary(squadId));
    for (int n = 1; n <= PresentGroups(*squad); ++n) {
      const auto kind = Enemies().GetEnemyTypeSOById(GroupOf(*squad, n).enemyId);
      // The linear search keeps the order of first appearance, which a set would lose.
      if (!std::ranges::count(kinds, kind)) kinds.push_back(kind);
    }
  }
  return kinds;
}

SquadListSO::EnemyCounts SquadListSO::GetEnemiesSquadList(
    const std::vector<std::string>& squadList) const {
  EnemyCounts counts;
  for (const std::string& squadId : squadList) {
    const SquadDB* squad = FindSquad(squadId);
    if (!squad) continue;
    for (int n = 1; n <= PresentGroups(*squad); ++n) {
      const Group group = GroupOf(*squad, n);
      // Kinds are added up across groups and squads, and a squad id listed twice counts twice.
      // operator[] starts a new kind at 0.
      counts[Enemies().GetEnemyTypeSOById(group.enemyId)] += RoundedCount(group.quantity);
    }
  }
  return counts;
}

std::string SquadListSO::GetSquadSummary(const std::string& squadId) const {
  const SquadDB* squad = FindSquad(squadId);
  if (!squad) return fmt::format("Squad {} is not in the catalogue", squadId);
  std::string summary = squad->SquadId + ":";
  for (int n = 1; n <= PresentGroups(*squad); ++n) {
    const Group group = GroupOf(*squad, n);
    // These are the quantities and times of the row, before the enemy-count multiplier or any wait
    // multiplier.
    summary += fmt::format(" {} x{} ({}s, then {}s);", group.enemyId, group.quantity,
                           group.spawnTime, group.waitTime);
  }
  return summary + fmt::format(" difficulty {}", squad->Difficulty);
}

void SquadListSO::GetAllSquadsSummary() const {
  Enemies().GetEnemiesSummary();
  CustomDebug::Log("---- Squads ----");
  for (const SquadDB& row : DataContainer::Get().squadData) {
    CustomDebug::Log(GetSquadSummary(row.SquadId));
  }
  CustomDebug::Log("---- End of squads ----");
}

std::vector<std::string> SquadListSO::GetClosestDifficultySquads(float difficulty,
                                                                 int nSquads) const {
  std::vector<const SquadDB*> rows;
  for (const SquadDB& row : DataContainer::Get().squadData) rows.push_back(&row);
  // Sorts by distance from the wanted difficulty; the stable sort is what keeps row order on ties.
  // For a target of 10 and rows of 8, 12 and 11, the order is 11, 8, 12.
  std::ranges::stable_sort(rows, {}, [difficulty](const SquadDB* row) {
    return std::abs(row->Difficulty - difficulty);
  });
  std::vector<std::string> closest;
  for (const SquadDB* row : rows) {
    // Tested before adding, so nSquads of 0 or less gives an empty list, and a number above the
    // row count gives all squads.
    if (static_cast<int>(closest.size()) >= nSquads) break;
    closest.push_back(row->SquadId);
  }
  return closest;
}

std::vector<std::string> SquadListSO::GetSquadListBoundsFiltered(
    float minDifficulty, float maxDifficulty,
    const std::vector<std::string>& filteredSquadList) const {
  std::vector<std::string> inBounds;
  for (const std::string& squadId : filteredSquadList) {
    const float difficulty = GetSquadDifficulty(squadId);
    // Both bounds are inclusive. An unknown id has difficulty 0, so it stays in the list when the
    // bounds include 0.
    if (minDifficulty <= difficulty && difficulty <= maxDifficulty) inBounds.push_back(squadId);
  }
  return inBounds;
}

std::vector<std::string> SquadListSO::GetSquadListBounds(float, float) const { return {}; }

std::string SquadListSO::GetMostDifficultSquad() const {
  std::vector<std::string> all;
  for (const SquadDB& row : DataContainer::Get().squadData) all.push_back(row.SquadId);
  return GetMostDifficultSquadInPool(all);
}

std::string SquadListSO::GetMostDifficultSquadInPool(
    const std::vector<std::string>& squadPool) const {
  std::string hardest;
  float most = 0;
  for (const std::string& squadId : squadPool) {
    // The strict comparison keeps the first squad of the pool on equal difficulty, and with most
    // starting at 0 it passes over unknown ids.
    if (GetSquadDifficulty(squadId) > most) {
      most = GetSquadDifficulty(squadId);
      hardest = squadId;
    }
  }
  return hardest;
}

void SquadListSO::CheckContent() const {
  const EnemyTypeListSO& enemies = Enemies();
  std::unordered_set<std::string> ids;
  for (const SquadDB& squad : DataContainer::Get().squadData) {
    // fail always throws, so the checks that follow a failed one do not run. The dereference of
    // found below relies on this.
    const auto fail = [&squad](const std::string& message) {
      throw ContentError(squad.definedAt, fmt::format("SquadDB {}: {}", squad.SquadId, message));
    };
    if (squad.SquadId.empty()) fail("a squad needs an id");
    if (!ids.insert(squad.SquadId).second) fail("the id is used twice");
    // A wave draws squads until their difficulties reach its budget.
    if (!(squad.Difficulty > 0)) fail("Difficulty must be above 0, or a wave may never be full");
    if (squad.Enemy1Id.empty()) fail("the first group needs an enemy");
    for (int n = 1; n <= PresentGroups(squad); ++n) {
      const std::string& enemyId = GroupOf(squad, n).enemyId;
      // Searches the list itself, since GetEnemyTypeSOById would answer an unknown id with Goblin
      // and hide the mistake.
      const auto found = std::ranges::find(enemies.enemySOlist, enemyId, &EnemyTypeSO::enemyId);
      if (found == enemies.enemySOlist.end()) fail(fmt::format("no enemy is called {}", enemyId));
      // The plan puts those in their own waves.
      if ((*found)->IsBoss() || std::ranges::count(enemies.GetElitesPool(), *found)) {
        fail(fmt::format("{} is a boss or an elite, which come without squads", enemyId));
      }
    }
  }
  for (const MapsDB& map : DataContainer::Get().mapsData) {
    const auto fail = [&map](const std::string& message) {
      throw ContentError(map.definedAt,
                         fmt::format("MapsDB act {} map {}: {}", map.Act, map.MapN, message));
    };
    if (map.TotalWavesNumber < 2) fail("a map needs at least 2 waves");
    for (int wave = 1; wave <= map.TotalWavesNumber; ++wave) {
      // An empty list covers both cases: a wave without a column and a column that no squad has
      // ticked. The call also builds the dictionaries if they are not there yet.
      if (GetSquadListMapWave(map.MapN, wave).empty()) {
        fail(fmt::format("wave {} has no squad in SquadDB (column {})", wave,
                         WaveKey(map.MapN, wave)));
      }
    }
  }
}

}  // namespace keepward
