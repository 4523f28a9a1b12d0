/*
 * Drives the tower menu the way a player does, and checks what it shows against the wallet, the
 * plots and the range circles in the world. The fixture builds camera, settings, menu and
 * interface manager in that order; a test then fills the wallet, raises a tower if it needs one,
 * and opens the menu through the plot itself. Clicks go through a simulated hand, so a button that
 * is off or covered fails as it would in play. Frames are run after a click or a close before the
 * outcome is read.
 */
#include <gmock/gmock.h>

#include "battle_ui/towers/SellTower.h"
#include "battle_ui/towers/ShowRangeIndicator.h"
#include "battle_ui/towers/ShowRangeIndicatorUpgrade.h"
#include "battle_ui/towers/TowerUI.h"
#include "core/data/ProjectileSO.h"
#include "core/stats/UtilsStats.h"
#include "defenders/TowersTest.h"
#include "engine/content/LocalizationTables.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "input/UIManager.h"
#include "menus/settings/SettingsManager.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "support/Hand.h"

namespace keepward {
namespace {

using ::testing::HasSubstr;

using testing::ElementsAre;

/// The level's tower menu over the three plots of the towers' map, with a camera that frames them.
class TowerUITest : public TowersTest {
 protected:
  TowerUITest() {
    Make(R"(
tag: MainCamera
position: [3, 1]
components:
  Camera: {orthographicSize: 6}
)");
    Make("components: {ConstructionManager: {}}");
    // AutoPause has no default here and hover circles start switched on. Tests change a row's
    // DefaultValue to play the part of the player's choice, and raise OnPreferenceChanged where
    // the menu has to hear of it.
    settings =
        Make(
            "components: {SettingsManager: {settings: [{Key: AutoPause, PlayerPrefKey: AutoPause}, "
            "{Key: ShowAoEOnHover, PlayerPrefKey: ShowAoEOnHover, DefaultValue: 1}]}}")
            ->GetComponent<SettingsManager>();
    menu = Make("extends: screens/TowerMenu")->GetComponent<TowerUI>();
    // The panels are counted when the interface manager wakes, so a new one comes after them.
    Destroy(Ref<ComponentBase>(UIManager::Instance));
    // Gives the old manager a frame to go before its successor is made.
    RunFrames();
    ui = Make("components: {UIManager: {}}")->GetComponent<UIManager>();
    RunFrames();
  }

  // The same call serves an empty plot and a built one; what stands on the node decides whether
  // the menu offers towers or upgrades. Reading or clicking cards before the slide ends would be
  // too early.
  void Open(Vec2 position) {
    Node(position)->BuildUpgradeTower();
    RunSeconds(0.8f);  // The cards slide in and their buttons wake.
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& card : menu->GetCards()) {
      titles.push_back(card->Find("Button/Name")->GetComponent<Text>()->GetText());
    }
    return titles;
  }
  // Cards stand in the order of the menu's listOptions, so one index serves for both. An index
  // past the last card throws instead of returning null.
  Ref<SceneObject> Card(int index) const { return menu->GetCards().at(index); }
  static std::string Price(const Ref<SceneObject>& card) {
    return card->Find("Button/Cost/CostText")->GetComponent<Text>()->GetText();
  }
  static Ref<Button> ButtonOf(const Ref<SceneObject>& card) {
    return card->Find("Button")->GetComponent<Button>();
  }
  static Color Tint(const Ref<SceneObject>& card) {
    return card->Find("Button/Image")->GetComponent<Image>()->GetColor();
  }
  // Asserts nothing about the click itself, so that tests can also use it on cards that must
  // refuse it.
  void ClickCard(int index) {
    hand.Click(Card(index)->Find("Button"));
    RunFrames();
  }
  Ref<SceneObject> Sell() const { return menu->GetObject()->Find("Panel/Sell"); }

  Ref<SettingsManager> settings;
  Ref<TowerUI> menu;
  Ref<UIManager> ui;
  Hand hand;
};

TEST_F(TowerUITest, AnEmptyPlotOffersEveryTowerWithItsPriceAndTheChosenOneIsBuiltAndPaid) {
  wallet->AddCurrency(Currency::Resources, 500);
  Open(kRight);

  ASSERT_TRUE(menu->IsOpen());
  EXPECT_TRUE(ui->IsInFakeUI()) << "counted as the tower menu";
  EXPECT_EQ(Titles(),
            (std::vector<std::string>{"Archer Tower", "Mage Tower", "Barbarian Hut", "Mortar"}));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Price(Card(i)), std::to_string(menu->listOptions[i]->GetCost()));
  }
  // Two rows of two, the second above the first.
  const Vec2 a = Card(0)->LocalPosition();
  // Positions are relative to the panel's centre, so the second card of a row is the first one
  // mirrored: the same height with x negated.
  EXPECT_EQ(Card(1)->LocalPosition(), Vec2(-a.x, a.y));
  EXPECT_EQ(Card(2)->LocalPosition(), Vec2(a.x, a.y + menu->verticalOffsetLayer2));
  EXPECT_EQ(Card(3)->LocalPosition(), Vec2(-a.x, a.y + menu->verticalOffsetLayer2));
  // No tower stands here: neither its stats nor a sale are offered.
  EXPECT_FALSE(menu->GetObject()->Find("Panel/Stats")->IsActiveSelf());
  EXPECT_FALSE(Sell()->IsActiveSelf());

  // Index 1 is the Mage Tower, by the titles checked above.
  ClickCard(1);
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_FALSE(ui->IsInUI());
  EXPECT_EQ(Node(kRight)->GetBuildingType(), Type("MageTower"));
  EXPECT_EQ(Resources(), 500 - Type("MageTower")->GetCost());
}

TEST_F(TowerUITest, ABuiltTowerOffersTheOptionsOfItsNextLevelAgainstItsOwnStats) {
  wallet->AddCurrency(Currency::Resources, 1000);
  Raise(kLeft, "ArcherTower");
  Open(kLeft);

  EXPECT_EQ(Titles(), std::vector<std::string>{Option("ArcherTower2")->GetTitle()});
  const auto stats = menu->GetObject()->Find("Panel/Stats");
  EXPECT_TRUE(stats->IsActiveSelf());
  const auto power = stats->Find("AttackPower/StatValue")->GetComponent<Text>()->GetText();
  EXPECT_EQ(power, "10");
  const auto circle = TowerAt(kLeft)->GetComponentInChildren<ShowRangeIndicator>();
  EXPECT_TRUE(circle->IsShown()) << "the tower's own reach shows while its menu is open";
  // The option's block shows the raised power, in the colour of a gain.
  const auto optionPower =
      Card(0)->Find("Stats/AttackPower/StatValue")->GetComponent<Text>()->GetText();
  // The card's text carries its colour as markup around the number, so the whole string is
  // compared. The tower's own block above shows a plain 10.
  EXPECT_EQ(optionPower, "<color=#528E36>15</color>");

  ClickCard(0);
  EXPECT_EQ(Node(kLeft)->GetLevel(), 2);
  EXPECT_EQ(Resources(), 1000 - Option("ArcherTower2")->GetCost());
  // The plot keeps the options bought for it besides its level, and a sale counts on them for its
  // refund.
  EXPECT_THAT(buildings->GetTowerUpgrades(kLeft), ElementsAre(Option("ArcherTower2")));
}

// A plot at the very edge of a narrow screen: the menu and both stats blocks stay in sight, and
// they follow the screen as it changes. Away from the edge the menu stands right on its plot.
TEST_F(TowerUITest, NearTheScreensEdgeTheMenuAndItsStatsStayInSight) {
  wallet->AddCurrency(Currency::Resources, 1000);
  Raise(kLeft, "ArcherTower");
  const auto camera = Camera::Main();
  // Clipping a box to the screen changes it as soon as some part sticks out, so the two are equal
  // only for a box wholly inside.
  const auto inSight = [&](const Ref<SceneObject>& part) {
    const Rect bounds = UiRect::Of(part)->WorldBounds();
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    return bounds.Intersection(screen) == bounds;
  };
  for (const Vec2Int size : {Vec2Int(1024, 768), Vec2Int(2560, 1080)}) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    // The size has to be set before the camera is placed, because the width of its view depends on
    // it. A camera at half that width less 0.25 has its left edge at x = -0.25.
    Screen::SetSize(size);
    // The plot stands a quarter of a unit inside the left edge.
    camera->GetObject()->SetPosition({camera->View().Width() / 2 - 0.25f, 1});
    Open(kLeft);
    ASSERT_TRUE(menu->IsOpen());
    for (const char* part : {"Panel/Sell", "Panel/MoveLeftTower", "Panel/Stats"}) {
      EXPECT_TRUE(inSight(menu->GetObject()->Find(part))) << part;
    }
    const auto card = Card(0);
    EXPECT_TRUE(inSight(card->Find("Button")));
    EXPECT_TRUE(inSight(card->Find("Stats")));
    // Closed on each pass, so that the next one lays the menu out anew for the other screen size.
    menu->CloseUI();
    RunFrames();
  }

  // The plot is now away from the border, so nothing should push the panel aside. The screen keeps
  // the size of the last pass, which WorldToScreen takes into account.
  camera->GetObject()->SetPosition({3, 1});
  Open(kRight);
  const Vec2 plot = camera->WorldToScreen(kRight);
  EXPECT_LT(Distance(menu->GetObject()->Find("Panel")->Position(), plot), 0.01f);
}

TEST_F(TowerUITest, ALockedOptionCanBeSelectedButChoosingItBuysNothingAndTheMenuStays) {
  wallet->AddCurrency(Currency::Resources, 1000);
  Raise(kLeft, "ArcherTower", {"ArcherTower2"});
  Open(kLeft);  // On map 1 the options of level 3 are not open yet.

  ASSERT_EQ(menu->GetCards().size(), 3u);
  for (const auto& card : menu->GetCards()) {
    EXPECT_TRUE(card->Find("Button/LockOption")->IsActiveSelf());
    // Lock and price are separate matters: a card that cannot be paid for has its button off,
    // while a locked one leaves it on and refuses the choice.
    EXPECT_TRUE(ButtonOf(card)->IsInteractable()) << "a gamepad may still reach it";
  }
  // Tries both ways in, a submit as from a gamepad and a click of the pointer. Neither may raise
  // the level, take resources or close the menu.
  ButtonOf(Card(0))->OnSubmit();
  ClickCard(1);
  EXPECT_TRUE(menu->IsOpen());
  EXPECT_EQ(Node(kLeft)->GetLevel(), 2);
  EXPECT_EQ(Resources(), 1000);
}

TEST_F(TowerUITest, AnUnaffordableCardIsGreyAndOffAndComesBackWhenResourcesArrive) {
  const int price = Type("Mortar")->GetCost();
  // One resource short of the price, so that the single one added later lands exactly on it:
  // holding just the price is enough to buy.
  wallet->AddCurrency(Currency::Resources, price - 1);
  Open(kTop);

  // The same card is kept through the whole test and the menu is not reopened, so the card itself
  // has to react when the wallet changes.
  const auto mortar = Card(3);
  EXPECT_FALSE(ButtonOf(mortar)->IsInteractable());
  EXPECT_NE(Tint(mortar), Color::White());
  ClickCard(3);
  EXPECT_TRUE(menu->IsOpen());
  EXPECT_FALSE(Node(kTop)->IsBuilt());

  wallet->AddCurrency(Currency::Resources, 1);
  EXPECT_TRUE(ButtonOf(mortar)->IsInteractable());
  EXPECT_EQ(Tint(mortar), Color::White()) << "no longer looks unaffordable";
  ClickCard(3);
  EXPECT_EQ(Node(kTop)->GetBuildingType(), Type("Mortar"));
  EXPECT_EQ(Resources(), 0);
}

TEST_F(TowerUITest, SellingRefundsTheTowerAndItsOptionsAndEmptiesThePlot) {
  wallet->AddCurrency(Currency::Resources, 1000);
  // With false the wallet pays for the building and its upgrade, so a refund of the whole cost
  // must bring it back to exactly 1000.
  buildings->BuildNew(kLeft, Type("ArcherTower"), false);
  buildings->UpgradeTower(kLeft, Option("ArcherTower2"), false);
  RunFrames();
  // The refund covers the tower and the option bought for it, with no share held back.
  const int cost = Type("ArcherTower")->GetCost() + Option("ArcherTower2")->GetCost();
  Open(kLeft);

  ASSERT_TRUE(Sell()->IsActiveSelf());
  EXPECT_EQ(Sell()->Find("Amount")->GetComponent<Text>()->GetText(), fmt::format("+{}", cost));
  hand.Click(Sell());
  RunFrames();
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_FALSE(Node(kLeft)->IsBuilt());
  EXPECT_EQ(buildings->GetTowerCount(), 0);
  EXPECT_EQ(Resources(), 1000);
  // The emptied plot offers the towers again, and nothing to sell.
  Open(kLeft);
  EXPECT_FALSE(Sell()->IsActiveSelf());
  EXPECT_FALSE(menu->GetObject()->Find("Panel/Stats")->IsActiveSelf());
}

TEST_F(TowerUITest, ClosingByCancelOrOutsideAndTheArrowsCountOneCloseForEachOpen) {
  Open(kLeft);
  hand.Click(Hand::Spot(5, 5));  // Far from every card.
  RunFrames();
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_FALSE(ui->IsInUI());

  Open(kLeft);
  // Moving on closes the menu over one node and opens it over the next. Were the close missed, two
  // interfaces would be counted as open; were it counted twice, none.
  hand.Click(menu->GetObject()->Find("Panel/MoveRightTower"));
  RunSeconds(0.1f);
  EXPECT_TRUE(menu->IsOpen());
  EXPECT_NE(menu->nodePosition, kLeft) << "opened over the next node";
  EXPECT_EQ(ui->NUIsOpen(), 1);
}

TEST_F(TowerUITest, TheMenuPausesOnlyWhenThePlayerAskedForIt) {
  // The first pass shows that opening leaves time running without the setting. The second shows
  // the pause, and that closing sets the scale back to 1.
  for (const bool autoPause : {false, true}) {
    settings->Row(SettingKey::AutoPause)->DefaultValue = autoPause ? 1 : 0;
    settings->OnPreferenceChanged.Raise();
    Open(kLeft);
    EXPECT_EQ(Time::Scale(), autoPause ? 0 : 1) << autoPause;
    menu->CloseUI();
    RunFrames();
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(TowerUITest, AStatusEffectRowShowsItsPowerAndTauntWhichHasNoneShowsItEmpty) {
  Raise(kLeft, "ArcherTower", {"ArcherTower2", "ArcherPoison3"});
  Open(kLeft);
  const auto row = menu->GetObject()->Find("Panel/Stats/StatusEffect");
  ASSERT_TRUE(row->IsActiveSelf());
  EXPECT_EQ(row->Find("StatValue")->GetComponent<Text>()->GetText(),
            UtilsStats::GetStatValueUnitString(Stat::PoisonPower, StatAt(kLeft, Stat::PoisonPower),
                                               0, 1));
  // Measured while the row is shown, to be compared at the end with a plaque whose row is hidden.
  const float withRow = UiRect::Of(row->Parent())->Height();
  menu->CloseUI();
  RunFrames();

  // This changes the shared projectile data, not one tower's copy, so both the tower on the left
  // and the option offered later on the right now taunt. The menu is reopened to draw it.
  Content().Find<ProjectileSO>("PoisonArrow")->StatusEffect = StatusEffect::Taunt;
  Open(kLeft);
  ASSERT_TRUE(row->IsActiveSelf());
  EXPECT_EQ(row->Find("StatValue")->GetComponent<Text>()->GetText(), "");
  const auto icon = row->Find("Icon")->GetComponent<Image>()->GetSprite();
  EXPECT_EQ(icon, Sprite::Find("StatIconsPainted/TauntPower"));
  menu->CloseUI();
  RunFrames();

  // A tower of level 2 has no status effect of its own yet, while one of its options brings one.
  // The row must show on the option's card and not on the tower's plaque.
  Raise(kRight, "ArcherTower", {"ArcherTower2"});
  Open(kRight);
  const auto found =
      std::ranges::find(menu->listOptions, Ref<IDisplayable>(Option("ArcherPoison3")));
  ASSERT_NE(found, menu->listOptions.end());
  // The option's place in the list is also the index of its card, so the test does not depend on
  // the order of the options.
  const auto card = Card(static_cast<int>(found - menu->listOptions.begin()));
  const auto preview = card->Find("Stats/StatusEffect");
  EXPECT_TRUE(preview->IsActiveSelf()) << "the option's own row";
  EXPECT_EQ(preview->Find("StatValue")->GetComponent<Text>()->GetText(), "");
  ASSERT_FALSE(row->IsActiveSelf());
  EXPECT_EQ(UiRect::Of(row->Parent())->Height(), withRow) << "the plaque keeps its size";
}

TEST_F(TowerUITest, AnOptionsCardTellsWhetherItsNewShotBurstsOrStrikesOneFoe) {
  // An option that is not offered yields "no card", so the expectation fails with a readable text
  // instead of an index out of range.
  const auto areaOnCard = [&](std::string_view option) {
    const auto found = std::ranges::find(menu->listOptions, Ref<IDisplayable>(Option(option)));
    if (found == menu->listOptions.end()) return std::string("no card");
    const auto card = Card(static_cast<int>(found - menu->listOptions.begin()));
    return card->Find("Stats/AreaOfEffectType/StatValue")->GetComponent<Text>()->GetText();
  };
  // Taken from the same tables as the menu's text, so the test does not hang on the wording.
  const std::string single = LocalizationTables::Get("Descriptions", "AoE.Single.DisplayName");
  Raise(kLeft, "MageTower", {"MageTower2"});
  Open(kLeft);
  EXPECT_THAT(areaOnCard("MageArcane3"), HasSubstr("1.1"));
  // A bolt that still strikes one foe is no change, so the text must be the bare word. The other
  // cards announce a change and are searched for a part, which leaves room for markup around it.
  EXPECT_EQ(areaOnCard("MageFreeze3"), single) << "a bolt strikes one foe, as before";
  menu->CloseUI();
  RunFrames();

  Raise(kRight, "Mortar", {"Mortar2"});
  Open(kRight);
  EXPECT_THAT(areaOnCard("MortarCannon3"), HasSubstr(single));
  EXPECT_THAT(areaOnCard("MortarFrost3"), HasSubstr("1.6"));
}

// The circle

TEST_F(TowerUITest, TheRangeCircleFollowsTheTowersReachAndFadesAfterTheLastRequest) {
  Raise(kLeft, "ArcherTower", {"ArcherTower2", "ArcherPoison3"});
  const auto range = TowerAt(kLeft)->GetComponentInChildren<ShowRangeIndicator>();
  const float reach = StatAt(kLeft, Stat::AttackRangeRadius);
  // The circle's scale is its diameter, hence twice the reach.
  EXPECT_NEAR(range->GetCircle()->WorldScale().x, 2 * reach, 1e-4f);
  EXPECT_FALSE(range->IsShown());

  buildings->UpgradeTower(kLeft, Option("ArcherPoison4"), true);
  RunFrames();
  const float longer = StatAt(kLeft, Stat::AttackRangeRadius);
  // Without a change of reach the check of the new size would pass on a circle that was never
  // resized.
  ASSERT_NE(longer, reach);
  EXPECT_NEAR(range->GetCircle()->WorldScale().x, 2 * longer, 1e-4f) << "resized at once";

  range->StartEffect();
  // The circle lasts half a second after the request: at 0.3 s it still shows, and at 0.3 + 0.4 =
  // 0.7 s it is gone.
  RunSeconds(0.3f);
  EXPECT_TRUE(range->IsShown());
  RunSeconds(0.4f);
  EXPECT_FALSE(range->IsShown()) << "half a second after the pointer left";

  // The setting is read when the effect is requested, so no change has to be announced here.
  settings->Row(SettingKey::ShowAoEOnHover)->DefaultValue = 0;
  range->StartEffect();
  RunFrames();
  EXPECT_FALSE(range->IsShown()) << "the player turned hover circles off";
  range->StartEffectUI();
  EXPECT_TRUE(range->IsShown()) << "but the menu shows it all the same";
}

TEST_F(TowerUITest, ACircleShownFromThePausedMenuStaysUntilTheGameRuns) {
  Raise(kLeft, "ArcherTower");
  settings->Row(SettingKey::AutoPause)->DefaultValue = 1;
  settings->OnPreferenceChanged.Raise();
  Open(kLeft);
  const auto range = TowerAt(kLeft)->GetComponentInChildren<ShowRangeIndicator>();
  menu->CloseUI();
  // Closing the menu sets time running again, so the pause is put back by hand. The second that
  // follows is twice the circle's usual life, and must not use any of it up.
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_TRUE(range->IsShown());
  Time::SetScale(1);
  RunSeconds(0.7f);
  EXPECT_FALSE(range->IsShown());
}

TEST_F(TowerUITest, ACardPreviewsItsRangeAroundTheNodeWhileItIsLookedAt) {
  Open(kRight);
  // Inactive objects are included because the preview may be switched off until a card is looked
  // at.
  const auto preview = Node(kRight)->GetObject()->GetComponentInChildren<ShowRangeIndicatorUpgrade>(
      Inactive::Include);
  const auto archer = Card(0);
  hand.MoveTo(archer->Find("Button"));
  RunFrames();
  EXPECT_TRUE(preview->IsShown());
  EXPECT_TRUE(archer->Find("Stats")->IsActiveSelf());
  // No tower stands here to ask for its stats, so the reach comes from the type's base value at
  // level 1.
  const float reach = Type("ArcherTower")->GetBaseStat(Stat::AttackRangeRadius, 1);
  EXPECT_NEAR(preview->GetObject()->Child(0)->WorldScale().x, 2 * reach, 1e-4f);

  menu->CloseUI();
  RunFrames();
  EXPECT_FALSE(preview->IsShown()) << "the preview goes with the menu";
}

// An option's description shows nowhere but in its card's tooltip.
TEST_F(TowerUITest, ThePointerRestingOnAnOptionsCardOpensItsTooltipWithItsDescription) {
  Make("extends: ui/Tooltips");
  wallet->AddCurrency(Currency::Resources, 1000);
  Raise(kLeft, "ArcherTower", {"ArcherTower2"});
  Open(kLeft);
  // With two cards or more, the loop also covers the pointer going straight from one card to the
  // next.
  ASSERT_GE(menu->GetCards().size(), 2u);
  for (size_t i = 0; i < menu->GetCards().size(); ++i) {
    const auto button = Card(static_cast<int>(i))->Find("Button");
    const Ref<IDisplayable>& option = menu->listOptions[i];
    SCOPED_TRACE(option->GetTitle());
    hand.MoveTo(button);
    // The tooltip opens after the pointer has rested a while, not on the first frame.
    RunSeconds(0.4f);
    const auto trigger = button->GetComponent<TooltipTrigger>();
    ASSERT_TRUE(trigger->GetTooltip()) << "no window it could open";
    EXPECT_TRUE(trigger->IsShownHere());
    EXPECT_EQ(trigger->GetText("BodyText"), option->GetDescription());
    // Two empty texts would satisfy the comparison above, so the description must have something
    // in it.
    EXPECT_FALSE(option->GetDescription().empty());
  }
}

}  // namespace
}  // namespace keepward
