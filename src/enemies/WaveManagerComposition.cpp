/*
 * Composes the wave after WaveNumber: the paths it uses, the squads on each, their waits, and the
 * markers that warn of it. SetNextWave drives the steps, from path weights to locations, to a
 * difficulty budget per location, then to squads, queues, counts and the timer. The steps pass
 * data through shared members, above all waveLocationIdxsList and waveLocationsSpawns, so their
 * order matters. InitialiseNextWavePositionIndicators has to run first, since it finds
 * _longestPathIdx and builds the markers. The weights carry over from wave to wave and steer the
 * draw towards paths that were left out.
 */
#include <numeric>

#include "battle_ui/waves/WaveLocationEnemiesUI.h"
#include "core/util/CustomDebug.h"
#include "enemies/EnemyMapSelector.h"
#include "enemies/WaveManager.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "enemies/data/SquadListSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Random.h"
#include "run/RunManager.h"

namespace keepward {
namespace {

constexpr float kWeightStep = 0.1f;
constexpr float kWeightJitter = 0.05f;
constexpr float kLeastWeight = 0.1f;
constexpr float kMostWeight = 2;
/// The rich goblin's wait before the squad that follows it.
constexpr float kRichGoblinWait = 1;

}  // namespace

int WaveManager::LocationsStep(int wavesStarted) {
  if (wavesStarted <= 1) return 0;
  if (wavesStarted == 2) return 1;
  if (wavesStarted <= 4) return 2;
  return wavesStarted == 5 ? 3 : 4;
}

void WaveManager::SetNextWave() {
  const int mapN = mapDB->MapN;
  const int waveN = WaveNumber + 1;
  const bool isLastWave = waveN == totalWavesNumber;
  const int nPaths = static_cast<int>(GetPathsList().size());

  // waveLocationIdxsList still holds the previous wave's paths here. Once the new selection is
  // stored, the weights could no longer tell which paths were used last.
  UpdateSpawnWeights();
  // On map 4 with WaveNumber 3 the ceiling is 2 + 2 = 4 locations, before SelectUpToNLocations
  // cuts it to the number of paths.
  const int maxNLocations = (mapN <= 3 ? 1 : 2) + LocationsStep(WaveNumber);
  waveLocationIdxsList = SelectUpToNLocations(isLastWave ? nPaths : 1, maxNLocations);
  const float waveDifficulty = CalculateWaveDifficulty(mapN, waveN);
  const float locationDifficulty =
      waveLocationIdxsList.empty()
          ? 0
          : waveDifficulty / static_cast<float>(waveLocationIdxsList.size());
  CustomDebug::Log("Wave {} comes from {} paths, with a budget of {} each", waveN,
                   waveLocationIdxsList.size(), locationDifficulty);

  const auto option = RunManager::Instance ? RunManager::Instance->GetChosenMap() : nullptr;
  const auto plan = option ? option->GetComponent<EnemyMapSelector>() : nullptr;
  // Without a chosen map or its selector the squad list is empty, and SelectSquadsLocation then
  // leaves each location without squads.
  const std::vector<std::string> waveSquads =
      plan ? plan->GetSquadsWave(waveN) : std::vector<std::string>();

  // The boss, the map-3 boss and the elite come first, on the longest path. Each stores a fresh
  // queue, so a later one takes the place of an earlier one in the same wave; each still counts.
  waveLocationsSpawns.clear();
  Ref<EnemyTypeSO> mapBoss;
  Ref<EnemyTypeSO> returningBoss;
  Ref<EnemyTypeSO> elite;
  const auto lead = [this](Ref<EnemyTypeSO> enemy) {
    if (enemy) waveLocationsSpawns[_longestPathIdx] = {{enemy, mapDB->BossWaitTime}};
  };
  if (isLastWave && mapDB->HasBoss && plan) lead(mapBoss = plan->bossSpawn);
  if (mapN == 5 && waveN == totalWavesNumber - 1) {
    lead(returningBoss = Content().Catalogue<EnemyTypeListSO>()->GetMapBoss(3));
  }
  // Compared with WaveNumber, which is one less than the wave being built. With 10 waves the elite
  // therefore comes in wave 8 on map 5, in wave 9 on map 3 and in wave 10 elsewhere.
  const int eliteWave = totalWavesNumber - (mapN == 5 ? 3 : mapN == 3 ? 2 : 1);
  if (plan && plan->eliteSpawn && WaveNumber == eliteWave) lead(elite = plan->eliteSpawn);

  const auto richGoblin = plan && plan->richGoblinSpawn && plan->richGoblinSpawnWave == waveN
                              ? plan->richGoblinSpawn
                              : nullptr;

  std::vector<std::string> waveSquadsSelected;
  waveLocationEnemyQuantityDict.clear();
  for (const int location : waveLocationIdxsList) {
    const auto squads = SelectSquadsLocation(locationDifficulty, waveSquads);
    waveSquadsSelected.insert(waveSquadsSelected.end(), squads.begin(), squads.end());
    const SpawnQueue queue =
        QueueSelectedSquads(squads, location == _longestPathIdx ? richGoblin : nullptr);
    // Only the longest path can hold a queue already, the one stored by lead. The squads go behind
    // it, so the boss or elite stays at the front.
    if (waveLocationsSpawns.contains(location)) {
      AddQueueToQueue(waveLocationsSpawns[location], queue);
    } else {
      waveLocationsSpawns[location] = queue;
    }
    // These counts cover the location's squads alone, without a boss, elite or rich goblin.
    waveLocationEnemyQuantityDict[location] = Squads().GetEnemiesSquadList(squads);
  }
  ActivateWaveSpawnIndicators();

  waveEnemiesQuantityDict = Squads().GetEnemiesSquadList(waveSquadsSelected);
  waveEnemyList = Squads().GetUniqueEnemiesSquadList(waveSquadsSelected);
  // At most one of the two is set, because one belongs to the last wave and the other to the wave
  // before it. The elite is counted below without raising the event.
  for (const auto& boss : {mapBoss, returningBoss}) {
    if (!boss) continue;
    ++waveEnemiesQuantityDict[boss];
    OnBossWaveSet.Raise();
  }
  if (elite) ++waveEnemiesQuantityDict[elite];
  // Summed from the finished queues, so it has to follow the loop that fills them.
  _waveSpawnTimer = GetNextWaveSpawnTime();
}

// Lowers the weight of paths the previous wave used and raises the others. With two paths at 0.5,
// the used one goes to 0.4 and the other to 0.6, each then shifted by up to 0.05.
void WaveManager::UpdateSpawnWeights() {
  const int nPaths = static_cast<int>(GetPathsList().size());
  float total = 0;
  for (int path = 0; path < nPaths; ++path) {
    float& weight = spawnWeights[path];
    weight += std::ranges::count(waveLocationIdxsList, path) ? -kWeightStep : kWeightStep;
    RandomGenerator jitter = Random::Fresh();
    weight += jitter.Range(-kWeightJitter, kWeightJitter);
    // The lower bound keeps each weight positive, so a path used many times in a row can still be
    // drawn, and the total divided by below cannot be zero.
    weight = std::clamp(weight, kLeastWeight, kMostWeight);
    total += weight;
  }
  for (int path = 0; path < nPaths; ++path) spawnWeights[path] /= total;
}

std::vector<int> WaveManager::SelectUpToNLocations(int minNLocations, int maxNLocations) {
  const int nPaths = static_cast<int>(GetPathsList().size());
  const int cap = std::min(maxNLocations, nPaths);
  // The lower bound never passes the cap. With 3 paths, a minimum of 3 and a maximum of 5, both
  // are 3, so the draw can only give 3.
  const int lower = std::min({minNLocations, nPaths, cap});
  RandomGenerator draw = Random::Fresh();
  return WeightedRandomChoice(draw.Range(lower, cap + 1));
}

// Draws distinct paths, each with a chance in proportion to its weight among those left. With
// weights 0.2, 0.3 and 0.5 and a roll of 0.4, the running total passes 0.2 and stops at 0.5, so
// path 1 is chosen; the next roll is then out of 0.7. The result is in the order drawn, not
// sorted.
std::vector<int> WaveManager::WeightedRandomChoice(int nLocations) {
  std::vector<int> candidates(GetPathsList().size());
  std::iota(candidates.begin(), candidates.end(), 0);
  std::vector<int> chosen;
  RandomGenerator draw = Random::Fresh();
  for (int i = 0; i < nLocations && !candidates.empty(); ++i) {
    float sum = 0;
    for (const int path : candidates) sum += spawnWeights.value_or(path, 1);
    const float roll = draw.Value() * sum;
    float running = 0;
    // The last candidate stands in should the running total never reach the roll.
    auto pick = candidates.end() - 1;
    for (auto candidate = candidates.begin(); candidate != candidates.end(); ++candidate) {
      running += spawnWeights.value_or(*candidate, 1);
      if (running >= roll) {
        pick = candidate;
        break;
      }
    }
    // Read before the erase, which invalidates the iterator.
    chosen.push_back(*pick);
    candidates.erase(pick);
  }
  return chosen;
}

float WaveManager::CalculateWaveDifficulty(int mapN, int waveN) const {
  // From map 3 on the factor grows with the wave: wave 5 gives 3.1 + 1.0 = 4.1, so a squad table
  // value of 10 makes a budget of 41, or 32.8 when that is the boss's wave.
  const float factor = mapN < 3 ? 3.1f : 3.1f + 0.2f * static_cast<float>(waveN);
  float budget = factor * Squads().GetMapWaveMaxDifficulty(mapN, waveN);
  // The boss is a good part of the last wave.
  if (waveN == totalWavesNumber && mapDB && mapDB->HasBoss) budget *= 0.8f;
  return budget;
}

float WaveManager::CalculateWaveDifficulty(float waveNumber, float levelDiff, float waveDeltaDiff,
                                           float NEnemiesMultiplier) {
  // Linear in the wave number, with wave 1 as the base. Wave 3 with a delta of 0.5, a level
  // difficulty of 10 and a multiplier of 2 gives (2 * 0.5 + 1) * 10 * 2 = 40.
  return ((waveNumber - 1) * waveDeltaDiff + 1) * levelDiff * NEnemiesMultiplier;
}

std::vector<std::string> WaveManager::SelectSquadsLocation(
    float waveDifficulty, const std::vector<std::string>& waveSquads) const {
  std::vector<std::string> selected;
  if (!(waveDifficulty > 0)) return selected;
  // Squads that weigh nothing would never fill the budget.
  const bool canFill = std::ranges::any_of(
      waveSquads, [this](const std::string& id) { return Squads().GetSquadDifficulty(id) > 0; });
  // An empty squad list ends here too, which keeps DrawRandomSquad from indexing into nothing.
  if (!canFill) {
    CustomDebug::LogBug("No squad of the plan has a difficulty, so the location stays empty");
    return selected;
  }
  float sum = 0;
  // The last squad may overshoot the budget: with 10 to fill and squads of 4, three are taken for
  // 12. Draws are independent, so a squad can repeat.
  while (sum < waveDifficulty) {
    const std::string squad = DrawRandomSquad(waveSquads);
    CustomDebug::Log("Drew squad {}", Squads().GetSquadSummary(squad));
    selected.push_back(squad);
    sum += Squads().GetSquadDifficulty(squad);
  }
  return selected;
}

// The list must not be empty.
std::string WaveManager::DrawRandomSquad(const std::vector<std::string>& waveSquads) const {
  return waveSquads[Random::Range(0, static_cast<int>(waveSquads.size()))];
}

SpawnQueue WaveManager::QueueSelectedSquads(const std::vector<std::string>& waveSquadsSelected,
                                            Ref<EnemyTypeSO> middleEnemy) const {
  const bool bossWave = mapDB && mapDB->HasBoss && WaveNumber + 1 == totalWavesNumber;
  const float deltaSpeed = mapDB ? mapDB->WaveDeltaSpawnSpeed : 0;
  // Waits shrink as waves pass, though never below half, and stretch with more locations and on
  // the boss's wave. A delta of 0.05 at WaveNumber 4 gives 0.8; two locations make it 1.2, and a
  // boss wave 2.4. It reads waveLocationIdxsList, so the locations must be chosen already.
  const float factor = std::clamp(1 - deltaSpeed * static_cast<float>(WaveNumber), 0.5f, 1.0f) *
                       GetExtraTimeMultilocation(static_cast<int>(waveLocationIdxsList.size())) *
                       (bossWave ? 2.0f : 1.0f);
  CustomDebug::Log("The waits of the location are scaled by {}", factor);

  SpawnQueue queue;
  const size_t middle = waveSquadsSelected.size() / 2;
  for (size_t i = 0; i < waveSquadsSelected.size(); ++i) {
    // With five squads the middle index is 2, so the extra enemy stands before the third; with one
    // squad it goes first. Its wait is not scaled by the factor.
    if (i == middle && middleEnemy) queue.push_back({middleEnemy, kRichGoblinWait});
    AddQueueToQueue(
        queue, Squads().GetPrepareTimedQueue(waveSquadsSelected[i], factor * spawnTimeMultiplier));
  }
  return queue;
}

SpawnQueue& WaveManager::AddQueueToQueue(SpawnQueue& queue1, const SpawnQueue& queue2) {
  queue1.insert(queue1.end(), queue2.begin(), queue2.end());
  return queue1;
}

// The waits grow more slowly than the number of locations, so the wave as a whole still gets
// denser: four locations at double waits send out about twice as much as one.
float WaveManager::GetExtraTimeMultilocation(int nLocations) {
  switch (nLocations) {
    case 1:
      return 1.0f;
    case 2:
      return 1.5f;
    case 3:
      return 1.8f;
    case 4:
      return 2.0f;
    case 5:
      return 2.2f;
    default:
      return 2.5f;
  }
}

// The locations run side by side, so the slowest one decides: waits of 1, 2 and 3 on one path and
// 4 and 4 on another give 8, not 14.
float WaveManager::GetNextWaveSpawnTime() const {
  float longest = 0;
  for (const int location : waveLocationIdxsList) {
    const auto queue = waveLocationsSpawns.find(location);
    if (queue == waveLocationsSpawns.end()) continue;
    float sum = 0;
    for (const Spawn& spawn : queue->second) sum += spawn.timeAfterSpawn;
    longest = std::max(longest, sum);
  }
  return longest;
}

void WaveManager::InitialiseNextWavePositionIndicators() {
  // Old markers go first, so a repeated call leaves no duplicates behind.
  for (const auto& [path, indicator] : waveSpawnIndicators) {
    if (indicator) Destroy(indicator);
  }
  waveSpawnIndicators.clear();
  if (!spawnIndicatorTemplate) throw Failure("the wave manager has no nextWavePositionIndicator");
  spawnIndicatorTemplate->SetActive(false);

  const auto& paths = GetPathsList();
  std::vector<int> allPaths;
  for (int path = 0; path < static_cast<int>(paths.size()); ++path) {
    // Each path needs at least one waypoint, since the marker is placed on the first.
    const auto indicator = Instantiate(spawnIndicatorTemplate, paths[path].front(), GetObject());
    indicator->SetName(fmt::format("nextWavePositionIndicator{}", path));
    indicator->SetActive(false);
    waveSpawnIndicators[path] = indicator;
    // The marker has just been switched off, so the search has to include inactive objects.
    if (const auto box =
            indicator->GetComponentInChildren<WaveLocationEnemiesUI>(Inactive::Include)) {
      box->Set(path);
    }
    allPaths.push_back(path);
  }
  // GetLongestPathIndex returns a position in the list it is given, so the result is looked up in
  // allPaths to get the path.
  _longestPathIdx = allPaths.empty() ? 0 : allPaths[GetLongestPathIndex(allPaths)];
  if (mapDB->HasBoss && waveSpawnIndicators.contains(_longestPathIdx)) {
    const auto indicator = waveSpawnIndicators[_longestPathIdx];
    if (const auto boss = indicator->Find("CircleBoss")) boss->SetActive(true);
    if (const auto circle = indicator->Find("Circle")) circle->SetActive(false);
  }
}

void WaveManager::InitializeWeights() {
  spawnWeights.clear();
  // Equal weights give each path the same chance until UpdateSpawnWeights tells them apart.
  for (int path = 0; path < static_cast<int>(GetPathsList().size()); ++path) spawnWeights[path] = 1;
}

// Length is the number of waypoints, not the distance. Sizes 5, 8 and 8 give 1, as a tie keeps the
// earlier one. An empty list also gives 0, so the caller has to check for that before using it as
// an index.
int WaveManager::GetLongestPathIndex(const std::vector<int>& candidatesIdxList) const {
  const auto& paths = pathsList ? *pathsList : std::vector<WaypointPath>();
  int best = 0;
  for (int i = 1; i < static_cast<int>(candidatesIdxList.size()); ++i) {
    if (paths.at(candidatesIdxList[i]).size() > paths.at(candidatesIdxList[best]).size()) best = i;
  }
  return best;
}

void WaveManager::ShowIndicator(int pathIdx, bool withTimer) {
  const auto indicator = GetWaveSpawnIndicator(pathIdx);
  if (!indicator) return;
  if (const auto timer = indicator->Find("WaveTimerUI")) timer->SetActive(withTimer);
  indicator->SetActive(true);
}

void WaveManager::HideAllIndicators() {
  for (const auto& [path, indicator] : waveSpawnIndicators) {
    if (indicator) indicator->SetActive(false);
  }
}

void WaveManager::ActivateWaveSpawnIndicators() {
  for (const int location : waveLocationIdxsList) ShowIndicator(location, true);
  if (mapDB->HasBoss) {
    // On a boss map the longest path's marker shows in each wave, but with a timer only when the
    // wave really uses that path.
    ShowIndicator(_longestPathIdx, std::ranges::count(waveLocationIdxsList, _longestPathIdx) > 0);
  }
}

// Keeps the order of waveLocationIdxsList but skips bad indices, so positions in the two lists may
// differ.
std::vector<WaypointPath> WaveManager::GetWaveLocationsList() const {
  std::vector<WaypointPath> locations;
  const auto& paths = pathsList ? *pathsList : std::vector<WaypointPath>();
  for (const int location : waveLocationIdxsList) {
    if (location < 0 || location >= static_cast<int>(paths.size())) {
      CustomDebug::LogBug("The wave's location {} is not a path of the map", location);
      continue;
    }
    locations.push_back(paths[location]);
  }
  return locations;
}

WaveManager::EnemyCounts WaveManager::GetWaveLocationEnemiesList(int locationIdx) const {
  return waveLocationEnemyQuantityDict.value_or(locationIdx, {});
}

}  // namespace keepward
