/*
 * Keeps a count of rerolls for each shop tab and derives the price from the count of the tab on
 * show, so a change of count or tab has to redraw the price, and a change of Gold the button's
 * state. Reroll pays, raises the count, has ShopUI draw the tab again and then shows the next
 * price. The counts go back to zero in Awake and at OnStartLevelPhase; LoadStateStart puts the
 * saved ones in their place outside a level.
 */
#include "battle_ui/shop/ShopRerollButton.h"

#include "core/stats/GlobalSpecialStatsManager.h"
#include "core/util/UtilsClass.h"
#include "defenders/CurrenciesManager.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "run/DifficultyManager.h"
#include "run/RunManager.h"

namespace keepward {
namespace {

// Saving and loading share this key; under another one, the counts in existing saves would not be
// found.
constexpr const char* kRerollsKey = "rerollsPanelDictionary";

/// The merchant's steps stop at 50, lower than the card screens'.
int RerollBase(int rerolls) {
  switch (rerolls) {
    case 0:
      return 0;
    case 1:
      return 10;
    case 2:
      return 20;
    default:
      return 50;
  }
}

}  // namespace

void ShopRerollButton::Awake() {
  shopUI = FindOfType<ShopUI>(Inactive::Include);
  button = GetComponent<Button>();
  // Also draws the button, so it comes after the button has been fetched.
  ResetRerolls();
}

void ShopRerollButton::Start() {
  if (const auto wallet = CurrenciesManager::Instance) {
    wallet->OnGoldAmountChanged.Subscribe(this, &ShopRerollButton::ShowButtonAffordable);
  }
  if (const auto run = RunManager::Instance) {
    run->OnStartLevelPhase.Subscribe(this, &ShopRerollButton::ResetRerolls);
  }
  if (shopUI) shopUI->OnShopTabChanged.Subscribe(this, &ShopRerollButton::HandleTabChanged);
  if (button) button->OnClick.Subscribe(this, &ShopRerollButton::Reroll);
  // OnShopTabChanged tells only of later switches, so the tab already on show is read once here.
  if (shopUI) currentShopPanel = shopUI->GetCurrentShopItemsType();
  SetUpRerollButton();
}

void ShopRerollButton::OnDestroy() {
  if (CurrenciesManager::Instance)
    CurrenciesManager::Instance->OnGoldAmountChanged.Unsubscribe(this);
  if (RunManager::Instance) RunManager::Instance->OnStartLevelPhase.Unsubscribe(this);
  if (shopUI) shopUI->OnShopTabChanged.Unsubscribe(this);
}

void ShopRerollButton::HandleTabChanged() {
  if (shopUI) currentShopPanel = shopUI->GetCurrentShopItemsType();
  SetUpRerollButton();
}

void ShopRerollButton::ResetRerolls() {
  rerollsPanelDictionary = {};
  for (const ShopItemsType type : {ShopItemsType::Weapons, ShopItemsType::Skills,
                                   ShopItemsType::Traits, ShopItemsType::Relics}) {
    rerollsPanelDictionary[type] = 0;
  }
  SetUpRerollButton();
}

int ShopRerollButton::GetRerollCost() const {
  const auto stats = GlobalSpecialStatsManager::Instance;
  const float discount = stats ? stats->GetSpecialStatValue(SpecialStat::RerollDiscount) : 0;
  const float curse =
      DifficultyManager::Instance ? DifficultyManager::Instance->GetRerollPriceMultiplier() : 0;
  const float base = static_cast<float>(RerollBase(GetRerolls(currentShopPanel)));
  // After two rerolls the base is 20; a discount of 0.25 and a curse of 0.5 make it 0.75 x 20 x
  // 1.5 = 22.5, shown and charged as 23. The first reroll has a base of 0 and stays free under any
  // curse.
  return UtilsClass::NormalIntRounding((1 - discount) * base * (1 + curse));
}

void ShopRerollButton::SetUpRerollButton() {
  ShowButtonAffordable();
  if (priceText) priceText->SetText(std::to_string(GetRerollCost()));
}

void ShopRerollButton::ShowButtonAffordable() {
  const auto wallet = CurrenciesManager::Instance;
  if (button) {
    button->SetInteractable(wallet && wallet->CanAffordCurrency(Currency::Gold, GetRerollCost()));
  }
}

void ShopRerollButton::Reroll() {
  // Taken before the count goes up, so the player pays the price of this reroll and not of the
  // next.
  const int cost = GetRerollCost();
  const auto wallet = CurrenciesManager::Instance;
  if (!wallet || !wallet->CanAffordCurrency(Currency::Gold, cost)) return;
  wallet->SpendCurrency(Currency::Gold, cost);
  ++rerollsPanelDictionary[currentShopPanel];
  if (shopUI) shopUI->RerollCurrentTab();
  // The raised count has changed the price: after the free reroll, the button now asks from a base
  // of 10.
  SetUpRerollButton();
}

void ShopRerollButton::SaveState() { SaveStore::Save(kRerollsKey, rerollsPanelDictionary); }

void ShopRerollButton::LoadStateStart() {
  const auto run = RunManager::Instance;
  if (run && run->Phase == PhaseType::Level) return;
  // The present counts are passed as the fallback for a save without this key.
  rerollsPanelDictionary = SaveStore::Load(kRerollsKey, rerollsPanelDictionary);
  SetUpRerollButton();
}

}  // namespace keepward
