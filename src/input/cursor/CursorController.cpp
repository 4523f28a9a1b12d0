/*
 * Confines the pointer to the window or frees it by the player's setting, at Start and after each
 * preference change. CursorVisibilityMaster sets the same lock mode, so the last of the two to run
 * decides.
 */
#include "input/cursor/CursorController.h"

#include "engine/platform/HardwareCursor.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"
#include "menus/settings/SettingsManager.h"

namespace keepward {

void CursorController::Awake() {
  settingsManager = FindOfType<SettingsManager>();
  if (settingsManager) {
    settingsManager->OnPreferenceChanged.Subscribe(this, &CursorController::ToggleCursorLock);
  }
}

void CursorController::ToggleCursorLock() {
  const bool lock = settingsManager && settingsManager->ShouldLockCursor();
  World::Get<HardwareCursor>().SetLockMode(lock ? CursorLockMode::Confined : CursorLockMode::None);
}

}  // namespace keepward
