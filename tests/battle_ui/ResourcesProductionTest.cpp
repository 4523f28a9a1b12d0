// The bar of the Resources production and its badge of lasting increases.

#include "battle_ui/hud/ResourcesProductionUI.h"
#include "defenders/CurrenciesManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

// Lets a wallet produce Resources over time and reads the bar and the badge that the HUD draws
// from it. The wallet gets an interval of six seconds and a first, passing increase before the HUD
// is made. The tests then change the wallet or the save and look at the fill, the count and
// whether a feedback plays.
class ResourcesProductionTest : public WorldTest {
 protected:
  ResourcesProductionTest() {
    wallet = Make("components: {CurrenciesManager: {resourcesIncreaseTime: 6}}")
                 ->GetComponent<CurrenciesManager>();
    wallet->IncreaseProductionRate(Currency::Resources, 10, false);
    production = Make("components: {Canvas: }\nchildren: {Wallet: {extends: hud/Wallet}}")
                     ->Find("Wallet/Production");
    RunFrames(2);
  }

  float Fill() const { return production->Find("Bar/Fill")->GetComponent<Image>()->FillAmount(); }
  Ref<SceneObject> Badge() const { return production->Find("Perk"); }
  Ref<FeedbackPlayer> Collected() const {
    return production->Find("Bar")->GetComponent<FeedbackPlayer>();
  }
  void Play(float seconds) {
    // Sums whole frames until the time is reached. The 0.001 absorbs float rounding, which could
    // otherwise add one frame too many.
    for (float played = 0; played < seconds - 0.001f; played += kFrame) RunFrames();
  }

  Ref<CurrenciesManager> wallet;
  Ref<SceneObject> production;
};

TEST_F(ResourcesProductionTest, TheBarFillsOverEachIntervalOfAWaveAndATickPlaysItsFeedback) {
  // The bar is compared with its own earlier fill, so the test needs no fixed resting value.
  const float still = Fill();
  Play(3);
  EXPECT_EQ(Fill(), still) << "no wave is spawning";

  wallet->isGatheringResources = true;
  Play(3);
  // Three of the six seconds fill half the bar; 0.02 allows 0.12 seconds of frame steps.
  EXPECT_NEAR(Fill(), 0.5f, 0.02f);
  EXPECT_FALSE(Collected()->IsPlaying());
  int ticks = 0;
  wallet->OnResourcesAmountChanged.Subscribe(&listener, [&ticks] { ++ticks; });
  while (ticks == 0) RunFrames();
  RunFrames();
  EXPECT_TRUE(Collected()->IsPlaying()) << "the interval began again";
  // The new interval is a frame or so old, and 0.05 of it is 0.3 seconds.
  EXPECT_LT(Fill(), 0.05f);
}

TEST_F(ResourcesProductionTest, TheBadgeCountsOnlyLastingIncreases) {
  EXPECT_FALSE(Badge()->IsActiveSelf());
  // The last argument tells a lasting increase from a passing one, and only the former may bring
  // up the badge.
  wallet->IncreaseProductionRate(Currency::Resources, 5, false);
  EXPECT_FALSE(Badge()->IsActiveSelf());

  wallet->IncreaseProductionRate(Currency::Resources, 2, true);
  EXPECT_TRUE(Badge()->IsActiveSelf());
  EXPECT_EQ(Badge()->Find("Count")->GetComponent<Text>()->GetText(), "x1");
  const auto feedback = Badge()->GetComponent<FeedbackPlayer>();
  EXPECT_TRUE(feedback->IsPlaying());
  // Lets the first feedback run out, so that one playing after the reset would have to be new.
  RunSeconds(2);

  wallet->ResetProductionRate(Currency::Resources);
  EXPECT_FALSE(feedback->IsPlaying()) << "the count is the same";
  wallet->IncreaseProductionRate(Currency::Resources, 2, true);
  // The reset took the rate back but not the count: a count begun anew would read x1.
  EXPECT_EQ(Badge()->Find("Count")->GetComponent<Text>()->GetText(), "x2");
}

TEST_F(ResourcesProductionTest, ALoadShowsTheBadgeWithoutItsFeedback) {
  const auto widget = production->GetComponent<ResourcesProductionUI>();
  // Written straight to the save, with no increase in the wallet, so the x3 can come only from the
  // load.
  SaveStore::Save("resourcesIncreasePermanentN", 3);
  widget->LoadStateStart();
  EXPECT_TRUE(Badge()->IsActiveSelf());
  EXPECT_EQ(Badge()->Find("Count")->GetComponent<Text>()->GetText(), "x3");
  EXPECT_FALSE(Badge()->GetComponent<FeedbackPlayer>()->IsPlaying());

  SaveStore::Save("resourcesIncreasePermanentN", 0);
  widget->LoadStateStart();
  EXPECT_FALSE(Badge()->IsActiveSelf());
}

}  // namespace
}  // namespace keepward
