/*
 * Prepares the run, the hero and the shop's stock, and then opens the shop on one tab. Gold comes
 * before the purchase that may need it, and prices and the sold item are settled before the panel
 * opens.
 */
#include "devtools/ShopPreview.h"

#include "battle_ui/shop/ForgePanelSwitcher.h"
#include "battle_ui/shop/ShopUI.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/WeaponManager.h"
#include "devtools/ReachTransition.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"

namespace keepward {

Routine ShopPreview::Preview() {
  co_await ReachTransition(mapN);
  if (CurrenciesManager::Instance) CurrenciesManager::Instance->AddCurrency(Currency::Gold, gold);
  const auto hero = FindWithTag("Player");
  if (const auto weapons = hero ? hero->GetComponent<WeaponManager>() : nullptr;
      weapons && !secondaryWeapon.empty()) {
    weapons->UpdateSecondaryWeapon(
        Content().Catalogue<WeaponListSO>()->GetWeaponById(secondaryWeapon));
  }
  const auto shop = ShopUI::Instance;
  if (!shop) co_return;
  const auto type = static_cast<ShopItemsType>(tab);
  // A reference, so the discounts below reach the shop's own stock. A `tab` that matches none of
  // the three named types falls to the relics.
  auto& list = type == ShopItemsType::Weapons  ? shop->onSaleWeapons
               : type == ShopItemsType::Traits ? shop->onSaleTraits
               : type == ShopItemsType::Skills ? shop->onSaleSkills
                                               : shop->onSaleRelics;
  for (size_t i = 0; i < list.size(); ++i) {
    // The first item keeps its price: with three items and 0.2, just the second and third are
    // discounted.
    if (discount > 0 && i > 0) list[i].discountedPct = discount;
  }
  // An empty tab has no first item to buy.
  if (soldFirst && !list.empty()) shop->PurchaseItem(list.front().item);
  shop->OpenUI();
  shop->SelectFilter(type);
  // The pages take their default as they first wake, with the panel.
  co_await NextFrame();
  if (const auto switcher = shop->GetComponent<ForgePanelSwitcher>(); forge && switcher) {
    switcher->SwitchToForge();
  }
}

}  // namespace keepward
