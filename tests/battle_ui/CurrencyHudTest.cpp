// The wallet's counters on the HUD and the coins that fly to them.

#include "battle_ui/hud/CollectCoinUI.h"
#include "battle_ui/hud/CurrencyUI.h"
#include "core/scenes/LevelInitializer.h"
#include "defenders/CurrenciesManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/ui/Text.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "run/DifficultyManager.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAreArray;

// Sets up a wallet, the HUD's counters and the coin layer, and records how Gold arrives. The tests
// compare three things that change at different times: the amount announced, the amount credited
// and the number shown.
class CurrencyHudTest : public WorldTest {
 protected:
  CurrencyHudTest() {
    difficulty = Make("components: {DifficultyManager: }")->GetComponent<DifficultyManager>();
    wallet = Make("components: {CurrenciesManager: }")->GetComponent<CurrenciesManager>();
    hud = Make(R"(
components: {Canvas: }
children:
  Wallet: {extends: hud/Wallet}
  Coins: {extends: hud/Coins}
)");
    coins = CollectCoinUI::Instance;
    RunFrames();
    // Every credit of Gold, as the counter hears of it.
    wallet->OnGoldAmountChanged.Subscribe(&listener, [this] {
      // The event carries no amount, so a credit is the difference from the last total seen: going
      // from 23 to 45 records 22. Spending would record a negative number.
      const int gold = wallet->GetCurrencyAmount(Currency::Gold);
      credits.push_back(gold - lastGold);
      lastGold = gold;
    });
  }

  Ref<SceneObject> Counters() const { return hud->Find("Wallet/Counters"); }
  std::string Shown(std::string_view currency) const {
    return Counters()->Find(currency)->Find("Amount")->GetComponent<Text>()->GetText();
  }
  // Coins are children of the coin layer's object, so the child count is the number still in the
  // air.
  int CoinsInFlight() const { return coins->GetObject()->ChildCount(); }

  Ref<DifficultyManager> difficulty;
  Ref<CurrenciesManager> wallet;
  Ref<SceneObject> hud;
  Ref<CollectCoinUI> coins;
  std::vector<int> credits;
  int lastGold = 0;
};

TEST_F(CurrencyHudTest, CoinsCreditTheirSharesAsTheyLandAndTheCounterEndsOnTheTotal) {
  // Totals with the shares expected, in the order they land. 45 is split into two as evenly as
  // whole numbers allow, 5 fits in one coin, and 1000 and 10000 both take 20 coins, so between
  // those two the share grows and the number of coins does not.
  const struct {
    int total;
    std::vector<int> shares;
  } cases[] = {
      {45, {23, 22}},
      {5, {5}},
      {1000, std::vector<int>(20, 50)},
      {10000, std::vector<int>(20, 500)},
  };
  // Gold is kept from case to case, so the expected amount is a running sum: 45, 50, 1050 and
  // 11050.
  int owned = 0;
  for (const auto& [total, shares] : cases) {
    credits.clear();
    coins->CollectCurrency(Currency::Gold, total, {300, 200});
    EXPECT_EQ(wallet->GetDelayedCurrency(Currency::Gold), total) << "announced at once";
    EXPECT_EQ(wallet->GetCurrencyAmount(Currency::Gold), owned) << "nothing credited yet";
    // By now the coins are all out and none has landed. The 4 seconds that follow let the last one
    // land and the counter finish rolling.
    RunSeconds(0.4f);
    EXPECT_EQ(CoinsInFlight(), static_cast<int>(shares.size())) << total;
    RunSeconds(4);
    owned += total;
    EXPECT_THAT(credits, ElementsAreArray(shares)) << total;
    EXPECT_EQ(wallet->GetCurrencyAmount(Currency::Gold), owned);
    EXPECT_EQ(wallet->GetDelayedCurrency(Currency::Gold), 0);
    EXPECT_EQ(Shown("Gold"), std::to_string(owned));
    EXPECT_EQ(CoinsInFlight(), 0) << "every coin is gone once it landed";
  }
}

TEST_F(CurrencyHudTest, NothingToDeliverAnnouncesNothingAndFliesNoCoin) {
  // Zero and a negative total behave alike: a negative one takes nothing out of the wallet.
  for (const int total : {0, -30}) {
    coins->CollectCurrency(Currency::Gold, total, {300, 200});
    RunFrames();
    EXPECT_EQ(wallet->GetDelayedCurrency(Currency::Gold), 0) << total;
    EXPECT_EQ(CoinsInFlight(), 0) << total;
  }
  RunSeconds(3);
  EXPECT_EQ(wallet->GetCurrencyAmount(Currency::Gold), 0);
  EXPECT_THAT(credits, testing::IsEmpty());
}

TEST_F(CurrencyHudTest, CoinsStillLandWhileNoCounterIsShownAndTheCounterCatchesUpWhenShown) {
  Counters()->SetActive(false);
  coins->CollectCurrency(Currency::Resources, 45, {300, 200});
  coins->CollectCurrency(Currency::Gold, 60, {300, 200});
  // With no counter to aim at they fly to the zero position.
  float nearest = std::numeric_limits<float>::max();
  // Goes frame by frame to catch the smallest distance from the origin during the flight, because
  // a coin that has landed is gone and can't be measured.
  for (float played = 0; played < 3; played += kFrame) {
    for (const auto& coin : coins->GetObject()->Children()) {
      nearest = std::min(nearest, Length(coin->Position()));
    }
    RunFrames();
  }
  EXPECT_LT(nearest, 1);
  EXPECT_EQ(wallet->GetCurrencyAmount(Currency::Resources), 45);
  EXPECT_EQ(wallet->GetCurrencyAmount(Currency::Gold), 60);
  EXPECT_EQ(wallet->GetDelayedCurrency(Currency::Gold), 0);
  EXPECT_EQ(CoinsInFlight(), 0);

  // 60 less 15 leaves 45. The hidden counter keeps its old text, and reads the wallet as soon as
  // it is activated, with no frame in between.
  wallet->SpendCurrency(Currency::Gold, 15);
  EXPECT_EQ(Shown("Gold"), "0") << "a hidden counter hears nothing";
  Counters()->SetActive(true);
  EXPECT_EQ(Shown("Gold"), "45");
  EXPECT_EQ(Shown("Resources"), "45");
}

TEST_F(CurrencyHudTest, ALaterChangeRollsOnFromTheNumberShownAndEndsOnTheNewest) {
  wallet->AddCurrency(Currency::Gold, 100);
  // Stops partway through the first roll, where the number shown must lie strictly between 0 and
  // 100.
  RunSeconds(0.2f);
  const int midway = std::stoi(Shown("Gold"));
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 100);

  wallet->AddCurrency(Currency::Gold, 100);
  std::vector<int> shown;
  // Sixty frames are enough for the second roll to reach 200. The sorted check allows equal
  // neighbours, so a number may stand for several frames but must not drop.
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    shown.push_back(std::stoi(Shown("Gold")));
  }
  EXPECT_GE(shown.front(), midway) << "the second roll starts from the number shown";
  EXPECT_TRUE(std::ranges::is_sorted(shown));
  EXPECT_EQ(shown.back(), 200);
}

TEST_F(CurrencyHudTest, OnlySpendingGoldInALevelPlaysTheSpendFeedback) {
  // Setting the flag is enough for the HUD to count as being in a level; Initialize is not run.
  Make("components: {LevelInitializer: }")->GetComponent<LevelInitializer>()->IsInitialized = true;
  const auto spent = Counters()->Find("Gold/Icon")->GetComponent<FeedbackPlayer>();

  wallet->SpendCurrency(Currency::Gold, 10);
  EXPECT_FALSE(spent->IsPlaying()) << "the counter still shows the scene's text";
  // Each wait of a second lets the change before it play out, so that the next check sees the
  // effect of its own change.
  RunSeconds(1);
  wallet->AddCurrency(Currency::Gold, 110);
  EXPECT_FALSE(spent->IsPlaying()) << "a gain";
  RunSeconds(1);
  wallet->SpendCurrency(Currency::Gold, 30);
  EXPECT_TRUE(spent->IsPlaying());
}

TEST_F(CurrencyHudTest, TheProductionTooltipBreaksTheRateIntoItsParts) {
  const auto tooltip = Counters()->Find("Resources")->GetComponent<TooltipTrigger>();
  // The last argument picks the part of the rate that grows: false adds to the base, true to the
  // increases.
  wallet->IncreaseProductionRate(Currency::Resources, 10, false);
  EXPECT_EQ(tooltip->GetText("BodyText"), "Each time the bar fills: 10 (Base 10)");

  // The curse takes a fifth of base and increases together: 2 of 10 leaves 8 here, and 3 of 15
  // leaves 12 after the increase below.
  difficulty->CommitMapCurses({{DifficultyItem::ResourcesCollected, {1, -0.2f}}});
  EXPECT_EQ(tooltip->GetText("BodyText"), "Each time the bar fills: 8 (Base 10 - 2 Curses)");

  wallet->IncreaseProductionRate(Currency::Resources, 5, true);
  EXPECT_EQ(tooltip->GetText("BodyText"),
            "Each time the bar fills: 12 (Base 10 + 5 Increases - 3 Curses)");
}

}  // namespace
}  // namespace keepward
