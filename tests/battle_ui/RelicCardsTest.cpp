// The relic choice: what it may offer, how each picture shows its rarity, and taking one.

#include <set>

#include "abilities/RelicsCollection.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "battle_ui/CardScreensTest.h"
#include "battle_ui/choices/ChooseRelicUI.h"
#include "core/util/UtilsClass.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/ui/Image.h"

namespace keepward {
namespace {

// Opens the relic choice on catalogue relics, reads back what its cards show, and takes one of
// them. The fixture finds the screen and the hero's relic collection in the scene that its base
// class builds. Each test then calls InitialiseChooseUI, with std::nullopt to let the screen draw
// for itself or with a fixed list of offers. A card gives no relic back, so the tests tie the two
// together by the title in the card's Name text.
class RelicCardsTest : public CardScreensTest {
 protected:
  RelicCardsTest() {
    screen = FindOfType<ChooseRelicUI>(Inactive::Include);
    relics = hero->GetComponent<RelicsCollection>();
  }

  static Ref<RelicSO> Relic(std::string_view id) {
    return Content().Catalogue<RelicsListSO>()->GetRelicSOById(id);
  }
  // Asks whether the feedback is playing at this moment, so the answer holds for a card just
  // opened and not for one whose feedback has run out.
  static bool IsLucky(const Ref<SceneObject>& card) {
    return card->Find("Feedbacks/OnLuckyFeedbacks")->GetComponent<FeedbackPlayer>()->IsPlaying();
  }

  Ref<ChooseRelicUI> screen;
  Ref<RelicsCollection> relics;
};

TEST_F(RelicCardsTest, OffersOnlyRelicsTheHeroMayStillTakeEachOnce) {
  // Owned before the first draw, so that the loop has a relic it must leave out.
  relics->AddToCollection(Relic("HeroThorns"));
  std::set<std::string> offered;
  // One draw could miss a wrong offer by luck; 40 rounds of three cards gather 120 names.
  for (int round = 0; round < 40; ++round) {
    screen->InitialiseChooseUI(std::nullopt);
    ASSERT_EQ(screen->GetCards().size(), 3u);
    std::set<std::string> names;
    // A set keeps equal names once, so a relic offered twice would leave fewer than three.
    for (const auto& card : screen->GetCards()) names.insert(TextOf(card, "Name"));
    EXPECT_EQ(names.size(), 3u) << "no relic twice";
    offered.insert(names.begin(), names.end());
    screen->CloseUI();
    RunFrames();
  }
  for (const auto& relic : Content().Catalogue<RelicsListSO>()->relicsList) {
    // Relics that never came up prove nothing and are skipped. No relic is taken in the rounds, so
    // asking the collection afterwards gives the answer that held during them.
    if (!offered.contains(relic->GetTitle())) continue;
    EXPECT_TRUE(relics->CanAddToCollection(relic)) << relic->GetId();
    EXPECT_FALSE(relic->IsSkillUpgrade()) << relic->GetId();
  }
  EXPECT_FALSE(offered.contains(Relic("HeroThorns")->GetTitle())) << "owned";
}

TEST_F(RelicCardsTest, ACardShowsItsRarityAndALegendaryOneShinesAndIsCheered) {
  const ChooseUI::Offers offers{Relic("HeroGoldPurse"), Relic("HeroLifeSteal"),
                                Relic("Confluence")};
  screen->InitialiseChooseUI(offers);
  RunFrames(2);
  ASSERT_EQ(screen->GetCards().size(), 3u);
  for (const auto& card : screen->GetCards()) {
    // Looks the relic up by title rather than by position, so the order of the cards does not
    // matter. With no match it gives an empty Ref, which the ASSERT below stops before it is used.
    const Ref<RelicSO> relic = [&] {
      for (const auto& offer : offers) {
        if (offer->GetTitle() == TextOf(card, "Name")) return offer.As<RelicSO>();
      }
      return Ref<RelicSO>();
    }();
    ASSERT_TRUE(relic);
    SCOPED_TRACE(relic->GetId());
    // Decides two expectations at once: a legendary card glows at 1.8 and plays its lucky
    // feedback, any other has a glow of 0 and plays none.
    const bool legendary = relic->GetRarity() == Rarity::Legendary;
    const auto& look = card->Find("Image")->GetComponent<Image>()->properties;
    EXPECT_EQ(look.Get(MaterialColor::Outline), UtilsClass::GetRarityColor(relic->GetRarity()));
    EXPECT_EQ(look.Get(MaterialFloat::ShineGlow), legendary ? 1.8f : 0);
    EXPECT_EQ(IsLucky(card), legendary);
    EXPECT_EQ(card->Find("ImageBorder")->GetComponent<Image>()->GetColor(),
              UtilsClass::GetRarityColor(relic->GetRarity()));
    EXPECT_EQ(TextOf(card, "RarityName"), UtilsClass::GetLocalizedRarityName(relic->GetRarity()));
    EXPECT_EQ(TextOf(card, "Description"), relic->GetDescription());
  }
  // Each card has a look of its own: the template keeps none of it.
  const auto& model =
      screen->GetObject()->Find("Panel/OptionTemplate/Image")->GetComponent<Image>();
  // Were the properties shared with the template, the 1.8 of a legendary card would show here.
  EXPECT_EQ(model->properties.Get(MaterialFloat::ShineGlow), 0);
}

TEST_F(RelicCardsTest, TheRelicTakenJoinsTheHerosAndTheGameGoesOn) {
  screen->InitialiseChooseUI(ChooseUI::Offers{Relic("HeroIronHeart"), Relic("LoadedDice")});
  EXPECT_EQ(Time::Scale(), 0);
  const auto card = screen->GetCards().front();
  // Read before the choice, because the card belongs to a screen that the choice closes.
  const std::string name = TextOf(card, "Name");
  Choose(card);
  EXPECT_FALSE(screen->IsOpen());
  EXPECT_EQ(Time::Scale(), 1);
  // Stops the test on any other count, as front() on an empty list is undefined.
  ASSERT_EQ(relics->GetObtainedRelicsCount(), 1);
  EXPECT_EQ(relics->GetObtainedRelicsList().front()->GetTitle(), name);
}

}  // namespace
}  // namespace keepward
