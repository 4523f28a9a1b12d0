#include "input/navigation/ShopUINavigation.h"

#include "battle_ui/ShopUI.h"
#include "engine/scene/Find.h"
#include "menus/switchers/UISwitcher.h"

namespace keepward {

void ShopUINavigation::Awake() {
  MenuUINavigation::Awake();
  shop = FindOfType<ShopUI>(Inactive::Include);
  if (!shop) return;
  shop->OnShopTabChanged.Subscribe(this, &ShopUINavigation::HandleShopChanged);
  shop->OnSaleItemsUpdated.Subscribe(this, &ShopUINavigation::HandleShopChanged);
  pages = shop->GetComponentInChildren<UISwitcher>(Inactive::Include);
  if (pages) pages->OnSwitchTab.Subscribe(this, &ShopUINavigation::HandleShopChanged);
}

void ShopUINavigation::OnDestroy() {
  if (shop) {
    shop->OnShopTabChanged.Unsubscribe(this);
    shop->OnSaleItemsUpdated.Unsubscribe(this);
  }
  if (pages) pages->OnSwitchTab.Unsubscribe(this);
}

}  // namespace keepward
