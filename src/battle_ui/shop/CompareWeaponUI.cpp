/*
 * Holds one offer at a time, a price and a purchase callback, which the overrides use for the card
 * marked New. ShowCompareWeaponUI stores both before it calls Open, so that a card set up there
 * finds the new price.
 */
#include "battle_ui/shop/CompareWeaponUI.h"

#include "defenders/CurrenciesManager.h"
#include "defenders/data/WeaponSO.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"

namespace keepward {

void CompareWeaponUI::Start() {
  WeaponCardsPanel::Start();
  if (const auto input = GameInput::Instance) {
    input->OnCancelUIAction.Subscribe(this, &CompareWeaponUI::HandleCancel);
    // Start may find no GameInput, so OnDestroy needs to know whether there is a subscription to
    // take back.
    subscribedToInput = true;
  }
}

void CompareWeaponUI::OnDestroy() {
  if (subscribedToInput && GameInput::Instance) {
    GameInput::Instance->OnCancelUIAction.Unsubscribe(this);
  }
}

void CompareWeaponUI::ShowCompareWeaponUI(Ref<WeaponSO> weapon, int price,
                                          std::function<void()> purchase) {
  if (!weapon) return;
  cost = price;
  onPurchaseAction = std::move(purchase);
  Open(weapon);
}

void CompareWeaponUI::CloseUI() {
  HidePanel();
  OnCloseUI.Raise();
}

void CompareWeaponUI::HandleCancel() {
  // The subscription outlasts each showing; without this test the cancel key would raise OnCloseUI
  // for a hidden panel.
  if (IsShown()) CloseUI();
}

// An owned weapon can only be broken up, so that is what its card says it would bring.
std::string CompareWeaponUI::GetPriceText(const WeaponSO& weapon, WeaponPart part) const {
  if (part == WeaponPart::New) return fmt::format("{}", cost);
  return fmt::format("+ {}", GetSalvageValue(weapon));
}

void CompareWeaponUI::SetUpButton(const Ref<SceneObject>& card, const Ref<WeaponSO>& /*weapon*/,
                                  WeaponPart part) {
  if (part != WeaponPart::New) return;
  const auto button = card->GetComponentInChildren<Button>(Inactive::Include);
  if (!button) return;
  // Handlers from an earlier weapon must go, or one click would run the purchase more than once.
  button->OnClick.Clear();
  button->OnClick.Subscribe(this, [this] {
    const auto wallet = CurrenciesManager::Instance;
    if (!wallet || !wallet->CanAffordCurrency(Currency::Gold, cost)) return;
    if (onPurchaseAction) onPurchaseAction();
    CloseUI();
  });
}

}  // namespace keepward
