/*
 * Sells the tower on the node for which the tower menu was opened. Each opening runs HandleOpen,
 * which stores the node and its sale value and shows or hides the button; Sell then works from
 * those stored values. The subscription lasts until OnDestroy, because a button hidden over one
 * node must still hear the next opening.
 */
#include "battle_ui/towers/SellTower.h"

#include "battle_ui/hud/CollectCoinUI.h"
#include "battle_ui/towers/TowerUI.h"
#include "core/feedback/DamagePopupsSpawner.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/towers/BuildingNode.h"
#include "defenders/towers/BuildingsMaster.h"
#include "engine/scene/Find.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

namespace keepward {

void SellTower::Awake() {
  _towerUI = FindOfType<TowerUI>(Inactive::Include);
  if (const auto amount = Owner().Find("Amount")) _sellAmountText = amount->GetComponent<Text>();
  if (const auto button = GetComponent<Button>()) button->OnClick.Subscribe(this, &SellTower::Sell);
  if (_towerUI) _towerUI->OnOpenChooseUI.Subscribe(this, &SellTower::HandleOpen);
}

void SellTower::OnDestroy() {
  if (_towerUI) _towerUI->OnOpenChooseUI.Unsubscribe(this);
}

void SellTower::HandleOpen() {
  _activeBuildingNodePos = _towerUI->nodePosition;
  // Cleared before the early returns, so that nothing from the last opened node can still be sold.
  _activeBuildingNode = nullptr;
  _sellAmount = 0;
  // Nothing to sell over an empty plot, so the menu offers no sale there.
  GetObject()->SetActive(false);
  const auto buildings = BuildingsMaster::Instance;
  if (!buildings) return;
  _activeBuildingNode = buildings->GetBuildingNode(_activeBuildingNodePos);
  if (!_activeBuildingNode) return;
  _sellAmount = buildings->GetTowerCost(_activeBuildingNodePos);
  if (_sellAmountText) _sellAmountText->SetText(fmt::format("+{}", _sellAmount));
  GetObject()->SetActive(_sellAmount > 0);
}

void SellTower::Sell() {
  if (_sellAmount == 0 || !_activeBuildingNode) return;
  // The value is taken and zeroed before anything else happens, so a second press finds 0 and pays
  // nothing.
  const int amount = _sellAmount;
  _sellAmount = 0;
  if (DamagePopupsSpawner::Instance) {
    DamagePopupsSpawner::Instance->SpawnResourcesSpent(_activeBuildingNodePos,
                                                       static_cast<float>(amount));
  }
  if (BuildingsMaster::Instance) BuildingsMaster::Instance->SellTower(_activeBuildingNodePos);
  _activeBuildingNode->ResetTower();
  if (_towerUI && _towerUI->IsOpen()) _towerUI->CloseUI();
  // One branch or the other pays, never both, or the tower would be paid for twice. A tower shown
  // as "+40" passes on 40 either way.
  if (CollectCoinUI::Instance) {
    CollectCoinUI::Instance->CollectCurrency(Currency::Resources, amount);
  } else if (CurrenciesManager::Instance) {
    CurrenciesManager::Instance->AddCurrency(Currency::Resources, amount);
  }
}

}  // namespace keepward
