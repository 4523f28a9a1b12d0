/*
 * Runs a level's waves as nested routines: `SpawnNextWave` counts down and then waits for
 * `SpawnWave`, which starts one `SpawnLocation` per queue and waits for them all. The queues in
 * `waveLocationsSpawns` are the shared state: spawning empties them from the front, and saving
 * writes what is left. `InitializeNewWavesMap` must run before a countdown, which reads `mapDB`. A
 * finished wave only raises its events; the next one takes a call to `SetSpawnNextWave`.
 */
#include "enemies/WaveManager.h"

#include "battle_ui/waves/WaveTimerUI.h"
#include "core/saving/SaveUtils.h"
#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyMapSelector.h"
#include "enemies/EnemyPoolManager.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "enemies/data/SquadListSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/devices/Devices.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Random.h"
#include "engine/storage/SaveStore.h"
#include "run/DifficultyManager.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"

namespace keepward {
namespace {

using SavedQueue = std::vector<std::pair<std::string, float>>;

// Throws when the map is unknown, so callers can use the row without a check.
const MapsDB& MapRow(int act, int mapN) {
  const auto map = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(act, mapN);
  if (!map) throw Failure(fmt::format("no map of act {} number {} for the waves", act, mapN));
  return map->GetMapsDB();
}

}  // namespace

void WaveManager::Awake() {
  Instance = this;
  squadDB = Content().Catalogue<SquadListSO>();
  spawnIndicatorTemplate = Owner().Find("nextWavePositionIndicator");
  if (spawnIndicatorTemplate) spawnIndicatorTemplate->SetActive(false);
}

void WaveManager::Update() {
  if (!World::IsEditor() || !World::Get<Devices>().WasKeyPressed(Key::Digit8)) return;
  const auto option = RunManager::Instance ? RunManager::Instance->GetChosenMap() : nullptr;
  const auto plan = option ? option->GetComponent<EnemyMapSelector>() : nullptr;
  if (!plan || !plan->bossSpawn || GetPathsList().empty()) return;
  EnemyPoolManager::Instance->GetEnemy(Vec2(0), plan->bossSpawn, GetPathsList().front(), Vec2(0));
}

void WaveManager::InitiateSpawnWaves(bool startFromBeginning) {
  if (startFromBeginning) {
    // The number must be settled before `SetNextWave`, which composes wave `WaveNumber` + 1.
    if (!IsCheatWave) WaveNumber = 0;
    InitializeNewWavesMap(true);
    SetNextWave();
  } else {
    // Composes nothing, since the queues and locations came from the save. The set-up has to come
    // first, because the loop below needs the indicators it prepares.
    InitializeNewWavesMap(false);
    for (const int location : waveLocationIdxsList) {
      ShowIndicator(location, true);
      const auto indicator = GetWaveSpawnIndicator(location);
      const auto timer = indicator ? indicator->GetComponentInChildren<WaveTimerUI>() : nullptr;
      if (timer) timer->UpdateWaveManager_OnNextWaveSet();
    }
  }
  // Raised before the countdown raises `WaveNumber`, so a listener that asks
  // `GetNextWaveSpawnTimer` gets the length for the coming wave.
  RaiseOnNextWaveSet();
  StartCountdown();
}

void WaveManager::SetSpawnNextWave() {
  SetNextWave();
  RaiseOnNextWaveSet();
  StartCountdown();
}

void WaveManager::StartCountdown() {
  // Only one countdown runs, and it owns the wave that it starts.
  countdown.Stop();
  // Each location runs as a routine of its own, so it is stopped through its own handle.
  for (const auto& location : locationRoutines) location.Stop();
  locationRoutines.clear();
  countdown = StartRoutine(SpawnNextWave());
}

void WaveManager::ForceStartWave() {
  CustomDebug::Log("The player starts the wave early");
  // Only sets a flag for the countdown loop. `SpawnNextWave` clears it when it begins, so a call
  // made between countdowns does not cut the next one short.
  forceStartWave = true;
}

void WaveManager::RaiseOnAllWavesSpawned() {
  CustomDebug::Log("Every wave of the level has spawned");
  OnAllWavesSpawned.Raise();
}

bool WaveManager::IsFirstWave() const {
  CustomDebug::Log("Wave {}, restored wave {}", WaveNumber, isFirstWave);
  // `WaveNumber` is 1 during the first countdown as well as during the wave. The flag covers a
  // restored wave, whatever its number.
  return WaveNumber == 1 || isFirstWave;
}

float WaveManager::GetNextWaveSpawnTimer() const {
  if (!mapDB) return 0;
  return WaveNumber == 0 ? mapDB->InitialWaveStartTimer : mapDB->WaveSpawnTimer;
}

const std::vector<WaypointPath>& WaveManager::GetPathsList() {
  if (!pathsList && map) pathsList = map->GetWaypointsPathsList();
  // Without a map an empty list is stored, so there is a list to refer to. It stays until
  // `InitializeNewWavesMap` reads the paths of a map.
  if (!pathsList) pathsList.emplace();
  return *pathsList;
}

float WaveManager::GetNextSpawnTimer(float timeBase) const {
  const float variance = mapDB ? mapDB->EnemySpawnTimerVar : 0;
  // The floor matters when the variance exceeds the base: 0.2 with a draw of -0.4 would be -0.2,
  // and becomes 0.01.
  return std::max(0.01f, timeBase + Random::Range(-variance, variance));
}

void WaveManager::InitializeNewWavesMap(bool startFromBeginning) {
  const auto run = RunManager::Instance;
  const int act = run ? run->Act : 1;
  const int mapN = run ? run->MapN : 1;
  mapDB = &MapRow(act, mapN);
  totalWavesNumber = mapDB->TotalWavesNumber;
  const float nerf =
      DifficultyManager::Instance ? DifficultyManager::Instance->GetSpawnTimeMultiplierNerf() : 0;
  // The nerf is a fraction taken off the map's multiplier: 2 with a nerf of 0.25 gives 1.5.
  // Without a difficulty manager it is 0 and the map's value stands.
  spawnTimeMultiplier = mapDB->SpawnTimeMultiplier * (1 - nerf);

  const auto option = run ? run->GetChosenMap() : nullptr;
  map = option ? option->GetComponent<ProceduralMapsGenerator>() : nullptr;
  if (!map) throw Failure("the waves found no map to play");
  pathsList = map->GetWaypointsPathsList();
  if (!pathsList) throw Failure("the waves found a map without paths");

  InitialiseNextWavePositionIndicators();
  if (startFromBeginning) {
    InitializeWeights();
  } else {
    // Restored weights are kept, and a path without one gets 1. With three paths and saved weights
    // for 0 and 2, only path 1 is filled in.
    for (int path = 0; path < static_cast<int>(pathsList->size()); ++path) {
      if (!spawnWeights.contains(path)) spawnWeights[path] = 1;
    }
  }
  OnWavesStarting.Raise();
}

Routine WaveManager::SpawnNextWave() {
  // Read before the increment, for afterwards even the first wave has number 1 and would get the
  // ordinary timer.
  const bool isFirstCountdown = WaveNumber == 0;
  ++WaveNumber;
  float pending = isFirstCountdown ? mapDB->InitialWaveStartTimer : mapDB->WaveSpawnTimer;
  forceStartWave = false;
  CustomDebug::Log("Wave {} starts in {} s", WaveNumber, pending);
  while (pending > 0 && !forceStartWave) {
    co_await NextFrame();
    pending -= Time::Delta();
  }
  forceStartWave = false;
  isFirstWave = false;
  co_await SpawnWave();
  CustomDebug::Log("Wave {} has spawned", WaveNumber);
  // A listener may already start the next countdown, which counts one more.
  const bool wasLast = WaveNumber == totalWavesNumber;
  OnWaveSpawned.Raise();
  if (wasLast) RaiseOnAllWavesSpawned();
}

Routine WaveManager::SpawnWave() {
  OnWaveStarted.Raise();
  if (mapDB->HasBoss && WaveNumber == totalWavesNumber) OnBossWaveStarted.Raise();
  HideAllIndicators();
  locationRoutines.clear();
  // The location routines look their queues up and add or remove no key, so this loop over the map
  // stays valid while they start.
  for (const auto& [location, queue] : waveLocationsSpawns) {
    locationRoutines.push_back(StartRoutine(SpawnLocation(location)));
  }
  // A copy, for the list is emptied when another countdown begins.
  const std::vector<RoutineHandle> started = locationRoutines;
  // Waits for the locations one after another, so it ends when the slowest is done, whichever that
  // is.
  for (const RoutineHandle& location : started) co_await location;
}

Routine WaveManager::SpawnLocation(int locationIndex) {
  const auto& paths = GetPathsList();
  if (locationIndex < 0 || locationIndex >= static_cast<int>(paths.size())) {
    CustomDebug::LogBug("The wave has a queue for path {}, which the map lacks", locationIndex);
    co_return;
  }
  // Copied, because this routine runs over many frames and the list behind `paths` can be replaced
  // meanwhile.
  const WaypointPath path = paths[locationIndex];
  while (true) {
    // Looked up again for each unit, since the queues may change during the wait. `find` adds no
    // entry for a missing location, as indexing would.
    const auto queue = waveLocationsSpawns.find(locationIndex);
    if (queue == waveLocationsSpawns.end() || queue->second.empty()) break;
    // Taken off before it spawns, so that a save from now on leaves it out.
    const Spawn next = queue->second.front();
    queue->second.pop_front();
    co_await SpawnEnemy(path, next);
  }
}

Routine WaveManager::SpawnEnemy(WaypointPath path, Spawn spawn) {
  // The side switches with each unit across all locations, as they share the flag. With an offset
  // of 0.3 and a path from (5, 2), units start at (5.3, 2.3) and (4.7, 1.7) in turn.
  const float offset = shouldSpawnOffsetRight ? -spawnOffset : spawnOffset;
  shouldSpawnOffsetRight = !shouldSpawnOffsetRight;
  const Vec2 shift(offset, offset);
  EnemyPoolManager::Instance->GetEnemy(path.front() + shift, spawn.enemy, path, shift);
  // The wait follows each unit, the last one included, so a wave counts as spawned only after that
  // final wait.
  co_await Helpers::GetWait(GetNextSpawnTimer(spawn.timeAfterSpawn));
}

// Enemies are written by their ids. The counts per location are left out, because `LoadStateAwake`
// counts them again from the queues.
void WaveManager::SaveState() {
  OrderedMap<int, SavedQueue> queues;
  for (const auto& [location, queue] : waveLocationsSpawns) {
    SavedQueue& saved = queues[location];
    for (const Spawn& spawn : queue) saved.emplace_back(spawn.enemy->enemyId, spawn.timeAfterSpawn);
  }
  SaveStore::Save("waveNumber", WaveNumber);
  SaveStore::Save("newWaveLocationsSpawnsSave", queues);
  SaveStore::Save("waveEnemyListSave", SaveUtils::SerializeEnemyList(waveEnemyList));
  SaveStore::Save("waveEnemiesQuantityDict",
                  SaveUtils::SerializeEnemyDictionary(waveEnemiesQuantityDict));
  SaveStore::Save("waveLocationsList", waveLocationIdxsList);
  SaveStore::Save("spawnWeights", spawnWeights);
}

void WaveManager::LoadStateAwake() {
  // As the run manager reads them: a save without them is of the first map.
  mapDB = &MapRow(SaveStore::Load("Act", 1), SaveStore::Load("MapN", 1));
  totalWavesNumber = mapDB->TotalWavesNumber;
  // Steps back by one because the countdown adds one again: a saved 4 becomes 3, and the restored
  // wave counts down as 4. A saved 0 stays 0, and the upper limit leaves at least the last wave to
  // play.
  WaveNumber =
      std::clamp(SaveStore::Load("waveNumber", 0) - 1, 0, std::max(0, totalWavesNumber - 1));

  const auto& enemies = *Content().Catalogue<EnemyTypeListSO>();
  waveLocationsSpawns.clear();
  waveLocationEnemyQuantityDict.clear();
  for (const auto& [location, saved] :
       SaveStore::Load("newWaveLocationsSpawnsSave", OrderedMap<int, SavedQueue>())) {
    SpawnQueue& queue = waveLocationsSpawns[location];
    EnemyCounts& counts = waveLocationEnemyQuantityDict[location];
    for (const auto& [enemyId, wait] : saved) {
      queue.push_back({enemies.GetEnemyTypeSOById(enemyId), wait});
      // Counts what is still queued, so units that spawned before the save are not included.
      ++counts[queue.back().enemy];
    }
  }
  waveEnemyList = SaveUtils::DeSerializeEnemyList(
      SaveStore::Load("waveEnemyListSave", std::vector<std::string>()));
  waveEnemiesQuantityDict = SaveUtils::DeSerializeEnemyDictionary(
      SaveStore::Load("waveEnemiesQuantityDict", OrderedMap<std::string, int>()));
  waveLocationIdxsList = SaveStore::Load("waveLocationsList", std::vector<int>());
  // Comes after the queues and the drawn locations are restored, since the time is worked out from
  // them.
  _waveSpawnTimer = GetNextWaveSpawnTime();
  isFirstWave = true;
  spawnWeights = SaveStore::Load("spawnWeights", OrderedMap<int, float>());
}

}  // namespace keepward
