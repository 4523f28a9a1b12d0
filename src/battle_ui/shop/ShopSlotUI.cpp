/*
 * Turns one item into a card and carries it through its sale. Setup stores the item and its share
 * off, from which prices, buttons and the question to the player are all worked out. A press goes
 * through AskToBuy, ConfirmPurchase and PurchaseItem, and the comparison joins that path at
 * AskToBuy. Once soldOut is set, each of these steps returns at once and the buttons stay locked
 * until Setup runs again. A change of Gold comes in through ShowButtonAffordable, which also
 * writes the prices anew.
 */
#include "battle_ui/shop/ShopSlotUI.h"

#include <string>
#include <vector>

#include "abilities/data/RelicSO.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillsListSO.h"
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "battle_ui/scores/ScoreItemLocalization.h"
#include "battle_ui/shop/CompareWeaponUI.h"
#include "battle_ui/shop/ShopUI.h"
#include "core/feedback/DamagePopupsSpawner.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "core/util/UtilsClass.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/TraitSO.h"
#include "defenders/data/WeaponSO.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "menus/ConfirmUI.h"
#include "menus/tooltips/TooltipFiller.h"
#include "run/DifficultyManager.h"

namespace keepward {
namespace {

constexpr const char* kFormerPriceColor = "#9a8a72";

// Lets a card go without some of its text fields.
void Write(const Ref<Text>& field, const std::string& text) {
  if (field) field->SetText(text);
}

/// What the card says of its item. A trait lists its gain at every rarity, more lines than a card
/// holds, so its card gives the weakest and the strongest; which one the hero gets is drawn when it
/// is bought.
std::string CardDescription(const IDisplayable& item) {
  const auto* trait = dynamic_cast<const TraitSO*>(&item);
  if (!trait) return item.GetDescription();
  std::vector<Rarity> held;
  // Runs from the weakest to the strongest, so that the first and last entries held are the two
  // extremes.
  for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary}) {
    if (trait->HasRarity(rarity)) held.push_back(rarity);
  }
  // With two rarities or fewer there is nothing in between to leave out. A trait held at all four
  // gives only Common and Legendary.
  if (held.size() <= 2) return item.GetDescription();
  std::string text;
  for (const Rarity rarity : {held.front(), held.back()}) {
    text += UtilsClass::GetLocalizedRarityName(rarity) + ": " + trait->GetDescriptionLevel(rarity);
  }
  return text;
}

}  // namespace

void ShopSlotUI::Awake() {
  shop = FindOfType<ShopUI>(Inactive::Include);
  confirm = FindOfType<ConfirmUI>(Inactive::Include);
  compare = FindOfType<CompareWeaponUI>(Inactive::Include);
}

void ShopSlotUI::Start() { Subscribe(); }
void ShopSlotUI::OnEnable() { Subscribe(); }
void ShopSlotUI::OnDisable() { Unsubscribe(); }
void ShopSlotUI::OnDestroy() { Unsubscribe(); }

// Start and OnEnable both call this: a wallet missing at the one is tried again at the other, and
// the flag keeps a second call from subscribing twice.
void ShopSlotUI::Subscribe() {
  const auto wallet = CurrenciesManager::Instance;
  if (subscribed || !wallet) return;
  wallet->OnGoldAmountChanged.Subscribe(this, &ShopSlotUI::ShowButtonAffordable);
  subscribed = true;
}

void ShopSlotUI::Unsubscribe() {
  if (subscribed && CurrenciesManager::Instance) {
    CurrenciesManager::Instance->OnGoldAmountChanged.Unsubscribe(this);
  }
  // Cleared even when the wallet is gone, so that the next OnEnable can subscribe to a new one.
  subscribed = false;
}

int ShopSlotUI::GetPurchasingCost(const IDisplayable& item, float discountPct) {
  const auto stats = GlobalSpecialStatsManager::Instance;
  const float shopDiscount = stats ? stats->GetSpecialStatValue(SpecialStat::ShopDiscount) : 0;
  const float curse =
      DifficultyManager::Instance ? DifficultyManager::Instance->GetShopPriceMultiplier() : 0;
  const float cost = static_cast<float>(item.GetCost());
  return UtilsClass::NormalIntRounding((1 - discountPct) *
                                       ((1 - shopDiscount) * cost * (1 + curse)));
}

void ShopSlotUI::Setup(Ref<IDisplayable> item, bool purchased, float discountPct) {
  shopSlot = item;
  _discountPct = discountPct;
  soldOut = false;
  // Without an item the card keeps its earlier look, but its purchase steps do nothing.
  if (!shopSlot) return;
  const Rarity rarity = ShowDropObtainedUI::GetRarity(*shopSlot);
  if (iconField) {
    iconField->SetSprite(shopSlot->GetImage());
    iconField->properties.Set(MaterialColor::Outline, UtilsClass::GetRarityColor(rarity));
  }
  Write(nameField, shopSlot->GetTitle());
  Write(descriptionField, CardDescription(*shopSlot));
  if (discountPanel) discountPanel->SetActive(_discountPct > 0);
  // The lower price may stand in the row of the full one, which then centres without it.
  if (discountedPriceField) discountedPriceField->GetObject()->SetActive(_discountPct > 0);
  WritePrices();

  // A skill upgrade shows the skill it improves, with its own picture as a badge.
  const auto relic = shopSlot.As<RelicSO>();
  const auto upgraded =
      relic && relic->IsSkillUpgrade()
          ? Content().Catalogue<SkillsListSO>()->GetSkillSOFromId(relic->GetRequiredSkill())
          : nullptr;
  // Takes the place of the relic's own picture set above. An upgrade is found only through a
  // relic, so relic is not null where upgraded is set.
  if (upgraded && iconField) iconField->SetSprite(upgraded->GetImage());
  if (subIconField) {
    subIconField->GetObject()->SetActive(bool(upgraded));
    if (upgraded) subIconField->SetSprite(relic->GetImage());
  }

  SetUpPurchaseButtons();
  // Must follow SetUpPurchaseButtons, which fills the list of buttons that ShowSoldOut locks.
  if (purchased) ShowSoldOut();

  const auto weapon = shopSlot.As<WeaponSO>();
  const auto tooltip = shopSlot.As<ITooltipDisplayable>();
  if (const auto filler = GetComponentInChildren<TooltipFiller>(Inactive::Include)) {
    filler->SetDisplayable(tooltip, weapon ? weapon->level : 1, rarity, true);
  }
  if (const auto keywords = GetComponentInChildren<MultiTooltipsFiller>(Inactive::Include)) {
    keywords->SetDisplayable(tooltip, 0, true);
  }

  if (_compareButton) {
    _compareButton->GetObject()->SetActive(bool(weapon));
    if (weapon) {
      // A compare button among the card's children has just been given the purchase handler like
      // the rest. Clearing it here, after SetUpPurchaseButtons, leaves it with the comparison
      // alone.
      _compareButton->OnClick.Clear();
      _compareButton->OnClick.Subscribe(this, [this] { OpenComparison(); });
    }
  }
}

void ShopSlotUI::WritePrices() {
  if (!shopSlot) return;
  // Only this card's own share off is left out; the shop discount and the curse still count in the
  // full price.
  const std::string full = FormatGroupedThousands(GetPurchasingCost(*shopSlot, 0));
  // Beside a lower price the full one steps back.
  Write(priceField,
        _discountPct > 0 ? fmt::format("<color={}>{}</color>", kFormerPriceColor, full) : full);
  Write(discountedPriceField, FormatGroupedThousands(GetPurchasingCost(*shopSlot, _discountPct)));
  // A share of 0.2 is written as "-20%".
  Write(discountAmount, fmt::format("-{}%", UtilsClass::NormalIntRounding(_discountPct * 100)));
}

void ShopSlotUI::SetUpPurchaseButtons() {
  allSlotButtons = GetComponentsInChildren<Button>(Inactive::Include);
  ShowButtonAffordable();
  for (const Ref<Button>& button : allSlotButtons) {
    button->OnClick.Subscribe(this, [this] {
      // Worked out at the press, so a shop discount gained since Setup already counts.
      if (shopSlot) AskToBuy(GetPurchasingCost(*shopSlot, _discountPct));
    });
  }
}

void ShopSlotUI::ShowButtonAffordable() {
  if (!shopSlot) return;
  // A relic bought meanwhile may have changed what everything costs.
  if (!soldOut) WritePrices();
  const auto wallet = CurrenciesManager::Instance;
  const bool affordable =
      !soldOut && wallet &&
      wallet->CanAffordCurrency(Currency::Gold, GetPurchasingCost(*shopSlot, _discountPct));
  for (const Ref<Button>& button : allSlotButtons) {
    if (button) button->SetInteractable(affordable);
  }
}

// The price travels on by value, so the Gold taken is the sum the question named, even if prices
// change before the answer. Without a confirm panel the purchase goes straight through.
void ShopSlotUI::AskToBuy(int price) {
  if (soldOut || !shopSlot) return;
  if (!confirm) {
    ConfirmPurchase(price);
    return;
  }
  // The card may be gone by the answer, when the tab was switched or rerolled meanwhile.
  confirm->ShowShopConfirmUI(*shopSlot, price, [self = Ref<ShopSlotUI>(this), price] {
    if (self) self->ConfirmPurchase(price);
  });
}

void ShopSlotUI::ConfirmPurchase(int price) {
  if (soldOut) return;
  if (onPurchaseFeedback) onPurchaseFeedback->Play();
  PurchaseItem(price);
  if (const auto popups = DamagePopupsSpawner::Instance) {
    const auto rect = UiRect::Of(GetObject());
    const auto parent = GetObject()->Parent();
    if (rect && parent) {
      // The anchored position is measured within the parent, so the popup is placed there too. The
      // price goes in negated: 108 Gold spent is passed as -108.
      popups->SpawnGoldSpentUI(UiRect::Of(parent), rect->AnchoredPosition(),
                               -static_cast<float>(price));
    }
  }
}

void ShopSlotUI::OpenComparison() {
  const auto weapon = shopSlot.As<WeaponSO>();
  if (!weapon || soldOut) return;
  const int itemCost = GetPurchasingCost(*shopSlot, _discountPct);
  if (!compare) {
    // With no panel to compare in, the button acts as a plain purchase button.
    AskToBuy(itemCost);
    return;
  }
  compare->ShowCompareWeaponUI(weapon, itemCost, [self = Ref<ShopSlotUI>(this), itemCost] {
    // Buying from the comparison still leads to the confirmation, at the price that the comparison
    // showed.
    if (self) self->AskToBuy(itemCost);
  });
}

void ShopSlotUI::PurchaseItem(int price) {
  // A sold card may still be reached through the keys or the comparison; it sells nothing twice.
  if (soldOut || !shopSlot) return;
  // Comes before the payment, so that a redraw set off by the change of Gold already counts what a
  // relic just bought does to prices. The sum taken stays the one passed in.
  shopSlot->Obtain();
  if (const auto wallet = CurrenciesManager::Instance) wallet->SpendCurrency(Currency::Gold, price);
  if (shop) shop->PurchaseItem(shopSlot);
  ShowSoldOut();
}

void ShopSlotUI::ShowSoldOut() {
  // ShowButtonAffordable reads this flag; without it, the next change of Gold could unlock the
  // buttons of a sold card.
  soldOut = true;
  // The cover is found by its name, so renaming that object would leave sold cards uncovered.
  if (const auto cover = GetObject()->Find("SoldOut")) cover->SetActive(true);
  for (const Ref<Button>& button : allSlotButtons) {
    if (button) button->SetInteractable(false);
  }
}

}  // namespace keepward
