/*
 * Drives the tower menu in one routine whose steps build on each other: registry, currency, menu,
 * card. An index out of range ends it early and leaves what was already done in place.
 */
#include "devtools/TowerMenuPreview.h"

#include "battle_ui/towers/ShowRangeIndicatorUpgrade.h"
#include "battle_ui/towers/TowerUI.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/towers/BuildingNode.h"
#include "defenders/towers/BuildingsMaster.h"

namespace keepward {

Routine TowerMenuPreview::Preview() {
  co_await Until([] {
    return BuildingsMaster::Instance && BuildingsMaster::Instance->IsTrackingBuildingNodes();
  });
  co_await Seconds(0.2f);
  if (CurrenciesManager::Instance && resources > 0) {
    CurrenciesManager::Instance->AddCurrency(Currency::Resources, resources);
  }
  const auto nodes = BuildingsMaster::Instance->GetAllBuildingNodes();
  if (nodeIndex < 0 || nodeIndex >= static_cast<int>(nodes.size())) co_return;
  nodes[nodeIndex]->BuildUpgradeTower();
  // The cards are looked up only after the menu's transition has had its time, plus a tenth of a
  // second.
  co_await RealSeconds(TowerUI::_optionsTransitionDuration + 0.1f);
  const auto menu = TowerUI::Instance;
  // The default `hoverCard` of -1 stops here, with no card previewed.
  if (!menu || hoverCard < 0 || hoverCard >= static_cast<int>(menu->GetCards().size())) co_return;
  const auto card = menu->GetCards()[hoverCard];
  if (const auto button = card->Find("Button")) {
    if (const auto preview = button->GetComponent<TowerCardPreview>()) preview->Show(true);
  }
}

}  // namespace keepward
