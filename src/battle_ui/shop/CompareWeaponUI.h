#pragma once

#include <functional>

#include "battle_ui/choices/WeaponCardsPanel.h"

namespace keepward {

/// A weapon on sale beside the two that the hero holds, before he buys it: its price, what each
/// owned one would bring if broken up, and how the weapon's stats compare with theirs. Its card
/// buys it, when the player can afford it; the cancel key closes the panel.
class CompareWeaponUI final : public WeaponCardsPanel {
 public:
  /// `cost` is the price in Gold after the discounts; `onPurchaseAction` buys.
  void ShowCompareWeaponUI(Ref<WeaponSO> weapon, int cost, std::function<void()> onPurchaseAction);
  void CloseUI();

 private:
  void Start() override;
  void OnDestroy() override;
  void HandleCancel();
  std::string GetPriceText(const WeaponSO& weapon, WeaponPart part) const override;
  void SetUpButton(const Ref<SceneObject>& card, const Ref<WeaponSO>& weapon,
                   WeaponPart part) override;
  bool HidesEmptyCards() const override { return true; }

  int cost = 0;
  std::function<void()> onPurchaseAction;
  bool subscribedToInput = false;
};

}  // namespace keepward
