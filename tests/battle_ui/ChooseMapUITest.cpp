// The choice of the next map: selecting a card, committing it with or without Gold left, and the
// rewards that it hands over once the walk has begun.

#include <algorithm>

#include "abilities/RelicsCollection.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "battle_ui/CardScreensTest.h"
#include "battle_ui/choices/ChooseMapUI.h"
#include "battle_ui/choices/MapRewardsManager.h"
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "engine/ui/Image.h"
#include "menus/ConfirmUI.h"

namespace keepward {
namespace {

/// Between maps 1 and 2, three map options on a line and the screen that shows them.
class ChooseMapUITest : public CardScreensTest {
 protected:
  // The options are made first, since the run and the screen both hold the same list of them. A
  // chosen index of -1 stands for no choice yet, and GetChosenMap() then gives null.
  ChooseMapUITest() {
    Make("components: {MapRewardsManager: }");
    for (int i = 1; i <= 3; ++i) {
      options.push_back(Make(fmt::format("extends: maps/MapOption\nposition: [{}, 0]", 100 * i)));
    }
    const auto run = RunManager::Instance;
    run->maps = options;
    run->chosenMapIdx = -1;
    run->MapN = 2;
    screen = Make("extends: screens/MapChoice")->GetComponent<ChooseMapUI>();
    screen->mapTransforms = options;
    RunFrames();
    relics = hero->GetComponent<RelicsCollection>();
  }

  static Ref<RelicSO> Relic(std::string_view id) {
    return Content().Catalogue<RelicsListSO>()->GetRelicSOById(id);
  }
  // Puts the rewards straight into the manager, one per option, so nothing is left to chance. This
  // comes before the set-up of the screen, which fills the cards from them.
  void SetUp(MapRewardsManager::Rewards first, MapRewardsManager::Rewards second = {}) {
    // A list left out becomes three null rewards, so there is an entry for each option.
    second.resize(3);
    MapRewardsManager::Instance->GetMapRewards() = std::move(first);
    MapRewardsManager::Instance->GetMapRewards2() = std::move(second);
    screen->SetUpChooseMapUI();
    screen->OpenChooseMapUI();
    RunFrames();
  }
  Ref<SceneObject> Card(int i) const { return screen->mapUITransforms[i]; }
  // Slot 0 shows the first reward of an option and slot 1 the second.
  Ref<SceneObject> RewardSlot(int card, int slot) const {
    return Card(card)->Find("MapSelectionSide/Reward/Rewards")->Children()[slot];
  }
  bool Owns(std::string_view relic) const {
    return std::ranges::count(relics->GetObtainedRelicsList(), Relic(relic)) > 0;
  }
  // The popup is told apart by its picture, so the two items compared in a test need different
  // images.
  static bool PopupShows(const Ref<IDisplayable>& item) {
    const auto popup = ShowDropObtainedUI::Instance;
    return popup->IsShown() && popup->dropImage->GetSprite() == item->GetImage();
  }
  void Dismiss() {
    RunSeconds(1.1f);
    hand.Press(Key::Space);
    RunFrames();
  }

  std::vector<Ref<SceneObject>> options;
  Ref<ChooseMapUI> screen;
  Ref<RelicsCollection> relics;
};

TEST_F(ChooseMapUITest, OnlyTheSelectedCardShowsItsWavesAndCannotBeSelectedAgain) {
  int selections = 0;
  Object listener;
  screen->OnNewMapSelected.Subscribe(&listener, [&] { ++selections; });
  SetUp({Relic("HeroLifeSteal"), Relic("HeroLifeSteal"), Relic("HeroLifeSteal")});
  // The listener was added before SetUp() for this reason: the first selection happens inside it.
  EXPECT_EQ(selections, 1) << "the set-up selects the first";
  // The selected card is the one with its map details open and its button off; the other two are
  // the reverse.
  const auto check = [&](int selected) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Card(i)->Find("MapInfo")->IsActiveSelf(), i == selected) << i;
      EXPECT_EQ(Card(i)->GetComponent<Button>()->IsInteractable(), i != selected) << i;
    }
  };
  check(0);
  EXPECT_FALSE(Card(0)->Find("MapInfo/Enemies/WavesGrid")->Children().empty());

  hand.Click(Card(2));
  RunFrames();
  EXPECT_EQ(screen->GetSelectedMapIdx(), 2);
  check(2);
  EXPECT_EQ(selections, 2);

  // Closing without committing is not a choice: the selection stays on the card, while the run
  // still has no map.
  screen->CloseChooseMapUI();
  screen->OpenChooseMapUI();
  RunFrames();
  EXPECT_EQ(screen->GetSelectedMapIdx(), 2) << "reopening keeps the selection";
  EXPECT_EQ(RunManager::Instance->GetChosenMap(), nullptr) << "nothing is committed";
}

// Tries both sides of the limit: 99 Gold commits at once, and 100 brings up the question first.
TEST_F(ChooseMapUITest, GoldLeftUnspentIsAskedAboutFromAHundredOn) {
  struct Case {
    int gold;
    bool asks;
  };
  for (const Case each : {Case{99, false}, Case{100, true}}) {
    SCOPED_TRACE(each.gold);
    // The first pass has committed a map, so the choice is taken back before the next.
    RunManager::Instance->chosenMapIdx = -1;
    // Adds the difference to what is there, so the wallet lands on the exact amount: 99 at first,
    // then 1 more for 100.
    CurrenciesManager::Instance->AddCurrency(Currency::Gold, each.gold - Gold());
    SetUp({Relic("HeroLifeSteal"), Relic("HeroLifeSteal"), Relic("HeroLifeSteal")});
    screen->SelectMap(1);
    screen->CommitMap();
    RunFrames();
    const auto confirm = FindOfType<ConfirmUI>(Inactive::Include);
    EXPECT_EQ(confirm->IsShown(), each.asks);
    if (each.asks) {
      // Until the question is answered, the map is not chosen and the screen stays open.
      EXPECT_EQ(RunManager::Instance->GetChosenMap(), nullptr);
      EXPECT_TRUE(screen->IsShown());
      hand.Click(confirm->confirmButton->GetObject());
      RunFrames();
    }
    EXPECT_EQ(RunManager::Instance->GetChosenMap(), options[1]);
    EXPECT_FALSE(screen->IsShown());
    // Once a map is committed, the cards that had their details closed show them too.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Card(i)->Find("MapInfo")->IsActiveSelf());
    // The reward popup is up by now; it is dismissed so that it does not reach into the next pass.
    RunSeconds(3.5f);
    Dismiss();
  }
}

// Covers the order and the timing: the first popup comes between 2.5 and 3.5 s after committing,
// and the second follows as soon as the first is dismissed.
TEST_F(ChooseMapUITest, OnTheLastMapBothRewardsAreHandedOverOneAfterTheOther) {
  // Map 5 is the last of the act, where an option carries two rewards.
  RunManager::Instance->MapN = 5;
  const Ref<IDisplayable> first = Relic("HeroLifeSteal");
  const Ref<IDisplayable> second = Relic("HeroDamageReflection");
  SetUp({first, first, first}, {second, second, second});
  EXPECT_TRUE(RewardSlot(2, 1)->IsActiveSelf());
  screen->SelectMap(2);
  screen->CommitMap();
  RunSeconds(2.5f);
  EXPECT_FALSE(ShowDropObtainedUI::Instance->IsShown()) << "the walk has only begun";
  RunSeconds(1);
  EXPECT_TRUE(PopupShows(first));
  // The relic becomes the hero's when its popup is dismissed, not when it appears.
  EXPECT_FALSE(Owns("HeroLifeSteal"));
  Dismiss();
  EXPECT_TRUE(Owns("HeroLifeSteal"));
  EXPECT_TRUE(PopupShows(second));
  EXPECT_FALSE(Owns("HeroDamageReflection"));
  Dismiss();
  EXPECT_TRUE(Owns("HeroDamageReflection"));
  EXPECT_FALSE(ShowDropObtainedUI::Instance->IsShown());
}

TEST_F(ChooseMapUITest, AnOptionWithoutARewardShowsNoSlotAndGrantsNothing) {
  const Ref<IDisplayable> relic = Relic("HeroLifeSteal");
  // Option 0 has one reward, and options 1 and 2 have none.
  SetUp({relic, nullptr, nullptr});
  EXPECT_TRUE(RewardSlot(0, 0)->IsActiveSelf());
  EXPECT_FALSE(RewardSlot(0, 1)->IsActiveSelf()) << "no second reward before the last map";
  EXPECT_EQ(RewardSlot(0, 0)->Find("Image")->GetComponent<Image>()->GetSprite(), relic->GetImage());
  EXPECT_FALSE(RewardSlot(1, 0)->IsActiveSelf());
  // With no reward to show, the whole reward part of the card goes, not just its slots.
  EXPECT_FALSE(Card(1)->Find("MapSelectionSide/Reward")->IsActiveSelf());

  screen->SelectMap(1);
  screen->CommitMap();
  // Longer than the 3.5 s within which a popup would have appeared.
  RunSeconds(4);
  EXPECT_FALSE(ShowDropObtainedUI::Instance->IsShown());
  EXPECT_EQ(RunManager::Instance->GetChosenMap(), options[1]);
}

TEST(ChooseMapUIPreview, AWiderScreenShowsTheMiddleOfThePreviewInTheMapsShape) {
  struct Case {
    float aspect;
    float ratio;
    float x;
    float width;
  };
  // For a screen of 2.5 and a map of 2, the width is 2 / 2.5 = 0.8 and the rest is split evenly,
  // (1 - 0.8) / 2 = 0.1 on either side. At 16:9, narrower than the map, the width stays at 1
  // instead of growing past it.
  for (const Case each : {Case{16.0f / 9, 2, 0, 1}, Case{2, 2, 0, 1}, Case{2.5f, 2, 0.1f, 0.8f}}) {
    const auto [x, width] = ChooseMapUI::CalculateMapPreviewUVSize(each.aspect, each.ratio);
    EXPECT_FLOAT_EQ(x, each.x) << each.aspect;
    EXPECT_FLOAT_EQ(width, each.width) << each.aspect;
  }
}

}  // namespace
}  // namespace keepward
