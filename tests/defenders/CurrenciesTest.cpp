/*
 * Checks the player's wallet: plain amounts, the resources that tick in during a wave, and what a
 * save brings back. Waves are started and ended by raising the WaveManager's events by hand, so
 * the tests decide how long production runs. Two counters note the change events for gold and
 * resources. Production depends on the base rate, the permanent increases, the hero's bonus and
 * the curse held by DifficultyManager.
 */
#include "defenders/CurrenciesManager.h"
#include "enemies/WaveManager.h"
#include "engine/storage/SaveStore.h"
#include "run/DifficultyManager.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

// Must match the resourcesIncreaseTime of 2 given to the wallet below, since the expected credits
// are worked out from it.
constexpr float kTick = 2;

/// Waves that the test starts and ends by hand.
struct HandWaves : WaveManager {
  // Left empty so that no enemies are spawned and no wave event comes except those a test raises.
  void InitiateSpawnWaves(bool) override {}
};

class CurrenciesTest : public WorldTest {
 protected:
  CurrenciesTest() {
    RegisterTestUnitTypes(Content().Types());
    Register<HandWaves>();
    Make(
        "components: {HandWaves: {}, DifficultyManager: {}, CurrenciesManager: "
        "{resourcesIncreaseTime: 2, goldInitialAmount: 100, crystalsInitialAmount: 5}}");
    RunFrames();
    wallet = CurrenciesManager::Instance;
    waves = WaveManager::Instance;
    // Subscribed after the first frame, so that setting the initial amounts is not counted.
    wallet->OnGoldAmountChanged.Subscribe(&listener, [this] { ++goldChanges; });
    wallet->OnResourcesAmountChanged.Subscribe(&listener, [this] { ++resourcesChanges; });
  }
  int Amount(Currency currency) const { return wallet->GetCurrencyAmount(currency); }
  void Curse(float resourcesCollected) {
    DifficultyManager::Instance->CommitMapCurses(
        {{DifficultyItem::ResourcesCollected, {1, resourcesCollected}}});
  }

  Ref<CurrenciesManager> wallet;
  Ref<WaveManager> waves;
  int goldChanges = 0;
  int resourcesChanges = 0;
};

TEST_F(CurrenciesTest, AmountsGoWhereverTheyAreSentAndCrystalsStay) {
  EXPECT_EQ(Amount(Currency::Gold), 100);
  EXPECT_EQ(Amount(Currency::Crystals), 5);

  wallet->AddCurrency(Currency::Resources, 50);
  EXPECT_TRUE(wallet->CanAffordCurrency(Currency::Resources, 50));
  EXPECT_FALSE(wallet->CanAffordCurrency(Currency::Resources, 51));
  // Spending does not check the balance: 100 - 120 leaves -20. A caller has to ask
  // CanAffordCurrency first.
  wallet->SpendCurrency(Currency::Gold, 120);
  EXPECT_EQ(Amount(Currency::Gold), -20) << "the screens test before they spend";
  EXPECT_EQ(goldChanges, 1);
  EXPECT_EQ(resourcesChanges, 1);

  // The reset leaves crystals alone, so 5 + 3 makes 8, while the same call for gold further down
  // brings it to 0.
  wallet->ResetCurrency(Currency::Crystals);
  wallet->AddCurrency(Currency::Crystals, 3);
  EXPECT_EQ(Amount(Currency::Crystals), 8);
  EXPECT_EQ(goldChanges + resourcesChanges, 2) << "crystals raise nothing";
  wallet->ResetCurrency(Currency::Gold);
  EXPECT_EQ(Amount(Currency::Gold), 0);
}

TEST_F(CurrenciesTest, ATickIsCreditedForEveryIntervalOfSpawningAndTheRestCarriesOver) {
  wallet->IncreaseProductionRate(Currency::Resources, 4, false);
  EXPECT_EQ(Amount(Currency::Resources), 0) << "the first frame's tick was at no rate";
  RunSeconds(10);
  EXPECT_EQ(Amount(Currency::Resources), 0) << "nothing comes between waves";

  waves->OnWaveStarted.Raise();
  // Two and a half intervals are 5 seconds: two full ticks of 4 give 8, and the half interval left
  // over is kept.
  RunSeconds(2.5f * kTick);
  waves->OnWaveSpawned.Raise();
  RunFrames();
  EXPECT_EQ(Amount(Currency::Resources), 8);
  EXPECT_EQ(wallet->GetResourcesAmountLastProduced(), 8);
  RunSeconds(10);
  EXPECT_EQ(Amount(Currency::Resources), 8);
  EXPECT_NEAR(wallet->GetPctTimeCollected(), 0.5f, 0.05f);

  waves->OnWaveStarted.Raise();
  const float start = Time::Now();
  // The third tick needs just the missing half interval, 1 second, to bring 8 up to 12. Had the
  // count started anew it would have taken 2.
  ASSERT_TRUE(RunUntil([&] { return Amount(Currency::Resources) == 12; }, kTick));
  // Each tick comes in the frame after its time ran out, which the next tick does not make up.
  EXPECT_NEAR(Time::Now() - start, 0.5f * kTick, 5 * kFrame)
      << "the next wave goes on where this one stopped";
  EXPECT_NEAR(wallet->GetPctTimeCollected(), 0, 0.02f);
}

TEST_F(CurrenciesTest, TheRateGrowsWithTheHerosBonusAndShrinksWithTheCurse) {
  struct Case {
    int perTick, permanent;
    float bonus, curse;
    int credited;
  };
  // The second case shows the rounding: 5 x 1.1 = 5.5 is credited as 6. The third has neither
  // bonus nor curse, so 3 + 2 gives 5.
  const Case cases[] = {{4, 1, 0.25f, -0.5f, 4}, {5, 0, 0.1f, 0, 6}, {3, 2, 0, 0, 5}};
  const TestUnit hero = TestUnit::Hero();
  hero.object->SetTag("Player");
  // Called once the hero has his tag, so that the wallet can find him and read his bonus.
  wallet->GetGameObjects();
  int permanent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.credited);
    wallet->ResetProductionRate(Currency::Resources);
    wallet->IncreaseProductionRate(Currency::Resources, c.perTick, false);
    // Permanent increases outlast the reset: this case's is made up from the last one's.
    wallet->IncreaseProductionRate(Currency::Resources, c.permanent - permanent, true);
    permanent = c.permanent;
    hero.Set(Stat::ResourcesBonus, c.bonus);
    Curse(c.curse);
    EXPECT_EQ(wallet->GetResourcesProductionRate(), c.credited);
  }
  wallet->IncreaseProductionRate(Currency::Resources, 3, true);
  wallet->ResetProductionRate(Currency::Resources);
  EXPECT_EQ(wallet->GetResourcesProductionRateInfo().amountPerTick, 0);
  // The reset clears the rate of the wave but not the permanent part: 2 from the last case and the
  // 3 just added.
  EXPECT_EQ(wallet->GetResourcesProductionRateInfo().permanentIncrease, 2 + 3);
}

TEST_F(CurrenciesTest, ASaveKeepsTheCoinsInFlightAndARestoreTakesUpTheCurse) {
  wallet->IncreaseProductionRate(Currency::Resources, 10, false);
  wallet->IncreaseProductionRate(Currency::Resources, 2, true);
  wallet->WillAddCurrency(Currency::Gold, 40);
  wallet->AddCurrency(Currency::Gold, 15, true);
  wallet->SaveState();
  using Owned = OrderedMap<Currency, int>;
  // At the save 115 gold is owned, 100 + 15, and 25 of the announced 40 is still to land. The save
  // counts both, so no coins are lost with the scene.
  EXPECT_EQ(SaveStore::Load<Owned>("currencyOwnedDict").at(Currency::Gold), 140);

  wallet->AddCurrency(Currency::Gold, 25, true);
  EXPECT_EQ(Amount(Currency::Gold), 140) << "as much as was saved, once all have landed";
  EXPECT_EQ(wallet->GetDelayedCurrency(Currency::Gold), 0) << "all coins landed";

  // A new scene: nothing yet, then the restore, whose curses announce nothing.
  wallet->InitialiseCurrencies();
  wallet->ResetProductionRate(Currency::Resources);
  SaveStore::Save("CurrentDifficultyValues",
                  CurseTable{{DifficultyItem::ResourcesCollected, {1, -0.5f}}});
  // Zeroed after the wallet was emptied, so the counts at the end belong to the restore alone: one
  // change for each currency.
  goldChanges = resourcesChanges = 0;
  // The curses are loaded before the wallet, whose restored rate has to take them into account.
  DifficultyManager::Instance->LoadStateAwake();
  wallet->LoadStateAwake();
  wallet->LoadStateStart();
  EXPECT_EQ(Amount(Currency::Gold), 140) << "the coins that were in flight are owned";
  EXPECT_EQ(Amount(Currency::Crystals), 5);
  // Counts the permanent increases made, here one call, and not their amount of 2.
  EXPECT_EQ(wallet->GetNPermanentResourcesProduction(), 1);
  EXPECT_EQ(wallet->GetResourcesProductionRate(), 6) << "(10 + 2) x 0.5";
  EXPECT_EQ(goldChanges, 1);
  EXPECT_EQ(resourcesChanges, 1);
}

}  // namespace
}  // namespace keepward
