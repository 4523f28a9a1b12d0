#include "input/navigation/ShopUINavigation.h"

#include <algorithm>

#include "battle_ui/shop/ShopUI.h"
#include "engine/scene/Find.h"
#include "engine/ui/widgets/Selectable.h"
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

Ref<SceneObject> ShopUINavigation::GetFirstActiveInteractable() const {
  // A sold card, or one the wallet cannot pay, is greyed and takes no press: the selection passes
  // on to the next control that does.
  const auto first = std::ranges::find(_allInteractables, _firstExtra);
  for (auto each = first; each != _allInteractables.end(); ++each) {
    const Ref<Selectable> selectable =
        IsShown(*each) ? (*each)->GetComponent<Selectable>() : nullptr;
    if (selectable && selectable->IsInteractable()) return *each;
  }
  return MenuUINavigation::GetFirstActiveInteractable();
}

void ShopUINavigation::OnDestroy() {
  if (shop) {
    shop->OnShopTabChanged.Unsubscribe(this);
    shop->OnSaleItemsUpdated.Unsubscribe(this);
  }
  if (pages) pages->OnSwitchTab.Unsubscribe(this);
}

}  // namespace keepward
