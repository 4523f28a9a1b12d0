/*
 * Follows wave rewards from their weight at a given wave, through the cards of the choice screen,
 * to what the chosen one pays or opens. The screen weighs rewards by the current wave, so tests
 * set WaveNumber before they open it. Cards are recognised by their description, which ties each
 * check to what the player reads. Amounts and weights are taken from the loaded table, so they can
 * be tuned without touching most tests. The text test brings its own table instead, and a derived
 * fixture repeats the offer in act 0.
 */
#include <set>

#include "abilities/SkillsStore.h"
#include "abilities/data/SkillsListSO.h"
#include "abilities/data/WaveRewardsListSO.h"
#include "battle_ui/CardScreensTest.h"
#include "battle_ui/choices/ChooseRelicUI.h"
#include "battle_ui/choices/ChooseSkillUpgradeUI.h"
#include "battle_ui/choices/ChooseTraitUI.h"
#include "battle_ui/choices/ChooseWaveRewardUI.h"
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "core/master_data/DataContainer.h"
#include "engine/animation/FeedbackPlayer.h"
#include "run/data/MapListSO.h"

namespace keepward {
namespace {

// Goes through the catalogue and gives null for an unknown id. The tests use the result at once,
// so the id they pass must exist.
Ref<WaveRewardsSO> Reward(std::string_view id) {
  for (const auto& reward : Content().Catalogue<WaveRewardsListSO>()->list) {
    if (reward->GetId() == id) return reward;
  }
  return nullptr;
}

// Takes the last row of the id. The row is dereferenced without a check, so the id must be in the
// table.
const WaveRewardsDB& RowOf(std::string_view id) {
  return *LastRow(DataContainer::Get().waveRewardsData, &WaveRewardsDB::WaveRewardId,
                  std::string(id));
}

class WaveRewardsTest : public CardScreensTest {
 protected:
  // The act is a parameter so that the tutorial's fixture can start in act 0 with everything else
  // the same.
  explicit WaveRewardsTest(int act = 1) : CardScreensTest(act) {
    // The screen is closed at this point, so the search has to include inactive objects.
    screen = FindOfType<ChooseWaveRewardUI>(Inactive::Include);
    // The total belongs to the weights: they end their course at this wave, so wave 4 weighs as
    // the last one.
    WaveManager::Instance->totalWavesNumber = 4;
    WaveManager::Instance->WaveNumber = 1;
  }
  /// The ids on the cards, in order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> ids;
    for (const auto& card : screen->GetCards()) {
      for (const auto& reward : Content().Catalogue<WaveRewardsListSO>()->list) {
        // A card is matched by its text alone. Two rewards with the same description would both be
        // added for one card and upset the counts in the tests.
        if (reward->GetDescription() == TextOf(card, "Description")) ids.push_back(reward->GetId());
      }
    }
    return ids;
  }

  Ref<ChooseWaveRewardUI> screen;
};

TEST_F(WaveRewardsTest, AWeightGoesEvenlyFromTheFirstWaveToTheLast) {
  for (const auto& reward : Content().Catalogue<WaveRewardsListSO>()->list) {
    const WaveRewardsDB& row = RowOf(reward->GetId());
    EXPECT_FLOAT_EQ(reward->GetProb(1, 5), row.WeightW1) << reward->GetId();
    // Wave 3 of 5 is half way, (3 - 1) / (5 - 1) = 0.5, so the weight is the mean of the first and
    // the last.
    EXPECT_FLOAT_EQ(reward->GetProb(3, 5), (row.WeightW1 + row.WeightWN) / 2) << reward->GetId();
    EXPECT_FLOAT_EQ(reward->GetProb(5, 5), row.WeightWN) << reward->GetId();
    // A map of one wave would divide by nothing: its wave weighs as a first one.
    EXPECT_FLOAT_EQ(reward->GetProb(1, 1), row.WeightW1) << reward->GetId();
    EXPECT_FALSE(reward->GetDescription().empty());
    EXPECT_EQ(reward->GetTitle(), reward->GetDescription()) << "the name is never shown";
  }
  EXPECT_THAT(Reward("Gold")->GetDescription(),
              testing::HasSubstr(fmt::format("<b>{}</b> gold", RowOf("Gold").Value)));
}

TEST_F(WaveRewardsTest, ACurrencyRewardPaysItsAmountInCoinsOrRaisesTheProductionForGood) {
  Reward("Gold")->Obtain();
  Reward("Resources")->Obtain();
  // The amount comes in as coins over some time, so the test waits for the total instead of
  // reading it at once. The production rate further down changes immediately.
  EXPECT_TRUE(RunUntil([] { return Gold() == static_cast<int>(RowOf("Gold").Value); }));
  EXPECT_TRUE(RunUntil([] {
    return CurrenciesManager::Instance->GetCurrencyAmount(Currency::Resources) ==
           static_cast<int>(RowOf("Resources").Value);
  }));

  const auto wallet = CurrenciesManager::Instance;
  const int rate = wallet->GetResourcesProductionRate();
  Reward("ResourcesProduction")->Obtain();
  EXPECT_EQ(wallet->GetResourcesProductionRate(),
            rate + static_cast<int>(RowOf("ResourcesProduction").Value));
  // The raise is also counted as a permanent one, apart from the rate itself.
  EXPECT_EQ(wallet->GetNPermanentResourcesProduction(), 1);
}

TEST_F(WaveRewardsTest, OnlyRewardsWithAWeightAtThisWaveAreOfferedAndTheRareOnesCelebrated) {
  for (int round = 0; round < 30; ++round) {
    // The rounds go through waves 1 to 4 again and again, seven or eight times each, since the
    // weights change by wave and the draw is random.
    WaveManager::Instance->WaveNumber = 1 + round % 4;
    // Without a list of offers the screen draws the rewards itself.
    screen->InitialiseChooseUI(std::nullopt);
    RunFrames(2);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    for (size_t i = 0; i < shown.size(); ++i) {
      // A reward that weighs 0 at this wave must not turn up, not even to fill the third card.
      EXPECT_GT(screen->GetProb(*Reward(shown[i])), 0) << shown[i];
      const bool lucky = screen->GetCards()[i]
                             ->Find("Feedbacks/OnLuckyFeedbacks")
                             ->GetComponent<FeedbackPlayer>()
                             ->IsPlaying();
      const bool rare = shown[i] == "RandomTrait" || shown[i] == "RandomRelic" ||
                        shown[i] == "RandomSkillUpgrade";
      // Checked both ways: the three rare rewards must play the effect, and the others must not.
      EXPECT_EQ(lucky, rare) << shown[i];
    }
    screen->CloseUI();
  }
}

TEST_F(WaveRewardsTest, AChosenChoiceRewardOpensItsOwnChoiceAndTheGameWaitsForIt) {
  // A skill to upgrade, as the hero has by the time the rewards come.
  hero->GetComponent<SkillsStore>()->AddSkill(
      Content().Catalogue<SkillsListSO>()->GetSkillSOFromId("SwordBeam"));
  // Each random reward is paired with the screen it should open, all found beforehand while they
  // are still closed.
  const std::pair<std::string_view, Ref<ChooseUI>> cases[] = {
      {"RandomTrait", FindOfType<ChooseTraitUI>(Inactive::Include)},
      {"RandomRelic", FindOfType<ChooseRelicUI>(Inactive::Include)},
      {"RandomSkillUpgrade", FindOfType<ChooseSkillUpgradeUI>(Inactive::Include)}};
  for (const auto& [id, choice] : cases) {
    SCOPED_TRACE(id);
    // The offers are given outright, so the reward under test is sure to be among the cards.
    screen->InitialiseChooseUI(ChooseUI::Offers{Reward(id), Reward("Gold")});
    RunFrames();
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u) << "both rewards weigh something at this wave";
    // The order of the two cards is not relied on: if the first is not the wanted one, it is the
    // second.
    const auto card = screen->GetCards()[shown.front() == id ? 0 : 1];
    Choose(card);
    EXPECT_FALSE(screen->IsOpen());
    ASSERT_TRUE(choice->IsOpen());
    // One screen has closed and the next has opened, and time must stay stopped across the change.
    // It runs again only after the second choice.
    EXPECT_EQ(Time::Scale(), 0);
    Choose(choice->GetCards().front());
    EXPECT_FALSE(Manager().IsInUI());
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(WaveRewardsTest, ASkillUpgradeIsOfferedOnlyToAHeroWithASkillToUpgrade) {
  WaveManager::Instance->WaveNumber = 4;
  // Counts how often the upgrade appears in several draws. The draw is random, so a single round
  // would prove nothing either way.
  const auto offeredIn = [&](int rounds) {
    int offered = 0;
    for (int round = 0; round < rounds; ++round) {
      screen->InitialiseChooseUI(std::nullopt);
      RunFrames();
      offered += static_cast<int>(std::ranges::count(Shown(), "RandomSkillUpgrade"));
      screen->CloseUI();
    }
    return offered;
  };
  // This has to come before the skill is added below: the same wave and number of rounds then
  // differ only in what the hero owns.
  EXPECT_EQ(offeredIn(30), 0) << "its screen would have nothing to show";
  hero->GetComponent<SkillsStore>()->AddSkill(
      Content().Catalogue<SkillsListSO>()->GetSkillSOFromId("SwordBeam"));
  EXPECT_GT(offeredIn(30), 0);
}

TEST_F(WaveRewardsTest, ARandomWeaponIsShownFirstAndGivenOnlyWhenThePopupCloses) {
  const auto popup = ShowDropObtainedUI::Instance;
  const MapsDB& map = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(1, 1)->GetMapsDB();
  std::set<int> levels;
  // The level is drawn at random, so several weapons are given. Each round needs a new hero, since
  // the last one already has his second weapon.
  for (int round = 0; round < 8; ++round) {
    // A hero who carries one weapon only.
    Destroy(hero);
    RunFrames();
    hero = Make("{extends: heroes/Hero}");
    RunFrames();
    // The old manager went with the old hero, so it has to be fetched again before its weapons are
    // checked.
    weapons = hero->GetComponent<WeaponManager>();
    Reward("RandomWeapon")->Obtain();
    RunFrames(2);
    ASSERT_TRUE(popup->IsShown());
    EXPECT_FALSE(weapons->GetSecondaryWeapon()) << "not before the popup closes";
    EXPECT_EQ(Time::Scale(), 0);

    hand.Press(Key::Space);
    EXPECT_TRUE(popup->IsShown()) << "a key in the first second is ignored";
    // The game's time is stopped while the popup is open, so its first second has to be counted in
    // real time.
    RunSeconds(1.1f);
    hand.Press(Key::Space);
    RunFrames();
    EXPECT_FALSE(popup->IsShown());
    const Ref<WeaponSO> given = weapons->GetSecondaryWeapon();
    ASSERT_TRUE(given);
    EXPECT_NE(given, weapons->GetMainWeapon());
    EXPECT_EQ(given->GetHero(), Hero::Warrior);
    levels.insert(given->level);
    EXPECT_FALSE(Manager().IsInUI());
  }
  // The first map's chances: mostly level 1, some level 2 and 3, never 4.
  EXPECT_FALSE(levels.contains(4));
  // The check on the levels rests on this chance being 0 in the table. Should the map ever give
  // level 4 a chance, this line tells why.
  EXPECT_EQ(map.ProbLvl4, 0);
}

using WaveRewardTextTest = WorldTest;

TEST_F(WaveRewardTextTest, AnAmountAndItsPercentageReadAsThePlayerWouldWriteThem) {
  // A fraction times 100 may miss the whole number by a hair in floating point, and such digits
  // must not reach the text. Values above 1 work alike: 50.9 reads as 5090%.
  const struct {
    std::string value, text;
  } cases[] = {{"0.25", "25% (0.25)"},
               {"0.15", "15% (0.15)"},
               {"0.07", "7% (0.07)"},
               {"50.9", "5090% (50.9)"}};
  for (const auto& [value, text] : cases) {
    // Each case writes the same three files with another value, so it starts afresh and nothing
    // loaded for the previous case is left.
    Restart();
    Content().AddFile("tables/WaveRewardsDB.csv",
                      "WaveRewardId,Value,WeightW1,WeightWN\nOdd," + value + ",1,1\n");
    Content().AddFile(
        "definitions/wave_rewards/Odd.yaml",
        "{type: CurrencyWaveRewardsSO, waveRewardId: Odd, sprite: wave_rewards/Gold}");
    Content().AddFile("strings/en/Descriptions.yaml",
                      "{WaveRewardId.Odd.DisplayName: Odd, "
                      "WaveRewardId.Odd.Description: '{valuePct} ({value})'}");
    // The title would not show the numbers here; the description is the text with both
    // placeholders, the percentage and the plain value.
    EXPECT_EQ(Content().Find<WaveRewardsSO>("wave_rewards/Odd")->GetDescription(), text);
  }
}

class TutorialWaveRewardsTest : public WaveRewardsTest {
 protected:
  // Act 0 is the tutorial; the tests of the base class are not run again for it.
  TutorialWaveRewardsTest() : WaveRewardsTest(0) {}
};

TEST_F(TutorialWaveRewardsTest, TheTutorialOffersOnlyItsThreeAndNoneThatWeighsNothing) {
  for (int round = 0; round < 10; ++round) {
    screen->InitialiseChooseUI(std::nullopt);
    RunFrames();
    auto shown = Shown();
    // The cards come in random order, so the ids are sorted before they are compared with an
    // alphabetical list.
    std::ranges::sort(shown);
    // The list must match in full, so every round has to offer all three and nothing else.
    EXPECT_THAT(shown, testing::ElementsAre("Gold", "RandomTrait", "RandomWeapon"));
    screen->CloseUI();
  }
}

}  // namespace
}  // namespace keepward
