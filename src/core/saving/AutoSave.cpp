#include "core/saving/AutoSave.h"

#include "battle_ui/choices/ChooseRelicUI.h"
#include "battle_ui/choices/ChooseWaveRewardUI.h"
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "battle_ui/shop/ShopUI.h"
#include "core/saving/SaveManager.h"
#include "core/scenes/LevelInitializer.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "engine/scene/Find.h"
#include "input/UIManager.h"
#include "run/RunManager.h"

namespace keepward {

void AutoSave::Awake() {
  if (const auto screen = FindOfType<ChooseWaveRewardUI>()) {
    screen->OnCloseChooseUI.Subscribe(this, &AutoSave::RequestSave);
  }
  if (const auto screen = FindOfType<ChooseRelicUI>()) {
    screen->OnCloseChooseUI.Subscribe(this, &AutoSave::RequestSave);
  }
  if (const auto popup = FindOfType<ShowDropObtainedUI>()) {
    popup->OnCloseUI.Subscribe(this, &AutoSave::HandleItemPopupClosed);
  }
  if (const auto shop = FindOfType<ShopUI>()) {
    shop->OnCloseShopUI.Subscribe(this, &AutoSave::RequestSave);
    shop->OnSaleItemsUpdated.Subscribe(this, [] { SaveManager::Instance->Save(); });
  }
  managerUI = FindOfType<UIManager>();
  if (const auto hero = FindWithTag("Player")) heroStats = hero->GetComponent<StatsSystem>();
}

void AutoSave::Start() {
  if (RunManager::Instance) {
    RunManager::Instance->OnStartLevelPhase.Subscribe(this, &AutoSave::HandleStartLevelPhase);
  }
}

void AutoSave::Update() {
  if (!isTryingToSave) return;
  const bool levelUpPending = heroStats && heroStats->IsPendingLevelup;
  // The tower menu changes nothing until a card is chosen, so it does not hold a save back.
  const bool panelOpen = managerUI && managerUI->IsInRealUI();
  CustomDebug::Log("A save waits: level-up pending {}, panel open {}", levelUpPending, panelOpen);
  if (levelUpPending || panelOpen) return;
  isTryingToSave = false;
  SaveManager::Instance->Save();
}

void AutoSave::HandleItemPopupClosed() {
  if (!SaveManager::Instance->IsNewLoad()) RequestSave();
}

void AutoSave::HandleStartLevelPhase() { StartRoutine(SaveOnceInitialized()); }

Routine AutoSave::SaveOnceInitialized() {
  // A fresh run announces its level while the scene is still starting up. Saving then would fill
  // the slot, and start-up would restore a level that never began.
  co_await Until([] { return LevelInitializer::Instance->IsInitialized; });
  SaveManager::Instance->Save();
}

}  // namespace keepward
