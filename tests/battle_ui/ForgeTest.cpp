// The merchant's forge: its two cards, their prices, forging, and the tab that shows it.

#include "battle_ui/shop/ForgePanelSwitcher.h"
#include "battle_ui/shop/ForgeSlotUI.h"
#include "battle_ui/shop/ShopUI.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/WeaponManager.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "menus/ConfirmUI.h"
#include "run/RunManager.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

/// The hero with a purse and the shop's forge tab, with both of its panels, in a stand-in shop.
class ForgeTest : public WorldTest {
 protected:
  // MapN 3 is a map at which the tab shows the forge and not the cold panel. The purse starts
  // empty, so the Gold in it is what a test puts there.
  ForgeTest() {
    Make(R"(
children:
  Input: {extends: input/Hub, components: {UIManager: }}
  Run:
    components:
      RunManager: {MapN: 3}
      CurrenciesManager: {goldInitialAmount: 0}
      GlobalSpecialStatsManager:
  Hero: {extends: heroes/Hero}
  Confirm: {extends: menus/ConfirmDialog}
  Shop:
    components:
      Canvas:
      ShopUI:
      ForgePanelSwitcher: {uISwitcher: Tabs, forgePanel: Tabs/Forge, noForgePanel: Tabs/NoForge}
    children:
      Tabs:
        components:
          UISwitcher:
        children:
          Forge: {extends: screens/forge/ForgePanel}
          NoForge: {extends: screens/forge/NoForgePanel, active: false}
)");
    weapons = FindWithTag("Player")->GetComponent<WeaponManager>();
    // The weapon is set once the cards exist. The main card then offers the level after it,
    // Sword_2.
    weapons->UpdateMainWeapon(Weapon("Sword_1"));
    RunFrames();
  }

  static Ref<WeaponSO> Weapon(std::string_view id) {
    return Content().Catalogue<WeaponListSO>()->GetWeaponById(id);
  }
  static Ref<SceneObject> Card(std::string_view name) {
    return FindOfType<ForgePanelSwitcher>()->forgePanel->Find(fmt::format("Cards/{}", name));
  }
  static Ref<ForgeSlotUI> Slot(std::string_view name) {
    return Card(name)->GetComponent<ForgeSlotUI>();
  }
  static std::string TextOf(std::string_view card, std::string_view path) {
    return Card(card)->Find(path)->GetComponent<Text>()->GetText();
  }
  static Ref<Button> ForgeButton(std::string_view card) {
    return Card(card)->Find("Forge")->GetComponent<Button>();
  }
  // Empties the purse before filling it, so the amount is exact whatever an earlier step left. The
  // Gold may change twice here, and whatever follows the purse has to end up right after the
  // second change.
  static void SetGold(int amount) {
    auto& purse = *CurrenciesManager::Instance;
    purse.SpendCurrency(Currency::Gold, purse.GetCurrencyAmount(Currency::Gold));
    purse.AddCurrency(Currency::Gold, amount);
  }
  static int Gold() { return CurrenciesManager::Instance->GetCurrencyAmount(Currency::Gold); }
  /// Presses the card's button and says yes.
  void Forge(std::string_view card) {
    // Forging takes two steps: the card's button asks, and the dialog's confirm button carries it
    // out. Both events are raised directly and not through a pointer, so this does not show
    // whether the button can be pressed; the tests check IsInteractable for that.
    ForgeButton(card)->OnClick.Raise();
    FindOfType<ConfirmUI>(Inactive::Include)->confirmButton->OnClick.Raise();
    RunFrames();
  }

  Ref<WeaponManager> weapons;
};

TEST_F(ForgeTest, ThePriceIsHalfAgainTheNextLevelsLessTheForgeDiscountRoundedHalfAway) {
  struct Case {
    int price;
    float discount;
    int cost;
  };
  // The cost is price x 1.5 x (1 - discount), and a half goes up: 45 gives 67.5 and so 68, while
  // 90 at a discount of 0.3 gives 135 x 0.7 = 94.5 and so 95.
  for (const auto& [price, discount, cost] :
       {Case{100, 0, 150}, Case{100, 0.3f, 105}, Case{45, 0, 68}, Case{90, 0.3f, 95}}) {
    EXPECT_EQ(ForgeSlotUI::ForgeCost(price, discount), cost) << price << " " << discount;
  }

  // The card prices the weapon it would make, and takes a new discount at its next refresh.
  EXPECT_EQ(Slot("Main")->GetUpgradedWeapon(), Weapon("Sword_2"));
  // The expected cost is worked out from the catalogue's price, so the check still holds when the
  // price of Sword_2 is changed.
  EXPECT_EQ(Slot("Main")->GetWeaponCost(), ForgeSlotUI::ForgeCost(Weapon("Sword_2")->GetCost(), 0));
  EXPECT_EQ(TextOf("Main", "Forge/Cost/Amount"), fmt::format("{}", Slot("Main")->GetWeaponCost()));
  // The numeral is the level on offer, not the one held: the hero has Sword_1 here.
  EXPECT_EQ(TextOf("Main", "Level/Text"), "II");
  GlobalSpecialStatsManager::Instance->AddSpecialStat(SpecialStat::ForgeDiscount, 0.3f);
  // Raising the shop's opening event is enough to refresh the card; the shop itself is not opened.
  FindOfType<ShopUI>()->OnOpenShopUI.Raise();
  EXPECT_EQ(Slot("Main")->GetWeaponCost(),
            ForgeSlotUI::ForgeCost(Weapon("Sword_2")->GetCost(), 0.3f));
}

TEST_F(ForgeTest, ForgingPaysAndHandsOverTheNextLevelAndTheCardOffersTheOneAfterAtOnce) {
  // Read before forging, because afterwards the card prices Sword_3 and GetWeaponCost gives
  // another number.
  const int cost = Slot("Main")->GetWeaponCost();
  SetGold(cost - 1);
  EXPECT_FALSE(ForgeButton("Main")->IsInteractable()) << "one Gold short";
  // The 10 Gold over the price must be all that is left after forging, which shows that exactly
  // the cost was charged.
  SetGold(cost + 10);
  EXPECT_TRUE(ForgeButton("Main")->IsInteractable()) << "follows the purse";

  Forge("Main");
  EXPECT_EQ(weapons->GetMainWeapon(), Weapon("Sword_2"));
  EXPECT_EQ(Gold(), 10);
  EXPECT_EQ(Slot("Main")->GetUpgradedWeapon(), Weapon("Sword_3"));
  EXPECT_EQ(TextOf("Main", "Level/Text"), "III");
  EXPECT_EQ(Card("Main")->Find("Picture")->GetComponent<Image>()->GetSprite(),
            Weapon("Sword_3")->sprite);
  EXPECT_FALSE(ForgeButton("Main")->IsInteractable()) << "10 Gold buys no more";

  // The second card forges the secondary weapon, and leaves the main one be.
  EXPECT_FALSE(Card("Secondary")->IsActiveSelf()) << "no secondary weapon yet";
  // The main place is taken, so the spear becomes the secondary weapon. Its card is shown within
  // this call, as no frame runs before the check.
  weapons->ObtainNewWeapon(Weapon("Spear_1"));
  ASSERT_TRUE(Card("Secondary")->IsActiveSelf());
  SetGold(1000);
  Forge("Secondary");
  EXPECT_EQ(weapons->GetSecondaryWeapon(), Weapon("Spear_2"));
  EXPECT_EQ(weapons->GetMainWeapon(), Weapon("Sword_2"));
}

TEST_F(ForgeTest, AWeaponThatCanGoNoHigherShowsMaxAndCannotBeForged) {
  SetGold(10000);
  // At the kind's highest level, and where the catalogue lacks the next level though a higher one
  // exists: forging would otherwise charge for the same weapon.
  auto& catalogue = Content().Catalogue<WeaponListSO>()->list;
  // Both lists are copies made before the loop writes to the catalogue through its reference. One
  // lacks Sword_3, so Sword_2 has no next level although Sword_4 is still there; the other is kept
  // whole for putting back.
  const auto withoutLevel3 = [&catalogue] {
    auto shorter = catalogue;
    std::erase_if(shorter,
                  [](const Ref<WeaponSO>& weapon) { return weapon->weaponId == "Sword_3"; });
    return shorter;
  }();
  const auto whole = catalogue;
  struct Case {
    std::string_view weapon;
    bool gap;
  };
  for (const auto& [id, gap] : {Case{"Sword_4", false}, Case{"Sword_2", true}}) {
    SCOPED_TRACE(id);
    // The list is swapped before the weapon is set, since the card looks for a next level when the
    // weapon changes.
    catalogue = gap ? withoutLevel3 : whole;
    weapons->UpdateMainWeapon(Weapon(id));
    EXPECT_TRUE(Slot("Main")->IsAtMax());
    EXPECT_EQ(TextOf("Main", "Level/Text"), "MAX");
    EXPECT_EQ(TextOf("Main", "Forge/Cost/Amount"), "");
    EXPECT_TRUE(Card("Main")->Find("Max")->IsActiveSelf());
    EXPECT_FALSE(ForgeButton("Main")->IsInteractable());
    // Called directly, past the disabled button, to show that the slot itself refuses when there
    // is no next level.
    Slot("Main")->PurchaseItem();
    EXPECT_EQ(Gold(), 10000) << "nothing is charged";
    EXPECT_EQ(weapons->GetMainWeapon(), Weapon(id));
  }
  // With the whole list back, Sword_3 finds Sword_4 as its next level, and the card has to leave
  // the MAX state it was in.
  catalogue = whole;
  weapons->UpdateMainWeapon(Weapon("Sword_3"));
  EXPECT_FALSE(Slot("Main")->IsAtMax());
  EXPECT_FALSE(Card("Main")->Find("Max")->IsActiveSelf());
}

TEST_F(ForgeTest, TheForgeTabShowsTheColdPanelOnlyInTheFirstWalkBetweenMaps) {
  const auto switcher = FindOfType<ForgePanelSwitcher>();
  // Map 2 comes first, so the tab must also turn back from the cold panel to the forge at map 3.
  // In each case exactly one of the two panels is active.
  for (const int mapN : {2, 3, 4, 5}) {
    // The switch reads the map number when it is called, so the number is set before it.
    RunManager::Instance->MapN = mapN;
    switcher->SwitchToForge();
    EXPECT_EQ(switcher->noForgePanel->IsActiveSelf(), mapN == 2) << mapN;
    EXPECT_EQ(switcher->forgePanel->IsActiveSelf(), mapN != 2) << mapN;
  }
}

}  // namespace
}  // namespace keepward
