/*
 * Adds mastery XP to a stored total, saves it and passes the matching level to MasteryManager
 * before the continue action runs.
 */
#include "battle_ui/GrantXPDeleteFire.h"

#include "engine/storage/PreferenceStore.h"
#include "run/MasteryManager.h"

namespace keepward {

void GrantXPDeleteFire::GrantXP(int xp, std::function<void()> onContinueAction) {
  // A negative grant counts as 0, so it cannot lower the total.
  const int total = PreferenceStore::Get("TotalMasteryXP", 0) + std::max(xp, 0);
  PreferenceStore::Set("TotalMasteryXP", total);
  PreferenceStore::Save();
  if (const auto mastery = MasteryManager::Instance)
    mastery->UpdateLevel(MasteryManager::LevelForXP(total));
  if (onContinueAction) onContinueAction();
}

}  // namespace keepward
