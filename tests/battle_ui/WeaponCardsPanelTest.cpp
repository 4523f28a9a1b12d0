/*
 * Plays the weapon card screens as a player would, with clicks and Escape, and checks what the
 * cards say and what a choice does to the weapon slots, the gold and the time scale. The fixture
 * fills both slots, so another weapon finds no room and opens the dismantle choice, where one of
 * three weapons has to go. Frames must run between an input and the check that follows it. Gold
 * from a dismantled weapon is awaited, as it comes in after the screen has closed.
 */
#include "battle_ui/CardScreensTest.h"
#include "battle_ui/choices/ChooseDismantleWeaponUI.h"
#include "battle_ui/choices/ChooseWeaponUI.h"
#include "battle_ui/shop/CompareWeaponUI.h"
#include "core/util/UtilsClass.h"
#include "menus/ConfirmUI.h"

namespace keepward {
namespace {

class WeaponCardsPanelTest : public CardScreensTest {
 protected:
  // Inactive objects are included in the search, so the screens are found even while they are
  // closed.
  WeaponCardsPanelTest() {
    dismantle = FindOfType<ChooseDismantleWeaponUI>(Inactive::Include);
    compare = FindOfType<CompareWeaponUI>(Inactive::Include);
    dialog = FindOfType<ConfirmUI>(Inactive::Include);
    // With both slots taken, ObtainNewWeapon has to ask what to give up. The tests that open the
    // dismantle choice depend on this.
    weapons->UpdateMainWeapon(Weapon("Axe_2"));
    weapons->UpdateSecondaryWeapon(Weapon("Spear_1"));
  }
  // Takes the panel type that the dismantle and comparison screens have in common. New leaves the
  // switch for the last return, so each path yields a card, and without a default label a compiler
  // can warn when a part is added but not handled.
  static Ref<SceneObject> Card(const WeaponCardsPanel& panel, WeaponPart part) {
    switch (part) {
      case WeaponPart::Main:
        return panel.mainWeaponTransform;
      case WeaponPart::Secondary:
        return panel.secondaryWeaponTransform;
      case WeaponPart::New:
        break;
    }
    return panel.newWeaponTransform;
  }
  // The first frames let a screen that was just opened settle before the hand reaches for the
  // button; the later ones let the click take effect.
  void Click(const Ref<SceneObject>& card) {
    RunFrames();
    hand.Click(card->Find("Button"));
    RunFrames();
  }

  Ref<ChooseDismantleWeaponUI> dismantle;
  Ref<CompareWeaponUI> compare;
  Ref<ConfirmUI> dialog;
};

TEST_F(WeaponCardsPanelTest, AConfirmedDismantlePaysHalfThePriceAndTheNewWeaponTakesThatPlace) {
  // The part to give up, the two weapons expected in the slots afterwards, and the weapon whose
  // price is paid out.
  struct Case {
    WeaponPart part;
    std::string main, secondary, paidFor;
  };
  // Giving up the main Axe_2 puts Sword_3 in its slot and leaves Spear_1 alone. Giving up the new
  // weapon changes neither slot.
  const Case cases[] = {{WeaponPart::New, "Axe_2", "Spear_1", "Sword_3"},
                        {WeaponPart::Main, "Sword_3", "Spear_1", "Axe_2"},
                        {WeaponPart::Secondary, "Axe_2", "Sword_3", "Spear_1"}};
  for (const Case& each : cases) {
    // The case before may have left Sword_3 in a slot, so both are set again.
    weapons->UpdateMainWeapon(Weapon("Axe_2"));
    weapons->UpdateSecondaryWeapon(Weapon("Spear_1"));
    // Earnings add up from case to case, so the payment is measured from the gold held now.
    const int gold = Gold();
    weapons->ObtainNewWeapon(Weapon("Sword_3"));
    ASSERT_TRUE(dismantle->IsShown());
    // Time stands still while the choice is open and has to run again at the end of the case.
    EXPECT_EQ(Time::Scale(), 0);
    for (const WeaponPart part : {WeaponPart::New, WeaponPart::Main, WeaponPart::Secondary}) {
      const auto card = Card(*dismantle, part);
      const std::string shown = part == WeaponPart::New    ? "Sword_3"
                                : part == WeaponPart::Main ? "Axe_2"
                                                           : "Spear_1";
      EXPECT_EQ(TextOf(card, "Cost/GoldAmount"), fmt::format("+ {}", Weapon(shown)->GetCost() / 2));
      EXPECT_EQ(TextOf(card, "Title/Name"), Weapon(shown)->GetWeaponName());
    }

    // Declined, the choice stays; confirmed, it is carried out.
    Click(Card(*dismantle, each.part));
    ASSERT_TRUE(dialog->IsShown());
    // Escape answers only the dialog. The screen below it stays, so the same card can be clicked a
    // second time.
    hand.Press(Key::Escape);
    RunFrames();
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(dismantle->IsShown()) << "there is no way out but a choice";
    Click(Card(*dismantle, each.part));
    EXPECT_EQ(dialog->GetQuestion(),
              fmt::format("Dismantle <b>{}</b> for {} gold? It is gone for good.",
                          Weapon(each.paidFor)->GetTitle(), Weapon(each.paidFor)->GetCost() / 2));
    hand.Click(dialog->confirmButton->GetObject());
    RunFrames();
    EXPECT_FALSE(dismantle->IsShown());
    EXPECT_EQ(weapons->GetMainWeapon(), Weapon(each.main));
    EXPECT_EQ(weapons->GetSecondaryWeapon(), Weapon(each.secondary));
    EXPECT_TRUE(RunUntil([&] { return Gold() == gold + Weapon(each.paidFor)->GetCost() / 2; }));
    EXPECT_FALSE(Manager().IsInUI());
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(WeaponCardsPanelTest, AWeaponThatArrivesDuringAChoiceWaitsForItsOwn) {
  weapons->ObtainNewWeapon(Weapon("Sword_3"));
  // The choice for Sword_3 is still open, so this one must queue up and not replace it.
  weapons->ObtainNewWeapon(Weapon("Dagger_2"));
  EXPECT_EQ(dismantle->GetNewWeapon(), Weapon("Sword_3"));
  // Each entry is the weapon whose choice should follow a confirmation; after the last one the
  // screen must be closed.
  for (const std::string_view next : {"Dagger_2", ""}) {
    // The new weapon is given up both times, so the slots keep what they had and the payments are
    // for Sword_3 and Dagger_2.
    Click(Card(*dismantle, WeaponPart::New));
    hand.Click(dialog->confirmButton->GetObject());
    RunFrames();
    EXPECT_EQ(dismantle->IsShown(), !next.empty());
    if (!next.empty()) {
      EXPECT_EQ(dismantle->GetNewWeapon(), Weapon(next));
    }
  }
  EXPECT_FALSE(Manager().IsInUI());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Gold(), 0) << "still in flight";
  EXPECT_TRUE(RunUntil(
      [] { return Gold() == (Weapon("Sword_3")->GetCost() + Weapon("Dagger_2")->GetCost()) / 2; }));
}

TEST_F(WeaponCardsPanelTest, AnOwnedCardShowsTheNewWeaponsStatsColouredAgainstItsOwn) {
  // Axe_2 in hand and Spear_1 carried, against Sword_2.
  weapons->ObtainNewWeapon(Weapon("Sword_2"));
  // In a stat's row, StatValue holds the owned weapon's own figure and StatValueUpgrade that of
  // the new weapon.
  const auto row = [&](WeaponPart part, std::string_view stat) {
    return Card(*dismantle, part)->Find("Stats/" + std::string(stat));
  };
  const auto coloured = [](std::string_view colour, std::string_view text) {
    return fmt::format("<color={}>{}</color>", colour, text);
  };
  // Both cards must show this same text. Only the colour differs: negative beside the stronger
  // axe, positive beside the weaker spear.
  const std::string power = Weapon("Sword_2")->GetStatValueString(Stat::AttackPower);
  EXPECT_EQ(TextOf(row(WeaponPart::Main, "AttackPower"), "StatValueUpgrade"),
            coloured(UtilsClass::ColorStatsNegative, power));
  EXPECT_EQ(TextOf(row(WeaponPart::Secondary, "AttackPower"), "StatValueUpgrade"),
            coloured(UtilsClass::ColorStatsPositive, power));
  // The spear's reach is longer; neither has armour; the axe's speed is lower.
  EXPECT_EQ(TextOf(row(WeaponPart::Secondary, "AttackRangeRadius"), "StatValueUpgrade"),
            coloured(UtilsClass::ColorStatsNegative,
                     Weapon("Sword_2")->GetStatValueString(Stat::AttackRangeRadius)));
  // Equal values get the neutral colour. The new weapon's zero is written out, although the owned
  // weapon's zero is not.
  EXPECT_EQ(TextOf(row(WeaponPart::Main, "Armor"), "StatValueUpgrade"),
            coloured(UtilsClass::ColorStats, "0"));
  EXPECT_EQ(TextOf(row(WeaponPart::Main, "Armor"), "StatValue"), "") << "what it lacks is blank";
  EXPECT_EQ(TextOf(row(WeaponPart::Main, "AttackSpeed"), "StatValueUpgrade"),
            coloured(UtilsClass::ColorStatsPositive,
                     Weapon("Sword_2")->GetStatValueString(Stat::AttackSpeed)));
  EXPECT_EQ(TextOf(Card(*dismantle, WeaponPart::New), "RarityName"),
            UtilsClass::GetLocalizedRarityName(Rarity::Rare));
}

TEST_F(WeaponCardsPanelTest, TheComparisonPricesTheSaleBuysWhenAffordableAndClosesOnCancel) {
  int bought = 0;
  compare->ShowCompareWeaponUI(Weapon("Sword_4"), 200, [&bought] { ++bought; });
  RunFrames();
  EXPECT_TRUE(Manager().IsInUI());
  // The sale price is shown as it was passed in, without the plus sign that marks a payment to the
  // player.
  EXPECT_EQ(TextOf(Card(*compare, WeaponPart::New), "Cost/GoldAmount"), "200");
  // An owned weapon can only be broken up, for half its price.
  EXPECT_EQ(TextOf(Card(*compare, WeaponPart::Main), "Cost/GoldAmount"),
            fmt::format("+ {}", Weapon("Axe_2")->GetCost() / 2));

  Click(Card(*compare, WeaponPart::New));
  EXPECT_EQ(bought, 0) << "too dear";
  EXPECT_TRUE(compare->IsShown());
  // Exactly the price: having just enough must do.
  CurrenciesManager::Instance->AddCurrency(Currency::Gold, 200);
  Click(Card(*compare, WeaponPart::New));
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(compare->IsShown());

  // Unlike the dismantle choice, this screen may be left with Escape, and then the purchase
  // callback must not run.
  compare->ShowCompareWeaponUI(Weapon("Sword_4"), 200, [&bought] { ++bought; });
  RunFrames();
  hand.Press(Key::Escape);
  RunFrames();
  EXPECT_FALSE(compare->IsShown());
  EXPECT_FALSE(Manager().IsInUI());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(bought, 1);
}

TEST_F(WeaponCardsPanelTest, AnEmptySlotHidesItsCardInTheComparison) {
  // The fixture's hero has both slots filled, so a fresh one takes his place, with a main weapon
  // and nothing in the second slot.
  Destroy(hero);
  RunFrames();
  hero = Make("{extends: heroes/Hero}");
  RunFrames();
  // The panel found the hero when it woke.
  Destroy(compare->GetObject());
  RunFrames();
  Make("{extends: screens/CompareWeapon}");
  RunFrames();
  // The pointer from the fixture refers to the screen destroyed above.
  compare = FindOfType<CompareWeaponUI>(Inactive::Include);
  compare->ShowCompareWeaponUI(Weapon("Sword_2"), 90, [] {});
  RunFrames();
  EXPECT_TRUE(Card(*compare, WeaponPart::Main)->IsActiveSelf());
  EXPECT_FALSE(Card(*compare, WeaponPart::Secondary)->IsActiveSelf());
}

TEST_F(WeaponCardsPanelTest, TheFreeChoiceOffersNeitherTheWeaponInHandNorAnotherHerosForNothing) {
  const auto screen = FindOfType<ChooseWeaponUI>(Inactive::Include);
  weapons->UpdateMainWeapon(Weapon("Sword_2"));
  // One set of three cards could lack a forbidden weapon by chance, so the screen is opened ten
  // times.
  for (int round = 0; round < 10; ++round) {
    screen->InitialiseChooseUI(std::nullopt);
    RunFrames();
    ASSERT_EQ(screen->GetCards().size(), 3u);
    for (const auto& card : screen->GetCards()) {
      const std::string name = TextOf(card, "Name");
      EXPECT_NE(name, Weapon("Sword_2")->GetTitle());
      // A card gives only a title, so its weapon is looked up among the options to learn whose it
      // is.
      for (const auto& weapon : screen->listWeaponOptions) {
        if (weapon->GetTitle() == name) {
          EXPECT_EQ(weapon->GetHero(), Hero::Warrior) << name;
        }
      }
    }
    screen->CloseUI();
  }
  // Taken, it is the hero's, and it cost nothing.
  screen->InitialiseChooseUI(std::nullopt);
  // Both slots are still full, so the chosen weapon leads straight to the dismantle choice.
  Choose(screen->GetCards().front());
  EXPECT_TRUE(dismantle->IsShown()) << "his hands were full";
  EXPECT_EQ(Gold(), 0);
}

}  // namespace
}  // namespace keepward
