// The screen of a won map: its rows, its Gold and its Continue.

#include "battle_ui/book/RunMenuUI.h"
#include "battle_ui/scores/BeatLevelUI.h"
#include "core/health/HealthSystem.h"
#include "core/scenes/LevelInitializer.h"
#include "core/stats/StatModifiers.h"
#include "defenders/Castle.h"
#include "defenders/CurrenciesManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "input/UIManager.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"
#include "run/data/MapSO.h"
#include "run/scores/LevelScoreTracker.h"
#include "run/scores/RunScoreTracker.h"
#include "support/DeviceTest.h"
#include "support/Hand.h"

namespace keepward {
namespace {

// Builds a level with a castle, a wallet, both score trackers and the screen itself. Tests choose
// the score rows through Rows(), show the screen and then read both the computed rows and the
// drawn ones. `events` records the continue and close signals in the order they arrive.
class BeatLevelUITest : public DeviceTest {
 protected:
  BeatLevelUITest() {
    Screen::SetSize({1280, 720});
    Make(R"(
children:
  Camera: {tag: MainCamera, components: {Camera: {orthographicSize: 5}}}
  Input: {extends: input/Hub, components: {UIManager: }}
  Run:
    components:
      RunManager: {Act: 1}
      CurrenciesManager: {goldInitialAmount: 0}
      LevelScoreTracker:
      RunScoreTracker:
  Hero: {tag: Player, components: {StatsSystem: , StatModifiers: }}
  Castle: {extends: buildings/Castle, position: [9, 0]}
  BattleUI: {components: {Canvas: }}
  Coins: {extends: hud/Coins}
  LevelWon: {extends: screens/LevelWon}
  Level: {components: {LevelInitializer: }}
  RunBook: {extends: screens/RunBook}
)");
    RunFrames();
    screen = BeatLevelUI::Instance;
    score = LevelScoreTracker::Instance;
    screen->OnContinueNextLevel.Subscribe(&listener, [this] { events.push_back("continue"); });
    screen->OnCloseUI.Subscribe(&listener, [this] { events.push_back("close"); });
  }

  // Replaces the rows set up in the screen's content, so the sums below rest on weights given in
  // the test. It must be called before the screen is shown.
  static void Rows(std::vector<ScoreItemLocalization> rows) {
    BeatLevelUI::Instance->scoreItemLocalizationList = std::move(rows);
  }
  static Ref<HealthSystem> CastleHealth() {
    return FindOfType<Castle>()->GetComponent<HealthSystem>();
  }
  std::vector<std::string> DrawnRow(int index) const {
    const Ref<SceneObject> row = screen->GetObject()->Find("ScoreItems")->Child(index);
    std::vector<std::string> texts;
    for (const char* name : {"ItemName", "ItemValue", "ItemScore"}) {
      texts.push_back(row->Find(name)->GetComponent<Text>()->GetText());
    }
    return texts;
  }
  // A row marked for destruction can still be among the children, so rows left from an earlier
  // showing are not counted.
  int DrawnRows() const {
    const Ref<SceneObject> rows = screen->GetObject()->Find("ScoreItems");
    int live = 0;
    for (int i = 0; i < rows->ChildCount(); ++i) live += rows->Child(i)->IsDoomed() ? 0 : 1;
    return live;
  }
  static int Gold() { return CurrenciesManager::Instance->GetCurrencyAmount(Currency::Gold); }
  static bool IsRed(const Color& colour) { return colour.r > colour.g; }

  Ref<BeatLevelUI> screen;
  Ref<LevelScoreTracker> score;
  std::vector<std::string> events;
  Hand hand;
};

// Shows the screen three times in one run, on maps 1, 3 and 4, with the counters set anew for each
// pass.
TEST_F(BeatLevelUITest, RowsWeighTheLevelsCountersAndMapFourOnCountsTheWinTwice) {
  const struct {
    int mapN;
    int castleDamage;  // Of its hit points, in quarters.
    int wonPoints;
    std::string castleValue;
    int castlePoints;
  } cases[] = {{1, 0, 150, "0%", 0}, {3, 3, 150, "75%", -75}, {4, 3, 300, "75%", -75}};
  for (const auto& each : cases) {
    RunManager::Instance->MapN = each.mapN;
    // Damage lasts from one pass to the next; without healing, a second loss of three quarters
    // would finish the castle.
    CastleHealth()->HealFull();
    CastleHealth()->Damage(CastleHealth()->GetHealthAmountMax() * each.castleDamage / 4);
    // Set in each pass, because granting the Gold folds the level's counters into the run and puts
    // them back to 0.
    score->EnemiesKilled = 1234;
    // The weight 150.7 tells when fractions are dropped: 150 on maps 1 and 3, and 300 on map 4.
    // Doubling before dropping would give 301.
    Rows({{ScoreItem::LevelCompleted, {"UIElements", "Score.LevelCompleted"}, 150.7f},
          {ScoreItem::TimesDead, {"UIElements", "Score.TimesDead"}, -10},
          {ScoreItem::BossesKilled, {"UIElements", "Score.BossesKilled"}, 40},
          {ScoreItem::EnemiesKilled, {"UIElements", "Score.EnemiesKilled"}, 0.5f},
          {ScoreItem::CastleDamagePct, {"UIElements", "Score.CastleDamagePct"}, -100},
          {ScoreItem::WavesDefended, {"UIElements", "Score.WavesDefended"}, 10}});
    screen->ShowBeatLevelUI();
    const std::vector<ScoreRowData>& rows = screen->GetScoreItemsData();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].label, "Map won");
    EXPECT_EQ(rows[0].value, "1");
    EXPECT_EQ(rows[0].points, each.wonPoints) << each.mapN;
    // The colour follows the weight's sign, whatever the points.
    EXPECT_TRUE(IsRed(rows[1].colour));
    EXPECT_EQ(rows[1].points, 0);
    EXPECT_FALSE(IsRed(rows[2].colour));
    EXPECT_EQ(rows[2].points, 0);
    EXPECT_EQ(rows[3].value, "1,234");
    // 1234 * 0.5 = 617.
    EXPECT_EQ(rows[3].points, 617);
    EXPECT_EQ(rows[4].value, each.castleValue);
    // Three quarters of the castle's hit points lost, at a weight of -100, gives -75.
    EXPECT_EQ(rows[4].points, each.castlePoints);
    // Every wave of the map was held, no more.
    const int waves = Content()
                          .Catalogue<MapListSO>()
                          ->GetMapSOForActMapN(1, each.mapN)
                          ->GetMapsDB()
                          .TotalWavesNumber;
    EXPECT_EQ(rows[5].value, std::to_string(waves));
    EXPECT_EQ(rows[5].points, 10 * waves);
    // On map 3, for example, this is 150 + 617 - 75 = 692, plus 10 for each wave.
    EXPECT_EQ(screen->GetTotalScore(), each.wonPoints + 617 + each.castlePoints + 10 * waves);
    // Drawn as they stand, the points grouped as the values are.
    RunSeconds(3.5f);
    EXPECT_EQ(DrawnRows(), 6);
    EXPECT_EQ(DrawnRow(3), (std::vector<std::string>{"Foes slain", "1,234", "617"}));
    // Continue does nothing until the Gold has been granted, so the wait must run past that before
    // the next pass can start.
    RunSeconds(3);
    screen->Continue();
    RunFrames();
  }
  // One for each pass: the run's tracker keeps adding up while the level's starts afresh.
  EXPECT_EQ(RunScoreTracker::Instance->LevelsBeaten, 3);
}

// Follows one showing from the first row to the closing, with a single configured row and a Gold
// bonus of 25%.
TEST_F(BeatLevelUITest, TheGoldFliesToTheWalletAndOnlyThenDoesContinueLeadOnOnce) {
  FindWithTag("Player")->GetComponent<StatModifiers>()->AddRelicAdditiveStatModifiers(
      Stat::GoldBonus, 0.25f);
  CurrenciesManager::Instance->GetGameObjects();
  RunFrames(2);
  Rows({{ScoreItem::LevelCompleted, {"UIElements", "Score.LevelCompleted"}, 401}});
  score->EnemiesKilled = 7;
  // Any scale but 0 and 1 would do to tell that the screen leaves it alone; 2 also halves the
  // waits between rows.
  Time::SetScale(2);
  const Ref<SceneObject> battleUI = FindByName("BattleUI");
  screen->ShowBeatLevelUI();
  RunFrames();
  EXPECT_TRUE(UIManager::Instance->IsInUI());
  EXPECT_FALSE(battleUI->IsActiveSelf());
  EXPECT_EQ(Time::Scale(), 2) << "the screen does not pause the game";
  const std::vector<ScoreRowData>& rows = screen->GetScoreItemsData();
  // One row was configured; the second comes from the hero's Gold bonus.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].label, "Gold bonus");
  EXPECT_EQ(rows[1].value, "+25%");
  // 401 * 0.25 = 100.25, of which 100 counts, so the total is 501. The seven kills add nothing
  // because no row weighs them.
  EXPECT_EQ(rows[1].points, 100);
  EXPECT_EQ(screen->GetTotalScore(), 501);

  // At twice the speed a row comes every quarter of a second; Continue waits for the Gold.
  EXPECT_EQ(DrawnRows(), 1);
  // This click comes too early and must be dropped, not remembered: `events` is still empty after
  // the next row has come.
  hand.Click(screen->GetObject()->Find("ContinueBtn"));
  RunSeconds(0.2f);
  EXPECT_EQ(DrawnRows(), 2);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(RunScoreTracker::Instance->EnemiesKilled, 0);
  // The last row has its wait too.
  RunSeconds(0.2f);
  EXPECT_FALSE(screen->HasGrantedCurrency());
  RunSeconds(0.1f);
  EXPECT_TRUE(screen->HasGrantedCurrency());
  EXPECT_EQ(RunScoreTracker::Instance->EnemiesKilled, 7) << "the level is folded into the run";
  EXPECT_EQ(RunScoreTracker::Instance->LevelsBeaten, 1);
  EXPECT_EQ(score->EnemiesKilled, 0);
  // The coins need time to reach the wallet, so the amount is read well after the grant.
  RunSeconds(3);
  EXPECT_EQ(Gold(), 501);
  EXPECT_EQ(screen->GetObject()->Find("Reward/GoldAmount")->GetComponent<Text>()->GetText(), "501");

  hand.Click(screen->GetObject()->Find("ContinueBtn"));
  RunFrames();
  // Listeners hear of the continuing before they hear of the closing.
  EXPECT_EQ(events, (std::vector<std::string>{"continue", "close"}));
  EXPECT_FALSE(UIManager::Instance->IsInUI());
  EXPECT_FALSE(screen->GetObject()->IsActiveSelf());
  EXPECT_TRUE(battleUI->IsActiveSelf());
  // A second call after the screen has closed must not lead on again, or a level would be skipped.
  screen->Continue();
  EXPECT_EQ(events.size(), 2u);
}

// The run book opens over anything, and pauses the game while it is open; closing it must give
// the screen its game time back, or its rows stop and Continue never opens.
TEST_F(BeatLevelUITest, TheRunBookOpenedOverTheScreenLeavesItRollingOnOnceClosed) {
  LevelInitializer::Instance->Initialize();
  Rows({{ScoreItem::LevelCompleted, {"UIElements", "Score.LevelCompleted"}, 150},
        {ScoreItem::EnemiesKilled, {"UIElements", "Score.EnemiesKilled"}, 1}});
  screen->ShowBeatLevelUI();
  RunFrames();
  hand.Press(Key::Tab);
  ASSERT_TRUE(FindOfType<RunMenuUI>()->IsOpen());
  EXPECT_EQ(Time::Scale(), 0);
  // Two seconds would bring the second row four times over if the screen's waits ran on unscaled
  // time.
  RunSeconds(2);
  EXPECT_EQ(DrawnRows(), 1) << "the book holds the game";

  hand.Press(Key::Escape);
  EXPECT_FALSE(FindOfType<RunMenuUI>()->IsOpen());
  // The book has given up its place in the count of open panels, but the screen still holds its
  // own.
  EXPECT_TRUE(UIManager::Instance->IsInUI());
  EXPECT_EQ(Time::Scale(), 1) << "the screen does not pause the game";
  // Half a second for the second row and another half for its own wait, after which the Gold is
  // granted.
  RunSeconds(1);
  EXPECT_EQ(DrawnRows(), 2);
  EXPECT_TRUE(screen->HasGrantedCurrency());
  // Opened again, the book lies over the screen: a click there is the book's, not Continue's.
  hand.Press(Key::Tab);
  hand.Click(screen->GetObject()->Find("ContinueBtn"));
  RunFrames();
  EXPECT_THAT(events, testing::IsEmpty());
  hand.Press(Key::Escape);
  // The same click now works, so it was the book lying over the button that stopped the one
  // before.
  hand.Click(screen->GetObject()->Find("ContinueBtn"));
  RunFrames();
  EXPECT_EQ(events, (std::vector<std::string>{"continue", "close"}));
}

// The empty list is the edge case: there is no last row to wait for, yet the reward must still be
// settled as 0 and Continue opened.
TEST_F(BeatLevelUITest, WithNoRowsTheRewardIsNothingAndContinueIsOpenAtOnce) {
  Rows({});
  screen->ShowBeatLevelUI();
  RunFrames(2);
  EXPECT_EQ(DrawnRows(), 0);
  EXPECT_EQ(screen->GetObject()->Find("Reward/GoldAmount")->GetComponent<Text>()->GetText(), "0");
  screen->Continue();
  EXPECT_EQ(events, (std::vector<std::string>{"continue", "close"}));
  EXPECT_EQ(Gold(), 0);
}

}  // namespace
}  // namespace keepward
