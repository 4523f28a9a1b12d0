#pragma once

#include <unordered_map>

#include "core/master_data/RunRows.h"
#include "enemies/data/Spawn.h"
#include "engine/content/Definition.h"
#include "engine/math/OrderedMap.h"

namespace keepward {

class EnemyTypeListSO;
class EnemyTypeSO;

/// The squads of the master data, as the waves need them: each squad's difficulty, the squads
/// allowed in each wave of each map with the hardest of them, a squad's timed spawn queue scaled
/// by the map's enemy count and the enemies-quantity curse, and the enemies of a list of squads.
///
/// A squad is up to three groups, each some enemies of one kind that come one after the other.
/// The column "Map{m}_{w}" of `SquadDB` allows a squad in wave w of map m.
class SquadListSO final : public Definition {
 public:
  using EnemyCounts = OrderedMap<Ref<EnemyTypeSO>, int>;

  void RetrieveDBData() const;

  /// The catalogue's own list, in row order; an empty one for a wave that has no column.
  const std::vector<std::string>& GetSquadListMapWave(int mapN, int waveN) const;
  /// Those squads whose every enemy is in the pool.
  std::vector<std::string> GetSquadListMapWaveEnemyPool(
      int mapN, int waveN, const std::vector<Ref<EnemyTypeSO>>& enemyPool) const;
  /// The hardest of the wave's squads; 0 for a wave that has no column.
  float GetMapWaveMaxDifficulty(int mapN, int waveN) const;
  /// 0 for an unknown squad.
  float GetSquadDifficulty(const std::string& squadId) const;
  const std::unordered_map<std::string, float>& GetSquadDifficultyDictionary() const;

  /// The squad's queue; `speedMultiplier` scales the wait after each group. Empty for an unknown
  /// squad.
  SpawnQueue GetPrepareTimedQueue(const std::string& squadId, float speedMultiplier) const;
  SpawnQueue GetSquadQueue(const SquadDB& squad, float squadWaitTimeMultiplier) const;
  Spawn GetSpawn(const std::string& enemyId, float timeAfterSpawn) const;
  /// Reads the enemy count of the run's current map and curses again.
  void GetMapNEnemiesMultiplier() const;
  float GetNEnemiesMultiplier() const { return nEnemiesMultiplier; }

  /// The distinct kinds of the squads, in order of first appearance.
  std::vector<Ref<EnemyTypeSO>> GetUniqueEnemiesSquadList(
      const std::vector<std::string>& squadList) const;
  /// How many of each kind the squads bring, at the last enemy count read.
  EnemyCounts GetEnemiesSquadList(const std::vector<std::string>& squadList) const;

  // For the developer log and for tuning.

  std::string GetSquadSummary(const std::string& squadId) const;
  void GetAllSquadsSummary() const;
  /// The squads nearest in difficulty; on equal distance, in row order.
  std::vector<std::string> GetClosestDifficultySquads(float difficulty, int nSquads) const;
  std::vector<std::string> GetSquadListBoundsFiltered(
      float minDifficulty, float maxDifficulty,
      const std::vector<std::string>& filteredSquadList) const;
  /// Always empty.
  std::vector<std::string> GetSquadListBounds(float minDifficulty, float maxDifficulty) const;
  /// Empty when no squad is above 0.
  std::string GetMostDifficultSquad() const;
  std::string GetMostDifficultSquadInPool(const std::vector<std::string>& squadPool) const;

  /// "Map{m}_{w}".
  static std::string WaveKey(int mapN, int waveN);

 private:
  void OnLoaded() override { isDataRetrieved = false; }
  void CheckContent() const override;

  const EnemyTypeListSO& Enemies() const;
  const SquadDB* FindSquad(const std::string& squadId) const;
  /// The groups that count: group 2 only with an enemy, group 3 only with groups 2 and 3.
  static int PresentGroups(const SquadDB& squad);
  int RoundedCount(int quantity) const;

  mutable std::unordered_map<std::string, const SquadDB*> squadIdDBDict;
  mutable std::unordered_map<std::string, float> squadDifficultyDict;
  mutable std::unordered_map<std::string, std::vector<std::string>> squadMapDict;
  mutable std::unordered_map<std::string, float> waveMapMaxDiffSDict;
  mutable bool isDataRetrieved = false;
  mutable float nEnemiesMultiplier = 1;
};

}  // namespace keepward
