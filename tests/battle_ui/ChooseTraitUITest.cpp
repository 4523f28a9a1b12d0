/*
 * Tests the screen that offers traits as cards: how a rarity is drawn, which traits may come up
 * together, and what a card says of the stat it changes. The offers are random, so the tests work
 * back from the texts on the cards to the catalogue's entries and repeat rounds until they have
 * seen enough. A round opens with InitialiseChooseUI() and ends with CloseUI() or with a card
 * being taken. Passing a list of offers instead of nothing fixes the cards, which the last test
 * uses.
 */
#include <set>

#include "battle_ui/CardScreensTest.h"
#include "battle_ui/choices/ChooseTraitUI.h"
#include "core/stats/UtilsStats.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/TraitRarity.h"
#include "defenders/data/TraitsListSO.h"
#include "defenders/traits/TraitsCollection.h"
#include "engine/animation/FeedbackPlayer.h"
#include "menus/tooltips/TooltipFiller.h"
#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {
namespace {

class ChooseTraitUITest : public CardScreensTest {
 protected:
  // The base class has already built the scene; the search includes inactive objects because the
  // screen may be switched off until it opens.
  ChooseTraitUITest() { screen = FindOfType<ChooseTraitUI>(Inactive::Include); }

  /// The offers on the cards, in order.
  std::vector<Ref<TraitRarity>> Offers() const {
    std::vector<Ref<TraitRarity>> offers;
    for (const auto& card : screen->GetCards()) {
      const std::string name = TextOf(card, "Name");
      const std::string rarity = TextOf(card, "RarityName");
      for (const auto& offer : Content().Catalogue<TraitsListSO>()->GetTraitRarityList()) {
        // The same trait exists at several rarities, so the name alone would not settle which
        // offer a card shows.
        if (offer->GetTitle() == name &&
            UtilsClass::GetLocalizedRarityName(offer->GetRarity()) == rarity) {
          offers.push_back(offer);
        }
      }
    }
    return offers;
  }
  // The celebration is judged by its feedback still playing, so it must be asked soon after the
  // cards appear.
  static bool IsLucky(const Ref<SceneObject>& card) {
    return card->Find("Feedbacks/OnLuckyFeedbacks")->GetComponent<FeedbackPlayer>()->IsPlaying();
  }

  Ref<ChooseTraitUI> screen;
};

TEST_F(ChooseTraitUITest, ARarityIsDrawnFromTheTopDown) {
  const std::pair<float, Rarity> draws[] = {{0.01f, Rarity::Legendary},
                                            {0.1f, Rarity::Epic},
                                            {0.45f, Rarity::Rare},
                                            {0.6f, Rarity::Common},
                                            {0.99f, Rarity::Common}};
  // The chances are stacked from the rarest: Legendary below 0.05, Epic below 0.05 + 0.15 = 0.2,
  // Rare below 0.2 + 0.3 = 0.5, and Common for the rest. So 0.1 is Epic, 0.45 Rare and 0.6 Common.
  for (const auto& [u, rarity] : draws) {
    EXPECT_EQ(ChooseTraitUI::DrawRarityProbs(u, 0.3f, 0.15f, 0.05f), rarity) << u;
  }
  // The chances grow with the level, from the rows of the rarities.
  EXPECT_LT(screen->GetProbability(Rarity::Legendary, 1),
            screen->GetProbability(Rarity::Legendary, 10));
}

TEST_F(ChooseTraitUITest, EachCardIsADifferentTraitThatTheHeroCanTakeShownInItsRarity) {
  const auto collection = hero->GetComponent<TraitsCollection>();
  // One draw could satisfy the rules by luck, so twenty are tried.
  for (int round = 0; round < 20; ++round) {
    screen->InitialiseChooseUI(std::nullopt);
    RunFrames(2);
    const auto offers = Offers();
    // A card whose texts match no catalogue entry is left out of the offers; the sizes must agree,
    // or index i would pair an offer with the wrong card below.
    ASSERT_EQ(offers.size(), screen->GetCards().size());
    std::set<std::string> traits;
    for (size_t i = 0; i < offers.size(); ++i) {
      // Keyed by trait and not by offer, so one trait at two rarities would count as a repeat.
      traits.insert(offers[i]->GetTrait()->GetId());
      EXPECT_TRUE(collection->CanAddToCollection(*offers[i]));
      const auto card = screen->GetCards()[i];
      EXPECT_EQ(card->Find("Name")->GetComponent<Text>()->GetColor(),
                UtilsClass::GetRarityColor(offers[i]->GetRarity()));
      // Unlikely draws are celebrated, and a common card never is.
      const bool unlikely = offers[i]->GetRarity() != Rarity::Common &&
                            screen->GetProbability(offers[i]->GetRarity(), 1) < 0.2f;
      EXPECT_EQ(IsLucky(card), unlikely) << offers[i]->GetId();
    }
    EXPECT_EQ(traits.size(), offers.size()) << "no trait twice";
    screen->CloseUI();
  }
}

TEST_F(ChooseTraitUITest, AHeroTraitComparesTheStatBeforeAndAfterAndATowerTraitDoesNot) {
  const auto traits = Content().Catalogue<TraitsListSO>();
  const auto stats = hero->GetComponent<StatsSystem>();
  const Ref<TraitRarity> vitality =
      traits->GetTraitRarity(*traits->GetTraitById("HeroVitality"), Rarity::Common);
  const Ref<TraitRarity> walls =
      traits->GetTraitRarity(*traits->GetTraitById("CastleWalls"), Rarity::Common);
  ASSERT_TRUE(vitality && walls);
  screen->NOptionsShow = 2;
  // Vitality turns up by chance, so rounds go on until it does. The test returns from inside the
  // loop once it has been checked, and reaching the end is a failure.
  for (int round = 0; round < 200; ++round) {
    screen->InitialiseChooseUI(std::nullopt);
    RunFrames();
    const auto offers = Offers();
    for (size_t i = 0; i < offers.size(); ++i) {
      const auto comparison = screen->GetCards()[i]->Find("StatsComparison");
      if (offers[i] == walls) {
        EXPECT_FALSE(comparison->IsActiveSelf());
      }
      if (offers[i] != vitality) continue;
      ASSERT_TRUE(comparison->IsActiveSelf());
      // Read before the card is taken, because both the comparison on the card and the gain
      // checked afterwards start from this value.
      const float hp = stats->GetStat(Stat::HP);
      EXPECT_EQ(TextOf(comparison, "From"), fmt::format("{}", hp));
      EXPECT_EQ(TextOf(comparison, "To"), fmt::format("{}", hp + vitality->GetGain()));
      // Its tooltip tells what Health is once, not again in a section below.
      const auto tip = screen->GetCards()[i]->GetComponentInChildren<TooltipTrigger>();
      EXPECT_EQ(tip->GetText("TitleText"), UtilsClass::GetLocalizedStatDisplayName(Stat::HP));
      for (int n = 1; n <= MultiTooltipsFiller::kSections; ++n) {
        // A section that the tooltip has no setting for counts as off.
        if (tip->IsSectionOn(fmt::format("Extra{}", n)).value_or(false)) {
          EXPECT_NE(tip->GetText(fmt::format("TitleText{}", n)), tip->GetText("TitleText"));
        }
      }

      // Taken, it is the hero's at that rarity.
      Choose(screen->GetCards()[i]);
      // The hero had none of this trait, so taking it once makes level 1.
      EXPECT_EQ(hero->GetComponent<TraitsCollection>()->GetLevelTrait(vitality->GetTrait()), 1);
      EXPECT_EQ(stats->GetStat(Stat::HP), hp + vitality->GetGain());
      return;
    }
    screen->CloseUI();
  }
  FAIL() << "Vitality was never offered";
}

TEST_F(ChooseTraitUITest, ARespawnTimeCutBelowASecondShowsTheSecondThatItStopsAt) {
  const auto traits = Content().Catalogue<TraitsListSO>();
  const auto swift = traits->GetTraitById("HeroSwiftReturn");
  const auto stats = hero->GetComponent<StatsSystem>();
  // Two seconds left to wait.
  hero->GetComponent<TraitsCollection>()->AddToCollection(swift, 2,
                                                          2 - stats->GetStat(Stat::RespawnTime));
  ASSERT_EQ(stats->GetStat(Stat::RespawnTime), 2);
  // A fixed list of one trait, so exactly one card is shown and no rounds are needed.
  screen->InitialiseChooseUI(ChooseUI::Offers{swift});
  RunFrames();
  ASSERT_EQ(screen->GetCards().size(), 1u);
  const auto comparison = screen->GetCards().front()->Find("StatsComparison");
  EXPECT_EQ(TextOf(comparison, "From"),
            UtilsStats::GetStatValueUnitStringAuto(Stat::RespawnTime, 2, false));
  // The next cut would take the time from 2 to below 1, so the card shows the floor of 1 and marks
  // it as the limit.
  EXPECT_EQ(TextOf(comparison, "To"),
            UtilsStats::GetStatValueUnitStringAuto(Stat::RespawnTime, 1, false, 1) + "(MAX)");
}

}  // namespace
}  // namespace keepward
