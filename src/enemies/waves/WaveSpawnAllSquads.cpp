/*
 * Selects squads by difficulty bounds at the start and builds a wave from all of them at location
 * 0.
 */
#include "enemies/waves/WaveSpawnAllSquads.h"

#include "enemies/data/SquadListSO.h"

namespace keepward {

void WaveSpawnAllSquads::Start() {
  // The level's set-up gives the map's count again.
  totalWavesNumber = 1;
  // Filled before the base class starts, because SetNextWave reads this list for both the queue
  // and the enemy kinds.
  spawnSquads = Squads().GetSquadListBounds(minDifficulty * 10, maxDifficulty * 3);
  WaveManager::Start();
}

void WaveSpawnAllSquads::SetNextWave() {
  waveLocationsSpawns = {};
  waveLocationIdxsList = {0};
  waveLocationsSpawns[0] = QueueSelectedSquads(spawnSquads, nullptr);
  if (const auto indicator = GetWaveSpawnIndicator(0)) indicator->SetActive(true);
  waveEnemyList = Squads().GetUniqueEnemiesSquadList(spawnSquads);
}

}  // namespace keepward
