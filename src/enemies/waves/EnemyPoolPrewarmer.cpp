/*
 * Fills the enemy pool ahead of a wave: each time the next wave is set, a routine compares the
 * wave's counts with what the pool holds and makes the missing units one by one.
 */
#include "enemies/waves/EnemyPoolPrewarmer.h"

#include <cmath>

#include "core/util/Helpers.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyPoolManager.h"
#include "enemies/WaveManager.h"

namespace keepward {

void EnemyPoolPrewarmer::Start() {
  if (WaveManager::Instance) {
    WaveManager::Instance->OnNextWaveSet.Subscribe(this, &EnemyPoolPrewarmer::OnNextWaveSetup);
  }
}

void EnemyPoolPrewarmer::OnNextWaveSetup() { StartPrewarming(); }

void EnemyPoolPrewarmer::StartPrewarming() {
  // A routine of the previous wave that is still at work goes on beside this one.
  StartRoutine(Prewarm(WaveManager::Instance->waveEnemiesQuantityDict));
}

// The counts are taken by value, so the routine keeps its own copy across its pauses.
Routine EnemyPoolPrewarmer::Prewarm(OrderedMap<Ref<EnemyTypeSO>, int> counts) {
  for (const auto& [enemy, count] : counts) {
    const auto pool = EnemyPoolManager::Instance;
    if (!pool) co_return;
    // Rounds up: a share of 0.8 of 6 units is 4.8, so 5 are wanted, and with 2 already waiting 3
    // are made.
    const int wanted = static_cast<int>(std::ceil(prewarmPercentage * static_cast<float>(count)));
    const int toInstantiate = std::max(0, wanted - pool->GetCurrentPoolSize(enemy));
    for (int i = 0; i < toInstantiate; ++i) {
      pool->AddToPool(enemy, pool->InstantiateNewEnemy(enemy));
      co_await Helpers::GetWait(waitBetweenInstantiations);
    }
  }
}

}  // namespace keepward
