// The screen at the end of a run: its tables, what it stores and when, and where Continue leads.

#include "abilities/data/SkillSO.h"
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "battle_ui/scores/AfterGameUI.h"
#include "battle_ui/scores/GameOverScoreUI.h"
#include "battle_ui/scores/MasteryLevelUI.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "enemies/WaveManager.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/AnimatedProgressBar.h"
#include "input/UIManager.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"
#include "run/scores/LevelScoreTracker.h"
#include "run/scores/MasteryManager.h"
#include "run/scores/RunDamageTracker.h"
#include "run/scores/RunScoreTracker.h"
#include "support/DeviceTest.h"
#include "support/Hand.h"

namespace keepward {
namespace {

// Sets up the end of a run with its trackers, its storage and the screens around it. A test sets
// the run's totals and calls ShowGameOverUI, whose first argument says whether the run was won and
// whose second marks endless play. It then checks the tables, the stored values or what Continue
// does.
class GameOverScoreUITest : public DeviceTest {
 protected:
  // Each test starts with nothing stored from earlier runs. One that needs earlier results calls
  // Open again, which builds a new scene, so objects fetched before that call must be fetched
  // again.
  GameOverScoreUITest() { Open(); }

  /// The screen in a run whose slot holds a save, over what earlier runs stored.
  void Open(int storedXP = 0, int highScore = 0) {
    Restart();
    Screen::SetSize({1280, 720});
    // Stored values and the slot are written before the scene is made, so that its components find
    // them when they wake.
    PreferenceStore::Set("TotalMasteryXP", storedXP);
    PreferenceStore::Set("highscore", highScore);
    // The slot gets some content so that a test can tell whether the end of the run empties it.
    ASSERT_TRUE(Files::WriteText(SaveSlotFile(0), R"({"MapN": 3})"));
    Make(R"(
children:
  Kept: {components: {DontDestroyOnLoadManager: , SaveManager: }}
  Camera: {tag: MainCamera, components: {Camera: {orthographicSize: 5}}}
  Input: {extends: input/Hub, components: {UIManager: }}
  Run:
    components:
      RunManager: {Act: 1}
      StartRunDecisions:
      LevelScoreTracker:
      RunScoreTracker:
      RunDamageTracker:
      MasteryManager:
      WaveManager:
  BattleUI: {components: {Canvas: }}
  ItemObtained: {extends: screens/ItemObtained}
  StoryDialogue: {extends: menus/StoryDialogue}
  RunEnd: {extends: screens/RunEnd}
  AfterGame: {extends: screens/AfterGame}
  Tooltips: {extends: ui/Tooltips}
)");
    SaveManager::Instance->SetSavePath(SaveSlotFile(0));
    RunFrames();
    screen = GameOverScoreUI::Instance;
    screen->OnCloseUI.Subscribe(&listener, [this] { ++closed; });
    // Quick rows, so that the tests do not wait; the bar has no relic to stop at.
    screen->rollingNumbersAnimationDuration = 0.1f;
  }

  // Looked up at each call, because a second Open replaces the tracker along with the scene.
  static RunScoreTracker& Run() { return *RunScoreTracker::Instance; }
  // Needed between cases that share one run, since opening the screen adds the last map's counts
  // to these totals.
  static void ClearRun() {
    Run().EnemyDifficultyScore = 0;
    Run().EnemiesKilled = Run().BossesKilled = Run().TimesDead = 0;
    Run().LevelsBeaten = Run().WavesDefended = 0;
  }
  static LevelScoreTracker& Level() { return *LevelScoreTracker::Instance; }
  Ref<SceneObject> Scores() const { return screen->gameScoresTransform; }
  std::string TextOf(const Ref<SceneObject>& parent, std::string_view path) const {
    return parent->Find(path)->GetComponent<Text>()->GetText();
  }
  bool BestMessageShows() const {
    return Scores()->Find("FinalScore/BestScoreMsg")->IsActiveSelf();
  }
  static bool SlotIsEmpty() { return SaveManager::IsFileEmpty(SaveSlotFile(0)); }
  /// Plays the rows and the mastery bar to their end, closing the popup of each relic that a new
  /// level unlocks once it takes keys.
  void PlayToTheEnd() {
    // Stops after 30 rounds, so a bar that never finishes makes the test fail and not hang. Not
    // every round meets a popup, hence the skip.
    for (int second = 0; second < 30 && !screen->HasGrantedCurrency(); ++second) {
      RunSeconds(1);
      if (!ShowDropObtainedUI::Instance->IsShown()) continue;
      RunSeconds(1.1f);
      hand.Press(Key::Space);
    }
    // Covers the case where the loop ran out, with five more seconds to spare. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_TRUE(RunUntil([this] { return screen->HasGrantedCurrency(); }, 5));
  }
  // Clicks with the pointer and does not raise the event, so the press counts only if the screen
  // takes it at that moment.
  void PressContinue() { hand.Click(screen->GetObject()->Find("Panel/Buttons/ContinueBtn")); }

  Ref<GameOverScoreUI> screen;
  int closed = 0;
  Hand hand;
};

TEST_F(GameOverScoreUITest, TheScoreWeighsTheRunsTotalsAndItsDifficultyAndIsNeverBelowNothing) {
  // The bonus is 15 per cent for each step of difficulty in these cases, cut toward zero. In
  // single precision 30 per cent of 1000 falls just short of 300, which gives 299 and a total of
  // 1299.
  const struct {
    int difficulty;
    int enemiesKilled;  // One point each.
    int timesDead;      // Minus ten each.
    std::string bonusValue;
    int bonus;
    int total;
  } cases[] = {{2, 1000, 0, "30%", 299, 1299},
               {0, 0, 4, "0%", 0, 0},
               // In single precision 0.15 of -40 falls just short of -6.
               {1, 100, 14, "15%", -5, 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.difficulty);
    StartRunDecisions::Instance->SetDifficultyScore(each.difficulty);
    ClearRun();
    Run().EnemiesKilled = each.enemiesKilled;
    Run().TimesDead = each.timesDead;
    // Replaces the scene's own list, so the score depends on these weights alone. Each entry holds
    // the item, its label and the points for one unit, and the rows come in this order with the
    // bonus after them.
    screen->scoreItemLocalizationList = {
        {ScoreItem::EnemiesKilled, {"UIElements", "Score.EnemiesKilled"}, 1},
        {ScoreItem::TimesDead, {"UIElements", "Score.TimesDead"}, -10},
        {ScoreItem::ResourcesSaved, {"UIElements", "Score.ResourcesSaved"}, 5}};
    screen->ShowGameOverUI(false, true);
    const std::vector<ScoreRowData>& rows = screen->GetScoreItemsData();
    ASSERT_EQ(rows.size(), 4u) << "the bonus always has its row";
    EXPECT_EQ(rows[1].points, -10 * each.timesDead) << "a negative row stays as it is";
    EXPECT_EQ(rows[2].points, 0) << "the run keeps no Resources";
    EXPECT_EQ(rows[3].label, "Difficulty bonus");
    EXPECT_EQ(rows[3].value, each.bonusValue);
    EXPECT_EQ(rows[3].points, each.bonus);
    // Only the sum is held at 0 or above. In the last case 100 - 140 - 5 gives -45, which becomes
    // 0, while the rows keep their negative points.
    EXPECT_EQ(screen->GetTotalScore(), each.total);
  }
}

TEST_F(GameOverScoreUITest, TheLastMapIsFoldedInWithItsOwnWavesButNotAgainBetweenMaps) {
  const struct {
    bool win;
    int mapN;
    PhaseType phase;
    int runWaves;  // Before the run's end.
    int expected;
    int levelsBeaten;
  } cases[] = {
      // Lost in the third wave of map 1: two held.
      {false, 1, PhaseType::Level, 0, 2, 0},
      // The fifth map won: all of its eight waves.
      {true, 5, PhaseType::Level, 22, 30, 1},
      // Given up on the way to map 3: map 2 was added when it was won.
      {false, 3, PhaseType::Transition, 9, 9, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.mapN);
    // The run is shared by the three cases, and the case before has added its map to the totals.
    ClearRun();
    Run().WavesDefended = each.runWaves;
    // The map before leaves its count standing.
    Level().WavesDefended = 5;
    Level().EnemiesKilled = 12;
    RunManager::Instance->MapN = each.mapN;
    RunManager::Instance->Phase = each.phase;
    WaveManager::Instance->WaveNumber = 3;
    screen->ShowGameOverUI(each.win, false);
    // Waves are worked out from the outcome and WaveNumber, not from the map's standing count of
    // 5, which would give 5, 27 and 14. A loss in wave 3 adds the 2 before it, a win adds all 8
    // although WaveNumber is 3, and between maps nothing is added.
    EXPECT_EQ(Run().WavesDefended, each.expected);
    EXPECT_EQ(Run().LevelsBeaten, each.levelsBeaten);
    // Kills are added in all three cases, even between maps. The map's own count is then cleared,
    // so that adding it again would change nothing.
    EXPECT_EQ(Run().EnemiesKilled, 12);
    EXPECT_EQ(Level().EnemiesKilled, 0);
    EXPECT_EQ(screen->winMessageTransform->IsActiveSelf(), each.win);
    EXPECT_EQ(screen->failMessageTransform->IsActiveSelf(), !each.win);
    EXPECT_FALSE(screen->endlessMessageTransform->IsActiveSelf());
  }
}

TEST_F(GameOverScoreUITest, AllIsStoredAsItOpensThoughTheTableShowsTheBestAndTheXPAsItIsDrawn) {
  // Earlier runs left 250 XP and a best of 400. Two levels at 250 points each score 500, which is
  // a new best and brings the XP to 750.
  Open(250, 400);
  const Ref<MasteryLevelUI> bar = MasteryLevelUI::Instance;
  Run().LevelsBeaten = 2;
  screen->scoreItemLocalizationList = {
      {ScoreItem::LevelsBeaten, {"UIElements", "Score.LevelsBeaten"}, 250}};
  ASSERT_FALSE(SlotIsEmpty());

  screen->ShowGameOverUI(false, false);
  // Quitting now would lose nothing.
  EXPECT_TRUE(SlotIsEmpty());
  // The new values are in the store when ShowGameOverUI returns, before a single frame has run.
  // What the screen shows catches up later.
  EXPECT_EQ(PreferenceStore::Get("highscore", 0), 500);
  EXPECT_EQ(PreferenceStore::Get("TotalMasteryXP", 0), 750);
  EXPECT_EQ(PreferenceStore::Get("GamesPlayed", 0), 1);

  // While the rows are drawn the old best stands and the bar has not moved.
  RunFrames(2);
  EXPECT_EQ(TextOf(Scores(), "BestScore/Score"), "400");
  EXPECT_FALSE(BestMessageShows());
  // This is the state before the run: 250 XP is still short of the 300 that level 2 takes.
  EXPECT_EQ(bar->GetLevel(), 1);
  EXPECT_EQ(bar->GetLevelExtraXP(), 250);
  PlayToTheEnd();
  EXPECT_EQ(TextOf(Scores(), "FinalScore/Score"), "500");
  EXPECT_EQ(TextOf(Scores(), "BestScore/Score"), "500");
  EXPECT_TRUE(BestMessageShows());
  // 750: 300 to level 2, 350 to level 3, and 100 towards level 4.
  EXPECT_EQ(bar->GetLevel(), 3);
  EXPECT_EQ(bar->GetLevelExtraXP(), 100);
  // Storing the 500 once more at the grant would give 1250.
  EXPECT_EQ(PreferenceStore::Get("TotalMasteryXP", 0), 750) << "the grant does not store it twice";
}

TEST_F(GameOverScoreUITest, AScoreBelowTheBestLeavesItAndGamesAreCountedByHowTheyEnded) {
  Open(0, 5000);
  // The counts add up from case to case. A win on map 5 raises all three, a win on map 4 leaves
  // GamesWonFull alone, and a loss raises only GamesPlayed.
  const struct {
    bool win;
    int mapN;
    int played, won, wonFull;
  } cases[] = {{true, 5, 1, 1, 1}, {true, 4, 2, 2, 1}, {false, 5, 3, 2, 1}};
  // The screen is opened again each time without being closed, and every opening counts as one
  // game.
  for (const auto& each : cases) {
    RunManager::Instance->MapN = each.mapN;
    screen->ShowGameOverUI(each.win, false);
    EXPECT_EQ(PreferenceStore::Get("GamesPlayed", 0), each.played);
    EXPECT_EQ(PreferenceStore::Get("GamesWon", 0), each.won);
    EXPECT_EQ(PreferenceStore::Get("GamesWonFull", 0), each.wonFull);
  }
  PlayToTheEnd();
  EXPECT_FALSE(BestMessageShows());
  EXPECT_EQ(PreferenceStore::Get("highscore", 0), 5000);
}

TEST_F(GameOverScoreUITest, AWinsHeadlineCallsACampaignAnActAndASingleMapAMap) {
  const std::string act = LocalizedString{"UIElements", "RunEnd.Won"}.Get();
  const std::string map = LocalizedString{"UIElements", "RunEnd.MapWon"}.Get();
  // Were the two texts the same, the check below could not tell which one the screen had picked.
  ASSERT_NE(act, map);
  // A scene is either; the campaign comes first as the screen is used twice here.
  for (const bool single : {false, true}) {
    RunManager::Instance->IsUniqueMap = single;
    screen->ShowGameOverUI(true, false);
    EXPECT_EQ(screen->winMessageTransform->GetComponent<Text>()->GetText(), single ? map : act);
  }
}

TEST_F(GameOverScoreUITest, AFirstRunThatScoresNothingIsNoNewBest) {
  ClearRun();
  // Two deaths outweigh the one wave, so the score is held at 0. That only equals the stored best
  // of 0, and a new best has to be higher.
  Run().WavesDefended = 1;
  Run().TimesDead = 2;
  screen->ShowGameOverUI(false, false);
  PlayToTheEnd();
  EXPECT_EQ(screen->GetTotalScore(), 0);
  EXPECT_FALSE(BestMessageShows());
  EXPECT_EQ(TextOf(Scores(), "BestScore/Score"), "0");
}

TEST_F(GameOverScoreUITest,
       TheDamageTableListsTheSourcesByFallingDamageUnderTheirOwnIconsAndNames) {
  // Filled in a different order from the one expected, so the table has to sort by damage itself.
  OrderedMap<DamageSource, int> dealt;
  dealt[DamageSource::Poison] = 300;
  dealt[DamageSource::SwordBeam] = 1200;
  dealt[DamageSource::SummonValks] = 12500;
  // The damage reaches the tracker by way of the save store, so it must be saved before
  // LoadStateAwake reads it back.
  SaveStore::Save("DamageBySource", dealt);
  RunDamageTracker::Instance->LoadStateAwake();
  screen->ShowGameOverUI(false, false);

  const Ref<SceneObject> rows = screen->damageSourcesTransform->Find("DamageSourcesItems");
  ASSERT_EQ(rows->ChildCount(), 3);
  const auto row = [&](int index, std::string name, std::string damage, std::string icon) {
    SCOPED_TRACE(name);
    EXPECT_EQ(TextOf(rows->Child(index), "Name"), name);
    EXPECT_EQ(TextOf(rows->Child(index), "DmgValue"), damage);
    EXPECT_EQ(rows->Child(index)->Find("Icon")->GetComponent<Image>()->GetSprite().Name(), icon);
  };
  row(0, "Summoned Valkyries", "12,500", "DamageSourcesIcons/SummonValkyrie");
  // A skill's source shows the skill itself.
  row(1, GameOverScoreUI::GetSkillDamageSource(DamageSource::SwordBeam)->GetTitle(), "1,200",
      GameOverScoreUI::GetSkillDamageSource(DamageSource::SwordBeam)->GetImage().Name());
  row(2, "Poison", "300", "DamageSourcesIcons/Poison");
  // 300 + 1,200 + 12,500 make 14,000, grouped by thousands as in the rows.
  EXPECT_EQ(TextOf(screen->damageSourcesTransform, "Total/Score"), "14,000");
  // A source with no skill behind it gives an empty reference, so callers must check the result
  // before they use it.
  EXPECT_FALSE(GameOverScoreUI::GetSkillDamageSource(DamageSource::Mortars));
}

TEST_F(GameOverScoreUITest, ContinueWaitsForTheMasteryBarAndALostRunGoesOnToTheLastPanel) {
  // One level at 100 points gives 100 XP, too little for level 2, so no relic popup holds up the
  // bar in this test.
  Run().LevelsBeaten = 1;
  screen->scoreItemLocalizationList = {
      {ScoreItem::LevelsBeaten, {"UIElements", "Score.LevelsBeaten"}, 100}};
  const Ref<SceneObject> battleUI = FindByName("BattleUI");
  screen->ShowGameOverUI(false, false);
  // What the frame that opens it draws: the bar's per cent stays hidden from the first.
  EXPECT_FALSE(screen->GetObject()->Find("Panel/Mastery/Bar/Pct")->IsActiveInHierarchy());
  // Checked before any frame runs: the battle UI is already off when the end screen is first
  // drawn.
  EXPECT_FALSE(battleUI->IsActiveSelf());
  EXPECT_TRUE(UIManager::Instance->IsInUI());
  RunFrames();
  // A press that comes too early is dropped and not remembered. The screen stays open, and the
  // close event is counted once at the end, for the later press.
  PressContinue();
  RunFrames();
  EXPECT_TRUE(screen->IsOpen()) << "the rows are still coming";
  // Continue takes only once the bar has filled to the score's share of the next level.
  ASSERT_TRUE(RunUntil([this] { return screen->HasGrantedCurrency(); }, 10));
  const Ref<AnimatedProgressBar> fill =
      MasteryLevelUI::Instance->GetComponentInChildren<AnimatedProgressBar>();
  EXPECT_FALSE(fill->IsMoving());
  // Level 2 takes 300 XP, so 100 fill a third of the bar.
  EXPECT_FLOAT_EQ(fill->Fill(), 100.0f / static_cast<float>(MasteryManager::GetXPToLevel(2)));
  EXPECT_TRUE(screen->IsSettled());
  PressContinue();
  RunFrames();
  EXPECT_FALSE(screen->GetObject()->IsActiveSelf());
  EXPECT_EQ(closed, 1);
  const Ref<AfterGameUI> after = FindOfType<AfterGameUI>(Inactive::Include);
  EXPECT_TRUE(after->IsOpen());
  EXPECT_TRUE(after->loseText->IsActiveSelf());
  // Time stays stopped as this screen hands over to the next one.
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(GameOverScoreUITest, EndlessPlayEndsWithTheTablesAloneAndNothingStoredButTheBest) {
  // Five levels at 100 points score 500, which beats the stored best of 10. The stored 100 XP must
  // stay as it is.
  Open(100, 10);
  Run().LevelsBeaten = 5;
  screen->scoreItemLocalizationList = {
      {ScoreItem::LevelsBeaten, {"UIElements", "Score.LevelsBeaten"}, 100}};
  screen->ShowGameOverUI(false, true);
  EXPECT_FALSE(screen->winMessageTransform->IsActiveSelf());
  EXPECT_FALSE(screen->failMessageTransform->IsActiveSelf());
  EXPECT_TRUE(screen->endlessMessageTransform->IsActiveSelf());
  // With the mastery bar switched off there is nothing for Continue to wait for, so one frame is
  // enough before the press below.
  EXPECT_FALSE(MasteryLevelUI::Instance->GetObject()->IsActiveSelf());
  // Unlike the lost run in the test of what is stored, endless play leaves the slot's save in
  // place.
  EXPECT_FALSE(SlotIsEmpty());
  EXPECT_EQ(PreferenceStore::Get("GamesPlayed", 0), 0);
  EXPECT_EQ(PreferenceStore::Get("highscore", 0), 500);

  // Its Continue does not wait.
  RunFrames();
  PressContinue();
  RunFrames();
  EXPECT_FALSE(screen->GetObject()->IsActiveSelf());
  // OnCloseUI is not raised on this way out, so a subscriber that waits for it hears nothing after
  // endless play.
  EXPECT_EQ(closed, 0);
  // The last panel shows its winning text, although the screen was opened with false for a win.
  EXPECT_TRUE(FindOfType<AfterGameUI>(Inactive::Include)->winText->IsActiveSelf());
  // Gives a late grant time to show itself; the stored XP would then be 600.
  RunSeconds(2);
  EXPECT_EQ(PreferenceStore::Get("TotalMasteryXP", 0), 100);
}

}  // namespace
}  // namespace keepward
