// The merchant's shop between two maps: its stock, its cards and their prices, buying, the
// restock button, the tabs and the cancel input, its greeting, and keeping it all in a save.

#include <algorithm>
#include <set>

#include "abilities/RelicsCollection.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "battle_ui/CardScreensTest.h"
#include "battle_ui/choices/MapRewardsManager.h"
#include "battle_ui/shop/CompareWeaponUI.h"
#include "battle_ui/shop/ForgeSlotUI.h"
#include "battle_ui/shop/MerchantChatDialogue.h"
#include "battle_ui/shop/ShopRerollButton.h"
#include "battle_ui/shop/ShopSlotUI.h"
#include "battle_ui/shop/ShopUI.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "defenders/data/TraitSO.h"
#include "engine/content/LocalizationTables.h"
#include "engine/storage/SaveStore.h"
#include "menus/ConfirmUI.h"
#include "menus/dialogues/DialogueMaster.h"
#include "run/DifficultyManager.h"

namespace keepward {
namespace {

/// An item of a given base price, for the price rules alone.
struct PricedItem final : IDisplayable {
  explicit PricedItem(int cost) : cost(cost) {}
  std::string GetTitle() const override { return "Priced"; }
  std::string GetDescription() const override { return {}; }
  Sprite GetImage() const override { return {}; }
  // The one answer the price rules need; the other overrides are there because the interface asks
  // for them.
  int GetCost() const override { return cost; }
  std::string GetLevelText() const override { return {}; }
  bool IsLockedContent() const override { return false; }
  std::string GetStatValueString(Stat) const override { return {}; }
  void Obtain() override {}
  std::string GetId() const override { return "Priced"; }
  bool HasBeenEncountered() const override { return true; }
  int cost;
};

/// The level's hero and screens, with the shop and what it reads, between maps 1 and 2.
class ShopUITest : public CardScreensTest {
 protected:
  // Starts the level with map 1 and adds the specials, the story dialogue and the shop to the
  // scene. MapN becomes 2 only after a frame has run and the parts are found: it names the map to
  // come, while Restock() passes the one just played.
  ShopUITest()
      : CardScreensTest(1, R"(
  Specials: {components: {GlobalSpecialStatsManager: , MapRewardsManager: }}
  Story: {extends: menus/StoryDialogue}
  Shop: {extends: screens/Shop}
)") {
    RunFrames();
    shop = ShopUI::Instance;
    reroll = FindOfType<ShopRerollButton>(Inactive::Include);
    relics = hero->GetComponent<RelicsCollection>();
    RunManager::Instance->MapN = 2;
  }

  void Restock() {
    shop->InitialiseShopUI(1, 1);
    RunFrames();
  }
  // OpenUI comes first and the tab second, then a frame, so that Cards() finds the cards of the
  // tab asked for.
  void Open(ShopItemsType tab) {
    shop->OpenUI();
    shop->SelectFilter(tab);
    RunFrames();
  }
  std::vector<Ref<ShopSlotUI>> Cards() const {
    std::vector<Ref<ShopSlotUI>> cards;
    // Follows the order of the children on screen. The list is a snapshot and has to be fetched
    // again after the tab is redrawn.
    for (const auto& card : shop->shopBoxRoot->Children()) {
      cards.push_back(card->GetComponent<ShopSlotUI>());
    }
    return cards;
  }
  static void GiveGold(int amount) {
    // Sets the purse to the amount rather than adding to it: with 1000 held, asking for 5 adds
    // -995.
    CurrenciesManager::Instance->AddCurrency(Currency::Gold, amount - Gold());
  }
  static Ref<ConfirmUI> Confirm() { return FindOfType<ConfirmUI>(Inactive::Include); }
  void Answer(bool yes) {
    const auto dialog = Confirm();
    // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
    ASSERT_TRUE(dialog->IsShown());
    hand.Click((yes ? dialog->confirmButton : dialog->cancelButton)->GetObject());
    RunFrames();
  }
  static std::vector<std::string> Ids(const std::vector<ItemShop>& list) {
    std::vector<std::string> ids;
    ids.reserve(list.size());
    // An entry without an item gets a name of its own, so it shows up in a comparison instead of
    // being dereferenced.
    for (const auto& entry : list) ids.push_back(entry.item ? entry.item->GetId() : "(none)");
    return ids;
  }
  static void SetSpecial(SpecialStat stat, float value) {
    // The price cases need a later value to replace the earlier one. They give a discount of 0.1
    // twice, and if the two added up, 50 x 0.8 x 1.2 would make 48 where 54 is expected.
    GlobalSpecialStatsManager::Instance->AddSpecialStat(stat, value);
  }

  Ref<ShopUI> shop;
  Ref<ShopRerollButton> reroll;
  Ref<RelicsCollection> relics;
};

TEST_F(ShopUITest, ARestockFillsEachTabWithDifferentItemsThatTheHeroCanTake) {
  const auto& relicList = Content().Catalogue<RelicsListSO>()->relicsList;
  // Every relic but two is a reward of the next map's options, so only those two are for sale.
  MapRewardsManager::Rewards rewards(relicList.begin() + 2, relicList.end());
  // The rewards are split, three for the first option and the rest for the second, so a shop that
  // looked at just one of them would sell something from the other.
  MapRewardsManager::Instance->GetMapRewards() = {rewards.begin(), rewards.begin() + 3};
  MapRewardsManager::Instance->GetMapRewards2() = {rewards.begin() + 3, rewards.end()};
  int updates = 0;
  shop->OnSaleItemsUpdated.Subscribe(&listener, [&updates] { ++updates; });

  for (int round = 0; round < 10; ++round) {
    Restock();
    // One event for the whole restock, not one for each tab.
    EXPECT_EQ(updates, round + 1);
    // The shop goes back to the Weapons tab with each restock.
    EXPECT_EQ(shop->GetCurrentShopItemsType(), ShopItemsType::Weapons);
    const auto weaponsOnSale = shop->GetItemsList(ShopItemsType::Weapons);
    EXPECT_EQ(weaponsOnSale.size(), 3u);
    for (const auto& entry : weaponsOnSale) {
      // The weapons in the hero's hands must not be sold to him again.
      EXPECT_NE(entry.item, Ref<IDisplayable>(weapons->GetMainWeapon())) << entry.item->GetId();
      EXPECT_NE(entry.item, Ref<IDisplayable>(weapons->GetSecondaryWeapon()));
      EXPECT_FALSE(entry.purchased);
    }
    for (const ShopItemsType tab : {ShopItemsType::Weapons, ShopItemsType::Traits}) {
      const auto ids = Ids(shop->GetItemsList(tab));
      // A set drops repeated ids, so equal sizes mean that no item stands twice in the tab.
      EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size())
          << static_cast<int>(tab);
    }
    EXPECT_EQ(shop->GetItemsList(ShopItemsType::Traits).size(), 3u);
    // A hero without skills has nothing to upgrade, and the tab's count follows.
    EXPECT_TRUE(shop->GetItemsList(ShopItemsType::Skills).empty());
    // The count is lowered to what was really found, so it agrees with the empty list.
    EXPECT_EQ(shop->NOnSaleSkills, 0);
    // The map row asks for three relics; two are left.
    const auto relicsOnSale = Ids(shop->GetItemsList(ShopItemsType::Relics));
    EXPECT_THAT(relicsOnSale,
                testing::UnorderedElementsAre(relicList[0]->GetId(), relicList[1]->GetId()));
  }
  // A value outside the known tabs gives an empty list and no failure.
  EXPECT_TRUE(shop->GetItemsList(static_cast<ShopItemsType>(7)).empty());
  // The empty tab says so rather than showing a bare table.
  shop->SelectFilter(ShopItemsType::Skills);
  EXPECT_TRUE(shop->emptyTabNotice->IsActiveSelf());
  shop->SelectFilter(ShopItemsType::Weapons);
  EXPECT_FALSE(shop->emptyTabNotice->IsActiveSelf());
}

TEST_F(ShopUITest, TheMapRowAndTheRelicsSetTheCountsAndTheLevelWeights) {
  shop->TrackMapData(1, 1);
  EXPECT_EQ(shop->NOnSaleWeapons, 3);
  // The first level gets what the others leave over: 1 - 0.3 - 0.05 = 0.65.
  EXPECT_FLOAT_EQ(shop->ProbLvl1, 1 - 0.3f - 0.05f);
  EXPECT_FLOAT_EQ(shop->ProbLvl3, 0.05f);

  // The fraction is cut off, not rounded: 1.9 adds one option to each tab. The 5 weapons are
  // therefore 4 from the map's row and one extra; rounding up to two would make 6.
  SetSpecial(SpecialStat::ExtraShopOptions, 1.9f);
  shop->TrackMapData(1, 3);
  EXPECT_EQ(shop->NOnSaleWeapons, 5) << "1.9 extra options are one";
  EXPECT_EQ(shop->NOnSaleTraits, 4);
  EXPECT_EQ(shop->NOnSaleSkills, 4);
  EXPECT_EQ(shop->NOnSaleRelics, 5);
  EXPECT_FLOAT_EQ(shop->ProbLvl4, 0.05f);

  // The 5 is left from the call for map 3, so the counts are neither cleared nor raised a second
  // time.
  shop->TrackMapData(1, 0);
  EXPECT_EQ(shop->NOnSaleWeapons, 5) << "map 0 changes nothing";
}

TEST_F(ShopUITest, PricesTakeTheRelicsTheCursesAndTheCardsDiscountRoundedAwayFromZero) {
  struct Case {
    int cost;
    float shopDiscount, curse, cardDiscount;
    int price;
  };
  // The price is cost x (1 - shop discount) x (1 + curse) x (1 - card discount), rounded once at
  // the end. For the first case 50 becomes 45, then 54, then 43.2 and so 43. A half goes up: 45 x
  // 0.9 = 40.5 gives 41, where rounding to even would give 40.
  const Case cases[] = {
      {50, 0.1f, 0.2f, 0.2f, 43},  // 0.8 x (0.9 x 50 x 1.2) = 43.2
      {50, 0.1f, 0.2f, 0, 54},     // 54 in full
      {45, 0, 0, 0.1f, 41},        // 40.5
      {100, 0, 0, 0, 100},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.price);
    SetSpecial(SpecialStat::ShopDiscount, each.shopDiscount);
    DifficultyManager::Instance->CommitMapCurses({{DifficultyItem::ShopPrice, {1, each.curse}}});
    // The multiplier is the surcharge alone, 0.2 and not 1.2, so the price rule has to add the 1
    // itself.
    ASSERT_FLOAT_EQ(DifficultyManager::Instance->GetShopPriceMultiplier(), each.curse);
    EXPECT_EQ(ShopSlotUI::GetPurchasingCost(PricedItem(each.cost), each.cardDiscount), each.price);
  }
}

TEST_F(ShopUITest, ACardShowsItsPricesAndCanBeBoughtOnlyWithEnoughGold) {
  Restock();
  // Set by hand over whatever the restock gave, and before the tab opens, so that the cards are
  // drawn with exactly one discount to compare.
  shop->onSaleRelics[0].discountedPct = 0;
  shop->onSaleRelics[1].discountedPct = 0.2f;
  Open(ShopItemsType::Relics);
  const auto cards = Cards();
  ASSERT_EQ(cards.size(), 3u);
  const auto plain = cards[0]->GetObject();
  const auto sale = cards[1]->GetObject();
  const int full = ShopSlotUI::GetPurchasingCost(*cards[1]->GetItem(), 0);
  const int lower = ShopSlotUI::GetPurchasingCost(*cards[1]->GetItem(), 0.2f);
  // These parts belong to a discount and stay hidden on the card without one.
  for (const char* part : {"Discount", "Price/Now"}) {
    EXPECT_FALSE(plain->Find(part)->IsActiveSelf()) << part;
    EXPECT_TRUE(sale->Find(part)->IsActiveSelf()) << part;
  }
  EXPECT_THAT(TextOf(sale, "Price/Full"), testing::HasSubstr(std::to_string(full)));
  EXPECT_EQ(TextOf(sale, "Price/Now"), std::to_string(lower));
  EXPECT_EQ(TextOf(sale, "Discount/Tag/Text"), "-20%");

  const auto face = sale->Find("Button")->GetComponent<Button>();
  // No frame runs between the change of Gold and the check, so the button must follow the purse at
  // once. One Gold short keeps it shut.
  GiveGold(lower - 1);
  EXPECT_FALSE(face->IsInteractable());
  GiveGold(lower);
  EXPECT_TRUE(face->IsInteractable()) << "exactly the price is enough";
}

TEST_F(ShopUITest, ATraitCardNamesOnlyItsWeakestAndStrongestGainSoThatItFits) {
  Restock();
  Open(ShopItemsType::Traits);
  int shortened = 0;
  for (const auto& card : Cards()) {
    const auto trait = card->GetItem().As<TraitSO>();
    ASSERT_TRUE(trait);
    SCOPED_TRACE(trait->GetId());
    std::vector<Rarity> held;
    // Goes from the weakest rarity to the strongest, so front() and back() of the held list are
    // the two that the card may name. A trait with one rarity has both in the same place.
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary}) {
      if (trait->HasRarity(rarity)) held.push_back(rarity);
    }
    const std::string text = TextOf(card->GetObject(), "Description");
    for (const Rarity rarity : held) {
      // Searches for the name with its colon, as a line of gains begins with it; the bare word
      // might also stand in other text.
      const bool named = text.find(UtilsClass::GetLocalizedRarityName(rarity) + ": ") != text.npos;
      // A trait held as Common, Rare and Epic must name Common and Epic and leave out Rare.
      EXPECT_EQ(named, rarity == held.front() || rarity == held.back()) << EnumName(rarity);
    }
    EXPECT_THAT(text, testing::HasSubstr(trait->GetDescriptionLevel(held.back())));
    if (held.size() > 2) ++shortened;
  }
  // Without a trait of three or more rarities nothing would have been left out, and the checks
  // above would pass without testing it.
  EXPECT_GT(shortened, 0) << "no trait on sale had more than two rarities";
}

TEST_F(ShopUITest, BuyingTakesThePriceShownAndTheItemComesLastAndSoldOut) {
  Restock();
  // Clears the discounts, so that the price worked out below with a discount of 0 is the one on
  // the card.
  for (auto& entry : shop->onSaleRelics) entry.discountedPct = 0;
  Open(ShopItemsType::Relics);
  GiveGold(1000);
  const auto card = Cards()[0];
  // Kept before the purchase, because buying changes the order of the stock and index 0 will then
  // hold another item.
  const auto bought = card->GetItem();
  const int price = ShopSlotUI::GetPurchasingCost(*bought, 0);

  hand.Click(card->GetObject()->Find("Button"));
  RunFrames();
  EXPECT_THAT(Confirm()->GetQuestion(), testing::HasSubstr(std::to_string(price)));
  Answer(true);
  EXPECT_EQ(Gold(), 1000 - price);
  EXPECT_EQ(std::ranges::count(relics->GetObtainedRelicsList(), bought.As<RelicSO>()), 1);
  const auto list = shop->GetItemsList(ShopItemsType::Relics);
  ASSERT_EQ(list.size(), 3u);
  // The bought item moves to the end of the stock but stays in it, so the tab still has three
  // entries.
  EXPECT_EQ(list.back().item, bought);
  EXPECT_TRUE(list.back().purchased);
  // The card that was clicked is marked without the tab being drawn again.
  EXPECT_TRUE(card->GetObject()->Find("SoldOut")->IsActiveSelf());

  // Leaving the tab and coming back draws its cards anew, which shows that both the order and the
  // mark come from the stock.
  shop->SelectFilter(ShopItemsType::Traits);
  shop->SelectFilter(ShopItemsType::Relics);
  RunFrames();
  const auto again = Cards().back();
  EXPECT_EQ(again->GetItem(), bought);
  EXPECT_TRUE(again->GetObject()->Find("SoldOut")->IsActiveSelf());
}

TEST_F(ShopUITest, ASoldWeaponCannotBeBoughtAgainByAnyButtonOrFromTheComparison) {
  Restock();
  Open(ShopItemsType::Weapons);
  GiveGold(1000);
  const auto card = Cards()[0];
  const auto compareButton = card->GetObject()->Find("Compare");
  ASSERT_TRUE(compareButton->IsActiveSelf());
  // The comparison opened first stays on screen while the card itself sells the weapon.
  hand.Click(compareButton);
  RunFrames();
  const auto compare = FindOfType<CompareWeaponUI>(Inactive::Include);
  ASSERT_TRUE(compare->IsShown());
  // Buys directly, past the question, while the comparison opened before still shows the same
  // weapon.
  card->PurchaseItem(ShopSlotUI::GetPurchasingCost(*card->GetItem(), 0));
  const int left = Gold();
  // Makes sure the purchase went through; the rest of the test watches that this sum stays the
  // same.
  ASSERT_LT(left, 1000);

  hand.Click(compare->newWeaponTransform->Find("Button"));
  RunFrames();
  EXPECT_FALSE(Confirm()->IsShown()) << "the comparison sells nothing that is gone";
  for (const auto& button : card->GetComponentsInChildren<Button>(Inactive::Include)) {
    EXPECT_FALSE(button->IsInteractable()) << button->GetObject()->Name();
    // Raises the event even though the button is disabled, hidden buttons included. Each handler
    // must refuse by itself and not lean on IsInteractable.
    button->OnClick.Raise();
  }
  RunFrames();
  EXPECT_FALSE(Confirm()->IsShown());
  // The last way in, with no button or question before it: buying a sold item must take no Gold.
  card->PurchaseItem(10);
  EXPECT_EQ(Gold(), left);
}

TEST_F(ShopUITest, ADiscountRelicBoughtMeanwhileRewritesTheOtherCardsPrices) {
  Restock();
  for (auto& entry : shop->onSaleRelics) entry.discountedPct = 0;
  Open(ShopItemsType::Relics);
  GiveGold(1000);
  const auto other = Cards()[1];
  const int before = ShopSlotUI::GetPurchasingCost(*other->GetItem(), 0);
  SetSpecial(SpecialStat::ShopDiscount, 0.5f);
  // Changing the stat does not spend anything. This payment stands for the purchase of the relic,
  // and the change of Gold is what makes the cards write their prices again.
  CurrenciesManager::Instance->SpendCurrency(Currency::Gold, 1);
  const int after = ShopSlotUI::GetPurchasingCost(*other->GetItem(), 0);
  ASSERT_NE(before, after);
  EXPECT_EQ(TextOf(other->GetObject(), "Price/Full"), std::to_string(after));
  hand.Click(other->GetObject()->Find("Button"));
  RunFrames();
  // The question must ask for the new price too, not for the one in force when the card was first
  // drawn.
  EXPECT_THAT(Confirm()->GetQuestion(), testing::HasSubstr(std::to_string(after)));
}

TEST_F(ShopUITest, RerollsCostMoreForEachTabAndAreCheaperWithTheRelic) {
  struct Case {
    float discount;
    std::vector<int> costs;
  };
  // The first reroll is free, then come 10, 20 and 50, and 50 from there on. A quarter off gives
  // 7.5, 15 and 37.5, which round to 8, 15 and 38.
  const Case cases[] = {{0, {0, 10, 20, 50, 50, 50}}, {0.25f, {0, 8, 15, 38, 38, 38}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.discount);
    Restock();
    // Clears the six rerolls of the case before; otherwise the second case would start at the
    // highest cost.
    reroll->ResetRerolls();
    SetSpecial(SpecialStat::RerollDiscount, each.discount);
    Open(ShopItemsType::Traits);
    GiveGold(1000);
    std::vector<int> paid;
    for (size_t i = 0; i < each.costs.size(); ++i) {
      const int before = Gold();
      hand.Click(reroll->GetObject());
      RunFrames();
      // Measures what really left the purse instead of asking the button for its price.
      paid.push_back(before - Gold());
    }
    EXPECT_EQ(paid, each.costs);
    EXPECT_EQ(reroll->GetRerolls(ShopItemsType::Traits), 6);
    // Another tab has its own count, and its first reroll is free.
    shop->SelectFilter(ShopItemsType::Relics);
    EXPECT_EQ(reroll->GetRerollCost(), 0);
    EXPECT_EQ(TextOf(reroll->GetObject(), "Cost/Amount"), "0");
  }
  // The six rerolls of the last case still count for Traits, so the next one costs 38, more than
  // the 5 Gold held.
  GiveGold(5);
  shop->SelectFilter(ShopItemsType::Traits);
  EXPECT_FALSE(reroll->GetComponent<Button>()->IsInteractable()) << "38 Gold are not there";
}

TEST_F(ShopUITest, ARerollDrawsTheShownTabAgainWithItsCountAndSaysSo) {
  Restock();
  Open(ShopItemsType::Traits);
  int updates = 0;
  // Subscribed after the restock, so that only the rerolls are counted.
  shop->OnSaleItemsUpdated.Subscribe(&listener, [&updates] { ++updates; });
  const auto weaponsBefore = Ids(shop->GetItemsList(ShopItemsType::Weapons));
  std::set<std::string> seen;
  for (int i = 0; i < 10; ++i) {
    // Called on the shop itself and not through the button, so no Gold is needed for the ten
    // draws.
    shop->RerollCurrentTab();
    for (const auto& id : Ids(shop->GetItemsList(ShopItemsType::Traits))) seen.insert(id);
    EXPECT_EQ(shop->GetItemsList(ShopItemsType::Traits).size(), 3u);
  }
  RunFrames();
  EXPECT_EQ(updates, 10);
  // One stock holds three traits, so a fourth id can only come from a later draw.
  EXPECT_GT(seen.size(), 3u) << "the traits were drawn again";
  EXPECT_EQ(Ids(shop->GetItemsList(ShopItemsType::Weapons)), weaponsBefore);
  EXPECT_EQ(Cards().size(), 3u);
}

TEST_F(ShopUITest, ASaveKeepsTheStockTheRerollsAndTheOpenShopButNoDiscount) {
  Restock();
  // Gives the save a sold item. It moves to the end of its tab, which is where the loaded stock is
  // asked for it.
  shop->PurchaseItem(shop->onSaleTraits[0].item);
  Open(ShopItemsType::Weapons);
  GiveGold(100);
  hand.Click(reroll->GetObject());
  // Two rerolls cost 0 and 10 of the 100 Gold, which puts the next one at 20; that price must come
  // back with the save.
  hand.Click(reroll->GetObject());
  RunFrames();
  ASSERT_EQ(reroll->GetRerolls(ShopItemsType::Weapons), 2);
  // Every weapon gets a discount before saving, so a discount that survived the load could not go
  // unnoticed.
  for (auto& entry : shop->onSaleWeapons) entry.discountedPct = 0.2f;
  const auto weaponIds = Ids(shop->onSaleWeapons);
  const auto traitIds = Ids(shop->onSaleTraits);
  shop->SaveState();
  reroll->SaveState();
  EXPECT_TRUE(SaveStore::Load<bool>("IsShopOpen"));

  // An item that the game has dropped since the save is left out rather than shown empty.
  auto saved = SaveStore::Load<std::vector<SerializableItemShop>>("onSaleRelics");
  // Put in at the second place, so that the relics on both sides of the unknown id must survive
  // its removal in their order.
  saved.insert(saved.begin() + 1, {"NoLongerSold", false});
  SaveStore::Save("onSaleRelics", saved);
  // Taken from the live stock, which never held the unknown id, and so the list expected after the
  // load.
  const auto relicIds = Ids(shop->onSaleRelics);
  shop->CloseUI();
  // Leaves another tab selected, so that the return to Weapons has to come from the save. The
  // counts and stocks emptied below serve the same end.
  shop->SelectFilter(ShopItemsType::Relics);
  reroll->ResetRerolls();
  shop->onSaleWeapons.clear();
  shop->onSaleTraits.clear();
  shop->onSaleRelics.clear();
  RunFrames();

  // The run is between two maps, and the hidden panel's reroll counts come back with the shop.
  RunManager::Instance->Phase = PhaseType::Transition;
  RunManager::Instance->MapN = 2;
  // Loads on a closed shop in the transition between maps, which is the phase where it has to open
  // again.
  shop->LoadStateStart();
  RunFrames();
  EXPECT_TRUE(shop->IsOpen());
  EXPECT_EQ(shop->GetCurrentShopItemsType(), ShopItemsType::Weapons);
  EXPECT_EQ(Ids(shop->onSaleWeapons), weaponIds);
  EXPECT_EQ(Ids(shop->onSaleTraits), traitIds);
  EXPECT_EQ(Ids(shop->onSaleRelics), relicIds);
  EXPECT_TRUE(shop->onSaleTraits.back().purchased);
  for (const auto& entry : shop->onSaleWeapons) EXPECT_EQ(entry.discountedPct, 0);
  for (const auto& card : Cards())
    EXPECT_FALSE(card->GetObject()->Find("Discount")->IsActiveSelf());
  EXPECT_EQ(reroll->GetRerolls(ShopItemsType::Weapons), 2);
  // The price of a third reroll. Had the count stayed at the reset value, this would be 0.
  EXPECT_EQ(reroll->GetRerollCost(), 20);

  // In a level the counts of a visit that is over are not wanted.
  RunManager::Instance->Phase = PhaseType::Level;
  // The save still holds the count of 2. After this reset the load must leave the 0 alone, because
  // the phase is now a level.
  reroll->ResetRerolls();
  shop->LoadStateStart();
  EXPECT_EQ(reroll->GetRerolls(ShopItemsType::Weapons), 0);
}

TEST_F(ShopUITest, TheTabKeysTurnTheTabsAndCancelClosesOnlyTheTopmostPanel) {
  Restock();
  shop->OpenUI();
  RunFrames();
  const auto buttons = shop->_panel->Find("Board/Tabs")->Children();
  // Returns the current tab and checks the buttons on the way. Button k belongs to the tab with
  // value k, and just the current one may not be pressed; the forge button at the end matches no
  // tab of goods and stays open to a press.
  auto Shown = [this, &buttons] {
    for (size_t k = 0; k < buttons.size(); ++k) {
      const bool current = static_cast<int>(k) == static_cast<int>(shop->GetCurrentShopItemsType());
      EXPECT_EQ(buttons[k]->GetComponent<Button>()->IsInteractable(), !current) << k;
    }
    return shop->GetCurrentShopItemsType();
  };
  std::vector<ShopItemsType> tabs{Shown()};
  // Four steps forward pass all the tabs of goods and wrap round to Weapons.
  for (int i = 0; i < 4; ++i) {
    hand.Press(Key::X);
    RunFrames();
    tabs.push_back(Shown());
  }
  // One step back from the first tab wraps to the last, Relics.
  hand.Press(Key::Z);
  RunFrames();
  tabs.push_back(Shown());
  using enum ShopItemsType;
  EXPECT_EQ(tabs, (std::vector{Weapons, Traits, Skills, Relics, Weapons, Relics}));

  hand.Click(buttons[1]);
  RunFrames();
  EXPECT_EQ(Shown(), Traits);

  // Puts a dialog on top of the open shop. Both answer to the cancel input, so a press that
  // reached both would close the shop as well.
  Confirm()->ShowFinishShoppingConfirmUI([] {});
  RunFrames(2);
  hand.Press(Key::Escape);
  RunFrames(2);
  EXPECT_FALSE(Confirm()->IsShown());
  EXPECT_TRUE(shop->IsOpen()) << "the press was the dialog's";
  hand.Press(Key::Escape);
  RunFrames(2);
  EXPECT_FALSE(shop->IsOpen());
  // Dialog and shop must each have counted themselves out again.
  EXPECT_EQ(Manager().NUIsOpen(), 0);
}

TEST_F(ShopUITest, TheForgeTabForgesAWeaponForItsPriceAndEveryTabOfGoodsLeadsBack) {
  Restock();
  Open(ShopItemsType::Traits);
  const auto board = shop->_panel->Find("Board");
  const auto tabs = board->Find("Tabs")->Children();
  const auto forgeTab = board->Find("Tabs/Forge");
  const auto page = [&board](std::string_view name) {
    return board->Find(fmt::format("Pages/{}", name))->IsActiveSelf();
  };
  // Which tabs may be pressed, goods first and the forge last.
  const auto pressable = [&tabs] {
    std::vector<bool> shown;
    shown.reserve(tabs.size());
    for (const auto& tab : tabs) shown.push_back(tab->GetComponent<Button>()->IsInteractable());
    return shown;
  };
  // The lists of flags below are read by position, so the forge has to be the last tab.
  ASSERT_EQ(tabs.back(), forgeTab);

  // After the first map the forge is cold; any tab of goods, the shown one too, leads back.
  hand.Click(forgeTab);
  RunFrames();
  EXPECT_TRUE(page("NoForge"));
  EXPECT_FALSE(page("Buy"));
  EXPECT_FALSE(reroll->GetObject()->IsActiveInHierarchy()) << "nothing to restock here";
  // The shop still counts Traits as its current tab while the forge page is up, yet its button
  // must be open to a press, as it is a way back.
  EXPECT_EQ(pressable(), (std::vector{true, true, true, true, false}));
  hand.Click(tabs[1]);
  RunFrames();
  EXPECT_TRUE(page("Buy"));
  EXPECT_FALSE(page("NoForge"));
  // The visit to the forge has not changed the tab of goods.
  EXPECT_EQ(shop->GetCurrentShopItemsType(), ShopItemsType::Traits);
  EXPECT_EQ(pressable(), (std::vector{true, false, true, true, true}));
  EXPECT_EQ(Cards().size(), shop->onSaleTraits.size());

  // From the second on it forges, for Gold, and hands the hero the next level at once.
  RunManager::Instance->MapN = 3;
  // A known start for the chain of levels: the slot has to offer Sword_2 now, and Sword_3 once
  // that one is forged.
  weapons->UpdateMainWeapon(Weapon("Sword_1"));
  hand.Click(forgeTab);
  RunFrames();
  ASSERT_TRUE(page("Forge"));
  const auto card = board->Find("Pages/Forge/Cards/Main");
  const auto slot = card->GetComponent<ForgeSlotUI>();
  ASSERT_EQ(slot->GetUpgradedWeapon(), Weapon("Sword_2"));
  EXPECT_EQ(TextOf(card, "Name"), Weapon("Sword_2")->GetTitle());
  const int cost = slot->GetWeaponCost();
  // Ten more than the price, so that exactly 10 must be left after forging.
  GiveGold(cost + 10);
  RunFrames();
  hand.Click(card->Find("Forge"));
  RunFrames();
  Answer(true);
  EXPECT_EQ(weapons->GetMainWeapon(), Weapon("Sword_2"));
  EXPECT_EQ(Gold(), 10);
  // The slot moves on to the next level while the shop stays open, without the tab being chosen
  // again.
  EXPECT_EQ(slot->GetUpgradedWeapon(), Weapon("Sword_3"));
  EXPECT_TRUE(shop->IsOpen());

  // The next walk between maps opens on the goods again.
  shop->CloseUI();
  Restock();
  shop->OpenUI();
  RunFrames();
  EXPECT_TRUE(page("Buy"));
  EXPECT_FALSE(page("Forge"));
  // Back on the goods, with the first tab current and the forge open to a press.
  EXPECT_EQ(pressable(), (std::vector{false, true, true, true, true}));
}

TEST_F(ShopUITest, TheMerchantGreetsForTheNextMapInTheRunsStory) {
  // Mode 2 and map 3 are the two numbers in the expected key, M3.Merchant.Story2.
  FindOfType<DialogueMaster>()->_storyMode = 2;
  RunManager::Instance->MapN = 3;
  Restock();
  shop->OpenUI();
  // The text is compared as a whole, so the greeting gets five seconds to come up.
  RunSeconds(5);
  const auto greeting = FindOfType<MerchantChatDialogue>(Inactive::Include);
  const auto expected = LocalizationTables::Find("Story", "M3.Merchant.Story2");
  ASSERT_TRUE(expected);
  EXPECT_EQ(greeting->_dialogueText->GetComponent<Text>()->GetText(), *expected);
  // Every map after the first has a greeting in every telling.
  for (int map = 2; map <= 5; ++map) {
    // Four maps in four modes make 16 keys; a missing one is reported with its map and mode.
    for (int mode = 1; mode <= 4; ++mode) {
      EXPECT_TRUE(LocalizationTables::Find("Story", MerchantChatDialogue::GreetingKey(map, mode)))
          << map << " " << mode;
    }
  }
}

}  // namespace
}  // namespace keepward
