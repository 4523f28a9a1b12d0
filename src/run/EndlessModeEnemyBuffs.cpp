/*
 * Answers a buffed stat with one shared value while endless play is active, and with 0 at other
 * times.
 */
#include "run/EndlessModeEnemyBuffs.h"

#include "run/EndlessModeManager.h"

namespace keepward {

float EndlessModeEnemyBuffs::GetPercentageModifiers(Stat stat) const {
  const Ref<EndlessModeManager> endless = EndlessModeManager::Instance;
  if (!endless || !endless->IsEndlessModeActive()) return 0;
  return std::ranges::count(buffStats, stat) > 0 ? buffValue : 0;
}

}  // namespace keepward
