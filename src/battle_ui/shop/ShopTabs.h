#pragma once

#include <vector>

#include "battle_ui/shop/ShopUI.h"

namespace keepward {

/// One tab button of the merchant's shop: a press shows its tab, and it cannot be pressed while its
/// tab is the one shown.
class FilterButtonShopUI final : public Component {
 public:
  ShopItemsType shopItemsType = ShopItemsType::Weapons;

 private:
  void Awake() override;
  void OnDestroy() override;
  void HandleTabChanged();

  Ref<Button> button;
  Ref<ShopUI> shop;

  DESIGNER_FIELDS(FilterButtonShopUI, shopItemsType)
};

/// Turns the merchant's tabs with the previous-tab and next-tab input, round and round, while the
/// page of goods is shown.
class ShopBuyPanelSwitcher final : public Component {
 public:
  /// Button k belongs to tab k.
  std::vector<Ref<Button>> _interactableButtons;

  void UpdateInteractableButtons(ShopItemsType current);

 private:
  void Start() override;
  void OnDestroy() override;
  void Step(int direction);

  bool subscribed = false;

  DESIGNER_FIELDS(ShopBuyPanelSwitcher, _interactableButtons)
};

/// Closes the shop on the cancel input, unless that press was meant for a dialog above it.
class OnCancelCloseShop final : public Component {
 private:
  void Start() override;
  void OnDestroy() override;
  void HandleCancel();

  Ref<ShopUI> shop;
  bool subscribed = false;
};

}  // namespace keepward
