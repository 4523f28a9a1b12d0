/*
 * Drives a card choice screen through its own calls and simulated clicks, with a subclass that
 * records the chosen option instead of acting on it. The fixture initialises a level, builds the
 * screen and the UI manager, and logs open and close events in the order they come. A test opens
 * the screen with InitialiseChooseUI, lets time run where it needs cards to click, and then reads
 * cards, events, Gold or the time scale. Candidates come from the pool filled in Awake, unless a
 * test passes its own list or has the draw return nothing.
 */
#include <set>

#include "battle_ui/ChooseUI.h"
#include "core/scenes/LevelInitializer.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/BuildingTypeListSO.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "input/UIManager.h"
#include "support/Hand.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

/// A card screen whose pool is the four tower types, which may be told to draw nothing at all.
class TestChooseUI final : public ChooseUI {
 public:
  bool drawsNothing = false;
  std::vector<std::string> chosen;

 protected:
  // The base class wakes first and the pool is filled after it, so an opening with std::nullopt
  // has something to draw from.
  void Awake() override {
    ChooseUI::Awake();
    for (const auto& type : Content().Catalogue<BuildingTypeListSO>()->list) {
      listOptions.push_back(type);
    }
  }
  Offers DrawOptions(const Offers& candidates, int n, bool isOverride) override {
    if (drawsNothing) return {};
    return ChooseUI::DrawOptions(candidates, n, isOverride);
  }
  // Keeps only the id, so a choice changes nothing else and the tests can count choices.
  void ChooseOption(const Ref<IDisplayable>& option) override { chosen.push_back(option->GetId()); }
};

class ChooseUITest : public WorldTest {
 protected:
  ChooseUITest() {
    Register<TestChooseUI>();
    Make("components: {LevelInitializer: {}, CurrenciesManager: {}}")
        ->GetComponent<LevelInitializer>()
        ->Initialize();
    screen = Make(R"(
components:
  Canvas: {}
  TestChooseUI: {NOptionsShow: 3, buttonClickDelay: 0.2, hasRerollButton: true}
children:
  Panel:
    children:
      OptionTemplate:
        position: [0, 40]
        components: {UiRect: {size: [200, 260]}}
        children:
          Name: {components: {Text: {}}}
          Button: {components: {UiRect: {size: [200, 260]}, Image: {}, Button: {}}}
      RerollBtn:
        position: [0, -300]
        components: {UiRect: {size: [200, 60]}, Image: {}, Button: {}}
        children:
          FreeText: {components: {Text: {text: Free}}}
          Cost: {children: {CostText: {components: {Text: {}}}}}
)")
                 ->GetComponent<TestChooseUI>();
    ui = Make("components: {UIManager: {}}")->GetComponent<UIManager>();
    screen->OnOpenChooseUI.Subscribe(&listener, [this] { events.push_back("open"); });
    screen->OnCloseChooseUI.Subscribe(&listener, [this] { events.push_back("close"); });
    RunFrames();
  }

  Ref<TestChooseUI> screen;
  Ref<UIManager> ui;
  std::vector<std::string> events;
  Hand hand;
};

TEST_F(ChooseUITest, OffersAsManyCardsAsAskedCentredPausesAndHandsOverTheOneClicked) {
  // Cards asked for, then cards expected. With four types in the pool, asking for 6 gives 4, since
  // no type is offered twice.
  for (const auto& [shown, cards] : std::vector<std::pair<int, int>>{{3, 3}, {6, 4}, {1, 1}}) {
    screen->NOptionsShow = shown;
    screen->InitialiseChooseUI(std::nullopt);
    // Runs well past the 0.2 second buttonClickDelay set in the fixture, so that the click further
    // down is taken.
    RunSeconds(0.8f);
    ASSERT_EQ(static_cast<int>(screen->GetCards().size()), cards) << shown;
    float sum = 0;
    std::set<std::string> names;
    for (const auto& card : screen->GetCards()) {
      // Positions centred on 0 cancel out whatever the spacing, so the sum is near 0 for one,
      // three or four cards alike.
      sum += card->LocalPosition().x;
      names.insert(card->Find("Name")->GetComponent<Text>()->GetText());
    }
    EXPECT_NEAR(sum, 0, 1e-3f) << "centred";
    EXPECT_EQ(static_cast<int>(names.size()), cards) << "no offer twice";
    EXPECT_TRUE(ui->IsInRealUI());
    EXPECT_EQ(Time::Scale(), 0);

    hand.Click(screen->GetCards().back()->Find("Button"));
    RunFrames();
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_EQ(Time::Scale(), 1);
  }
  EXPECT_EQ(screen->chosen.size(), 3u);
  EXPECT_EQ(events.size(), 6u) << "one open and one close a time";
}

TEST_F(ChooseUITest, ADrawOfNothingOpensAndClosesAtOnceAndTheGameGoesOn) {
  screen->drawsNothing = true;
  screen->InitialiseChooseUI(std::nullopt);
  RunFrames();
  EXPECT_THAT(events, testing::ElementsAre("open", "close"));
  EXPECT_FALSE(screen->IsOpen());
  EXPECT_FALSE(ui->IsInUI());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(screen->GetCards().empty());

  events.clear();
  screen->drawsNothing = false;
  // An empty list is not the same as std::nullopt: it says that there are no candidates, and the
  // pool is not used in its place. Both events come before the call returns, as no frame runs
  // here.
  screen->InitialiseChooseUI(ChooseUI::Offers{});
  EXPECT_THAT(events, testing::ElementsAre("open", "close")) << "no candidates either";
}

TEST_F(ChooseUITest, AnOpenScreenIgnoresAnotherOpeningAndRerollsGrowDearerUntilAChoice) {
  CurrenciesManager::Instance->AddCurrency(Currency::Gold, 100);
  screen->InitialiseChooseUI(std::nullopt);
  screen->InitialiseChooseUI(std::nullopt);
  RunSeconds(0.5f);
  EXPECT_EQ(events.size(), 1u);
  const auto reroll = screen->GetObject()->Find("Panel/RerollBtn");
  EXPECT_TRUE(reroll->Find("FreeText")->IsActiveSelf()) << "the first reroll is free";

  hand.Click(reroll);
  RunSeconds(0.5f);
  EXPECT_FALSE(reroll->Find("FreeText")->IsActiveSelf());
  EXPECT_EQ(reroll->Find("Cost/CostText")->GetComponent<Text>()->GetText(), "10");
  EXPECT_EQ(screen->GetCards().front()->LocalPosition().y, 40) << "in place at once";
  // The first reroll was free and set the price to 10. This one takes 10 of the 100 Gold, leaves
  // 90 and sets the price to 20.
  hand.Click(reroll);
  RunSeconds(0.5f);
  EXPECT_EQ(CurrenciesManager::Instance->GetCurrencyAmount(Currency::Gold), 90);
  EXPECT_EQ(screen->GetRerollCost(), 20);

  hand.Click(screen->GetCards().front()->Find("Button"));
  RunFrames();
  EXPECT_EQ(screen->GetRerollNumber(), 0) << "a choice starts the prices afresh";
}

}  // namespace
}  // namespace keepward
