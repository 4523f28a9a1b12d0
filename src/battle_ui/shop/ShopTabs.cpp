/*
 * Buttons, tab input and the cancel input act here on ShopUI, which holds the current tab. A
 * button press or a tab step ends in SelectFilter, which raises OnShopTabChanged, and each tab
 * button then locks itself if its own tab is shown. Subscriptions to the shop and the input last
 * until OnDestroy, so handlers test for themselves whether they apply.
 */
#include "battle_ui/shop/ShopTabs.h"

#include "engine/scene/Find.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"
#include "input/UIManager.h"

namespace keepward {
namespace {

// Must match the number of ShopItemsType values, which count up from 0, or Step would skip a tab
// or produce a value with no tab.
constexpr int kTabCount = 4;

}  // namespace

// Tab buttons

void FilterButtonShopUI::Awake() {
  button = GetComponent<Button>();
  shop = FindOfType<ShopUI>(Inactive::Include);
  if (button) {
    button->OnClick.Subscribe(this, [this] {
      if (shop) shop->SelectFilter(shopItemsType);
    });
  }
  if (shop) shop->OnShopTabChanged.Subscribe(this, &FilterButtonShopUI::HandleTabChanged);
}

void FilterButtonShopUI::OnDestroy() {
  if (shop) shop->OnShopTabChanged.Unsubscribe(this);
}

void FilterButtonShopUI::HandleTabChanged() {
  if (!button || !shop) return;
  button->SetInteractable(!shop->IsShowingGoods() ||
                          shop->GetCurrentShopItemsType() != shopItemsType);
}

// Turning tabs

void ShopBuyPanelSwitcher::Start() {
  if (const auto input = GameInput::Instance) {
    input->OnUINextTabAction.Subscribe(this, [this] { Step(+1); });
    input->OnUIPrevTabAction.Subscribe(this, [this] { Step(-1); });
    subscribed = true;
  }
}

void ShopBuyPanelSwitcher::OnDestroy() {
  if (!subscribed || !GameInput::Instance) return;
  GameInput::Instance->OnUINextTabAction.Unsubscribe(this);
  GameInput::Instance->OnUIPrevTabAction.Unsubscribe(this);
}

void ShopBuyPanelSwitcher::Step(int direction) {
  const auto shop = ShopUI::Instance;
  // The input stays subscribed while this object is hidden, so a press must be ignored then.
  if (!GetObject()->IsActiveInHierarchy() || !shop) return;
  const int current = static_cast<int>(shop->currentShopItemsType);
  // Adding kTabCount first keeps the left side positive, as % keeps the sign in C++: back from 0
  // gives (0 + 4 - 1) % 4 = 3, and on from 3 gives (3 + 4 + 1) % 4 = 0.
  const auto next = static_cast<ShopItemsType>((current + kTabCount + direction) % kTabCount);
  shop->SelectFilter(next);
  UpdateInteractableButtons(next);
}

void ShopBuyPanelSwitcher::UpdateInteractableButtons(ShopItemsType current) {
  const int index = static_cast<int>(current);
  if (_interactableButtons.empty() || static_cast<int>(_interactableButtons.size()) < index) return;
  for (size_t k = 0; k < _interactableButtons.size(); ++k) {
    if (_interactableButtons[k])
      _interactableButtons[k]->SetInteractable(static_cast<int>(k) != index);
  }
}

// Cancel

void OnCancelCloseShop::Start() {
  shop = FindOfType<ShopUI>(Inactive::Include);
  if (const auto input = GameInput::Instance) {
    input->OnCancelUIAction.Subscribe(this, &OnCancelCloseShop::HandleCancel);
    subscribed = true;
  }
}

void OnCancelCloseShop::OnDestroy() {
  if (subscribed && GameInput::Instance) GameInput::Instance->OnCancelUIAction.Unsubscribe(this);
}

void OnCancelCloseShop::HandleCancel() {
  // The counter is a frame behind, so a dialog that the same press closes still counts.
  const int open = UIManager::Instance ? UIManager::Instance->NUIsOpen() : 0;
  // With a count of 1 the shop closes, with 2 it stays.
  if (shop && shop->IsOpen() && open <= 1) shop->CloseUI();
}

}  // namespace keepward
