/*
 * Start subscribes before it hides its own object, and each save switches the object on again
 * before starting the routine that hides it after `showTime` seconds.
 */
#include "battle_ui/hud/GameSavedUI.h"

#include "core/saving/SaveManager.h"

namespace keepward {

void GameSavedUI::Start() {
  if (const auto saves = SaveManager::Instance) {
    saves->OnSaved.Subscribe(this, &GameSavedUI::HandleSaved);
  }
  GetObject()->SetActive(false);
}

void GameSavedUI::HandleSaved() {
  GetObject()->SetActive(true);
  StartRoutine(HideLater());
}

Routine GameSavedUI::HideLater() {
  co_await Seconds(showTime);
  GetObject()->SetActive(false);
}

}  // namespace keepward
