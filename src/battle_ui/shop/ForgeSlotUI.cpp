/*
 * Keeps a card in step with one weapon slot. SetUpWeapon reads the slot, SetupWeapon works out the
 * next level, its price and whether the kind is at its top, and the visuals and buttons are then
 * drawn from those results. Opening the shop and both weapon events run this whole chain, while a
 * change of Gold only checks the buttons again. A press asks through ConfirmForge, and a yes ends
 * in PurchaseItem.
 */
#include "battle_ui/shop/ForgeSlotUI.h"

#include "battle_ui/scores/ScoreItemLocalization.h"
#include "battle_ui/shop/ShopUI.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "core/util/UtilsClass.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/WeaponManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "menus/ConfirmUI.h"
#include "menus/tooltips/TooltipFiller.h"

namespace keepward {

// The discount is a share: a base price of 100 at 0.2 gives 100 x 1.5 x 0.8 = 120, and 101 without
// a discount gives 151.5, so 152.
int ForgeSlotUI::ForgeCost(int basePrice, float discount) {
  return UtilsClass::NormalIntRounding(static_cast<float>(basePrice) * FORGE_COST_MULTIPLIER *
                                       (1 - discount));
}

void ForgeSlotUI::Awake() {
  allWeapons = Content().Catalogue<WeaponListSO>();
  if (const auto hero = FindWithTag("Player")) weaponManager = hero->GetComponent<WeaponManager>();
  allPurchaseButtons = GetObject()->GetComponentsInChildren<Button>(Inactive::Include);
  tooltip = GetComponent<TooltipFiller>();
  confirmUI = FindOfType<ConfirmUI>(Inactive::Include);
  if (const auto currencies = CurrenciesManager::Instance) {
    currencies->OnGoldAmountChanged.Subscribe(this, &ForgeSlotUI::ShowButtonAffordable);
  }
  if (weaponManager) {
    weaponManager->OnWeaponChanged.Subscribe(this, &ForgeSlotUI::SetUpWeapon);
    weaponManager->OnWeaponObtained.Subscribe(this, &ForgeSlotUI::SetUpWeapon);
  }
}

void ForgeSlotUI::Start() {
  // The price depends on ForgeDiscount too, which no subscription made in Awake follows, so each
  // opening of the shop works it out again.
  if (const auto shop = FindOfType<ShopUI>(Inactive::Include)) {
    shop->OnOpenShopUI.Subscribe(this, &ForgeSlotUI::SetUpWeapon);
  }
  SetUpWeapon();
}

void ForgeSlotUI::SetUpWeapon() {
  if (!weaponManager) return;
  SetupWeapon(IsMainWeapon ? weaponManager->GetMainWeapon() : weaponManager->GetSecondaryWeapon());
}

void ForgeSlotUI::SetupWeapon(const Ref<WeaponSO>& weapon) {
  // Comes before the return, so that an emptied slot hides the card and a weapon put there later
  // shows it again.
  GetObject()->SetActive(static_cast<bool>(weapon));
  if (!weapon || !allWeapons) return;
  const int max = allWeapons->GetWeaponTypeMaxLevel(weapon);
  upgradedWeapon = allWeapons->GetNextLevelWeapon(weapon);
  // A kind whose next level is missing from the catalogue goes no further: a forge would charge
  // and hand back the same weapon.
  isAtMax = weapon->level >= max || upgradedWeapon == weapon;
  const auto special = GlobalSpecialStatsManager::Instance;
  const float discount = special ? special->GetSpecialStatValue(SpecialStat::ForgeDiscount) : 0;
  // The base is the cost of the weapon to be made, not of the one held.
  weaponCost = ForgeCost(upgradedWeapon->GetCost(), discount);
  SetUpVisuals(upgradedWeapon);
  // Must follow the price and isAtMax, since both decide whether the buttons can be pressed.
  SetUpPurchaseButtons();
}

void ForgeSlotUI::SetUpVisuals(const Ref<WeaponSO>& weapon) {
  if (iconField) iconField->SetSprite(weapon->sprite);
  if (nameField) nameField->SetText(weapon->GetTitle());
  if (costField) costField->SetText(isAtMax ? "" : FormatGroupedThousands(weaponCost));
  if (forgeLevelField) {
    forgeLevelField->SetText(isAtMax ? "MAX" : UtilsClass::ConvertIntToRoman(weapon->level));
  }
  if (maxLevelField) maxLevelField->SetActive(isAtMax);
  if (tooltip)
    tooltip->SetDisplayable(weapon.As<ITooltipDisplayable>(), weapon->level, Rarity::None, true);
}

void ForgeSlotUI::SetUpPurchaseButtons() {
  ShowButtonAffordable();
  for (const Ref<Button>& button : allPurchaseButtons) {
    if (!button) continue;
    // Each refresh comes through here; if the old handlers stayed, one press after three refreshes
    // would ask three times.
    button->OnClick.Clear();
    button->OnClick.Subscribe(this, &ForgeSlotUI::ConfirmForge);
  }
}

void ForgeSlotUI::ShowButtonAffordable() {
  const auto currencies = CurrenciesManager::Instance;
  const bool canForge =
      !isAtMax && currencies && currencies->CanAffordCurrency(Currency::Gold, weaponCost);
  for (const Ref<Button>& button : allPurchaseButtons) {
    if (button) button->SetInteractable(canForge);
  }
}

// The confirmation comes later, so the weapon and price are taken as they are now.
void ForgeSlotUI::ConfirmForge() {
  if (!confirmUI || !upgradedWeapon || isAtMax) return;
  confirmUI->ShowForgeConfirmUI(*upgradedWeapon, weaponCost, [card = Ref<ForgeSlotUI>(this)] {
    // The card may have been destroyed before the player answers.
    if (!card) return;
    if (card->onForgeFeedbacks) card->onForgeFeedbacks->Play();
    card->PurchaseItem();
  });
}

void ForgeSlotUI::PurchaseItem() {
  // Tests again what the button and ConfirmForge tested, because the slot or the Gold may have
  // changed while the question was open.
  if (!upgradedWeapon || isAtMax || !weaponManager) return;
  const auto currencies = CurrenciesManager::Instance;
  if (!currencies || !currencies->CanAffordCurrency(Currency::Gold, weaponCost)) return;
  // A refresh replaces upgradedWeapon, so the local copy keeps hold of the weapon being paid for.
  const Ref<WeaponSO> forged = upgradedWeapon;
  // Paid before the weapon is handed over: a refresh set off by the new weapon would put the
  // following level's price in weaponCost.
  currencies->SpendCurrency(Currency::Gold, weaponCost);
  if (IsMainWeapon) {
    weaponManager->UpdateMainWeapon(forged);
  } else {
    weaponManager->UpdateSecondaryWeapon(forged);
  }
}

}  // namespace keepward
