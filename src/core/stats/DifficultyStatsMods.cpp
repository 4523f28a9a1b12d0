/*
 * Passes each stat query on to the difficulty manager, together with whether this unit is an
 * enemy, which is settled once on waking. Without a manager the answer is 0, which changes
 * nothing.
 */
#include "core/stats/DifficultyStatsMods.h"

#include "enemies/EnemyTypeHolder.h"
#include "run/DifficultyManager.h"

namespace keepward {

void DifficultyStatsMods::Awake() { isEnemy = bool(GetComponent<EnemyTypeHolder>()); }

float DifficultyStatsMods::GetAdditiveModifiers(Stat stat) const {
  const auto difficulty = DifficultyManager::Instance;
  return difficulty ? difficulty->GetDifficultyStatModAdditive(stat, isEnemy) : 0;
}

float DifficultyStatsMods::GetPercentageModifiers(Stat stat) const {
  const auto difficulty = DifficultyManager::Instance;
  return difficulty ? difficulty->GetDifficultyStatModPercentage(stat, isEnemy) : 0;
}

}  // namespace keepward
