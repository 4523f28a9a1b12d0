#pragma once

#include "core/contracts/ISaveable.h"
#include "enemies/data/Spawn.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {

class EnemyTypeSO;
class SquadListSO;
struct MapsDB;

/// Runs the waves of a level, one level after another in the same scene.
///
/// Between two waves it composes the next: it picks spawn locations (the map's paths) by weights
/// that favour those left out lately, gives each a share of the wave's difficulty budget, fills
/// that with squads drawn from the map's enemy plan, and builds each location's timed queue, with
/// the boss, the elite or the rich goblin where the plan puts them. Then it counts the wave down,
/// unless the player starts it early, and sends every location's queue down its path at once,
/// taking the units from the enemy pool with an offset that alternates from one to the next.
///
/// `WaveNumber` counts the waves of the level that have started: 0 before the first countdown,
/// and the number of the wave counting down from the start of its countdown on.
class WaveManager : public Component, public ISaveable {
 public:
  using EnemyCounts = OrderedMap<Ref<EnemyTypeSO>, int>;

  static inline Ref<WaveManager> Instance;

  // Running the waves (WaveManager.cpp)

  /// Sets the level's waves up and counts the first one down, or, without `startFromBeginning`,
  /// the wave that was restored.
  virtual void InitiateSpawnWaves(bool startFromBeginning);
  /// Composes the next wave and counts it down.
  virtual void SetSpawnNextWave();
  /// Ends the running countdown in the next frame; outside a countdown it does nothing.
  void ForceStartWave();
  void RaiseOnNextWaveSet() { OnNextWaveSet.Raise(); }
  void RaiseOnAllWavesSpawned();
  void RaiseOnWaveNumberChanged() { OnWaveStarted.Raise(); }
  /// True in the first wave, and after a restore until the restored wave starts.
  bool IsFirstWave() const;
  bool IsLastWave() const { return WaveNumber == totalWavesNumber; }
  /// How long the coming wave's countdown is.
  float GetNextWaveSpawnTimer() const;
  const std::vector<WaypointPath>& GetPathsList();
  int GetTotalWavesNumber() const { return totalWavesNumber; }
  int GetWaveNumber() const { return WaveNumber; }
  float GetWaveSpawnTimer() const { return _waveSpawnTimer; }
  float GetSpawnOffset() const { return spawnOffset; }
  /// The wait after a spawned enemy: `timeBase` give or take the map's variance, at least 0.01.
  float GetNextSpawnTimer(float timeBase) const;
  /// A level's set-up: its map row, paths, indicators and weights.
  void InitializeNewWavesMap(bool startFromBeginning = true);

  // Composing a wave (WaveManagerComposition.cpp)

  /// Composes wave `WaveNumber` + 1.
  virtual void SetNextWave();
  void UpdateSpawnWeights();
  std::vector<int> SelectUpToNLocations(int minNLocations, int maxNLocations);
  /// `nLocations` different paths, each drawn by its weight.
  std::vector<int> WeightedRandomChoice(int nLocations);
  float CalculateWaveDifficulty(int mapN, int waveN) const;
  static float CalculateWaveDifficulty(float waveNumber, float levelDiff, float waveDeltaDiff,
                                       float NEnemiesMultiplier);
  /// Squads from `waveSquads` until their difficulties reach `waveDifficulty`.
  std::vector<std::string> SelectSquadsLocation(float waveDifficulty,
                                                const std::vector<std::string>& waveSquads) const;
  std::string DrawRandomSquad(const std::vector<std::string>& waveSquads) const;
  /// One location's queue; `middleEnemy`, when given, comes before the middle squad.
  SpawnQueue QueueSelectedSquads(const std::vector<std::string>& waveSquadsSelected,
                                 Ref<EnemyTypeSO> middleEnemy) const;
  static SpawnQueue& AddQueueToQueue(SpawnQueue& queue1, const SpawnQueue& queue2);
  /// How much longer the waits are when the wave comes from more places.
  static float GetExtraTimeMultilocation(int nLocations);
  void ActivateWaveSpawnIndicators();
  /// The longest of the drawn locations' sums of waits.
  float GetNextWaveSpawnTime() const;
  void InitialiseNextWavePositionIndicators();
  void InitializeWeights();
  /// The position in the list of the first candidate whose path has the most waypoints.
  int GetLongestPathIndex(const std::vector<int>& candidatesIdxList) const;

  /// The paths of the drawn locations, in drawing order.
  std::vector<WaypointPath> GetWaveLocationsList() const;
  /// Empty for a location that the wave does not use.
  EnemyCounts GetWaveLocationEnemiesList(int locationIdx) const;
  const std::vector<Ref<EnemyTypeSO>>& GetWaveEnemiesList() const { return waveEnemyList; }
  const EnemyCounts& GetWaveEnemiesQuantityDict() const { return waveEnemiesQuantityDict; }
  Ref<SceneObject> GetWaveSpawnIndicator(int pathIdx) const {
    return waveSpawnIndicators.value_or(pathIdx, nullptr);
  }

  void SaveState() override;
  void LoadStateAwake() override;
  void LoadStateStart() override {}

  Event<> OnWavesStarting;
  Event<> OnNextWaveSet;
  Event<> OnBossWaveSet;
  Event<> OnWaveStarted;
  Event<> OnBossWaveStarted;
  Event<> OnWaveSpawned;
  Event<> OnAllWavesSpawned;

  /// How many waves of this level have started.
  int WaveNumber = 0;
  int totalWavesNumber = 0;
  /// Set with `WaveNumber` by a developer tool before the waves start, which then keep it.
  bool IsCheatWave = false;

  // The composed wave.

  std::vector<int> waveLocationIdxsList;
  /// Each location's queue; a boss's location comes first.
  OrderedMap<int, SpawnQueue> waveLocationsSpawns;
  OrderedMap<int, EnemyCounts> waveLocationEnemyQuantityDict;
  /// Squad enemies, and one for each boss or elite.
  EnemyCounts waveEnemiesQuantityDict;
  std::vector<Ref<EnemyTypeSO>> waveEnemyList;
  OrderedMap<int, float> spawnWeights;

 protected:
  void Awake() override;
  void Start() override { isFirstWave = false; }

  const SquadListSO& Squads() const { return *squadDB; }

  Ref<SquadListSO> squadDB;
  const MapsDB* mapDB = nullptr;
  float spawnTimeMultiplier = 1;
  Ref<ProceduralMapsGenerator> map;
  std::optional<std::vector<WaypointPath>> pathsList;
  Ref<SceneObject> spawnIndicatorTemplate;
  OrderedMap<int, Ref<SceneObject>> waveSpawnIndicators;
  int _longestPathIdx = 0;
  float _waveSpawnTimer = 0;
  bool isFirstWave = false;

  /// Of the alternating offset of spawned units.
  float spawnOffset = 0.3f;
  bool shouldSpawnOffsetRight = false;
  bool forceStartWave = false;

 private:
  Routine SpawnNextWave();
  Routine SpawnWave();
  Routine SpawnLocation(int locationIndex);
  Routine SpawnEnemy(WaypointPath path, Spawn spawn);
  void StartCountdown();
  /// In the editor, 8 sends the map's boss down the first path from the origin.
  void Update() override;

  void ShowIndicator(int pathIdx, bool withTimer);
  void HideAllIndicators();
  static int LocationsStep(int wavesStarted);

  RoutineHandle countdown;
  std::vector<RoutineHandle> locationRoutines;

  DESIGNER_FIELDS(WaveManager, spawnOffset)
};

}  // namespace keepward
