/*
 * Works out the level from the stored XP on waking, without raising the event; the later setters
 * do raise it.
 */
#include "run/scores/MasteryManager.h"

#include "engine/storage/PreferenceStore.h"

namespace keepward {
void MasteryManager::Awake() {
  Instance = this;
  CalculateLevel(PreferenceStore::Get(kTotalXPKey, 0));
}

int MasteryManager::LevelForXP(int totalXP) {
  int level = 1;
  // Each level's cost is paid before the next is tried. 700 XP pay 300 for level 2 and 350 for
  // level 3; the 50 left fall short of 400, so the level is 3.
  for (int cost = GetXPToLevel(2); totalXP >= cost; cost += 50) {
    ++level;
    totalXP -= cost;
  }
  return level;
}

void MasteryManager::UpdateLevel(int level) {
  _level = level;
  OnMasteryLevelChanged.Raise();
}

void MasteryManager::SetAllUnlocked(bool shouldUnlockAll) {
  _allUnlocked = shouldUnlockAll;
  OnMasteryLevelChanged.Raise();
}

}  // namespace keepward
