#pragma once

#include "battle_ui/shop/ShopUI.h"
#include "core/contracts/ISaveable.h"
#include "engine/math/OrderedMap.h"
#include "engine/ui/Text.h"

namespace keepward {

/// The merchant's reroll: for Gold it draws the shown tab again. Each tab counts its own rerolls
/// during a visit, the first is free and the price climbs with the count; the counts start again
/// with every map and are kept in saves made between two maps.
class ShopRerollButton final : public Component, public ISaveable {
 public:
  void Reroll();
  int GetRerollCost() const;
  void ResetRerolls();
  void SetUpRerollButton();
  void ShowButtonAffordable();

  /// The count of that tab.
  int GetRerolls(ShopItemsType type) const { return rerollsPanelDictionary.value_or(type, 0); }

  void SaveState() override;
  void LoadStateAwake() override {}
  /// Ignores the saved counts in a level, where they would belong to a visit that is over.
  void LoadStateStart() override;

  Ref<Text> priceText;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void HandleTabChanged();

  Ref<Button> button;
  Ref<ShopUI> shopUI;
  OrderedMap<ShopItemsType, int> rerollsPanelDictionary;
  ShopItemsType currentShopPanel = ShopItemsType::Weapons;

  DESIGNER_FIELDS(ShopRerollButton, priceText)
};

}  // namespace keepward
