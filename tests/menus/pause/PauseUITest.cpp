// The pause menu: opening and closing it by its key, its buttons and their questions, and the ways
// out of the level that it offers.

#include "battle_ui/book/RunMenuUI.h"
#include "battle_ui/scores/GameOverScoreUI.h"
#include "core/saving/SaveManager.h"
#include "core/scenes/LevelInitializer.h"
#include "core/scenes/Loader.h"
#include "engine/platform/Screen.h"
#include "engine/ui/widgets/Button.h"
#include "input/InputTest.h"
#include "input/TimeControl.h"
#include "menus/ConfirmUI.h"
#include "menus/pause/PauseUI.h"
#include "menus/settings/SettingsManager.h"
#include "run/LevelManager.h"

namespace keepward {
namespace {

/// A level that starts without a map.
struct BareLevel : LevelManager {
  // Left empty so that a scene can hold a LevelManager with no map to set up.
  void InitialiseLevel() override {}
};

/// A level scene with the panel counter, the HUD's speed, another panel, the settings, the
/// question, the run book and the pause menu, entered by the loader as the game enters its scenes.
class PauseUITest : public DeviceTest {
 protected:
  // Both types are registered before the scene is loaded, because its text names them as
  // components: TestPanel under Other and BareLevel under Level.
  PauseUITest() {
    Register<TestPanel, BareLevel>();
    Screen::SetSize({1280, 720});
    Content().AddFile("scenes/Paused.yaml", R"(
objects:
  Kept: {components: {DontDestroyOnLoadManager: , SaveManager: }}
  Camera: {tag: MainCamera, components: {Camera: {orthographicSize: 5}}}
  Input: {extends: input/Hub, components: {UIManager: }}
  Level:
    components:
      SceneInitializationManager:
      LevelInitializer:
      BuildingsMaster:
      BareLevel:
  Hud: {components: {Canvas: }, children: {Speed: {extends: ui/hud/GameSpeed}}}
  Screens: {components: {GameOverScoreUI: }}
  Other: {components: {TestPanel: }}
  Settings: {extends: menus/SettingsPanel}
  Confirm: {extends: menus/ConfirmDialog}
  Book: {extends: screens/RunBook}
  Pause: {extends: menus/PauseMenu}
)");
    // The scene that a confirmed quit ends in. One bare object is enough, since the quit test
    // looks only at the scene's name, at what is gone and at the speed.
    Content().AddFile("scenes/MainMenu.yaml", "objects: {Menu: }");
    // Enter() asserts, and GoogleTest does not run a test's body after a fatal failure in the
    // constructor, so a level that never begins stops the test here.
    Enter();
  }

  /// Loads the level and waits until it has begun.
  void Enter() {
    Loader::Load("Paused");
    RunFrames();
    // Both conditions are needed: the loading screen must have gone and the level must report
    // itself begun, since the menu refuses to open before that.
    ASSERT_TRUE(RunUntil([] {
      return !Scenes().Find("LoadingScreen") && LevelInitializer::Instance &&
             LevelInitializer::Instance->IsInitialized;
    }));
    // Both references are fetched anew on each call, because a reload replaces the objects. The
    // menu's own object is found without asking for inactive ones: only its pauseUI child is
    // hidden while it is closed.
    pause = FindOfType<PauseUI>();
    confirm = FindOfType<ConfirmUI>(Inactive::Include);
    RunFrames();
  }

  // Takes a path below the menu's button column, such as "QuitBtn/QuitBtn". The button must be
  // visible, so a test has to open the menu before it clicks.
  void Click(std::string_view name) {
    const auto object = pause->pauseUI->Find("Row/Menu")->Find(name);
    ASSERT_TRUE(object && object->IsActiveInHierarchy()) << name;
    hand.Click(object);
    RunFrames();
  }
  void PressEscape() {
    hand.Press(Key::Escape);
    RunFrames();
  }
  // Clicks the dialog's own buttons, so the question must already be showing.
  void Answer(bool yes) {
    hand.Click((yes ? confirm->confirmButton : confirm->cancelButton)->GetObject());
    RunFrames();
  }
  static UIManager& Manager() { return *UIManager::Instance; }

  Ref<PauseUI> pause;
  Ref<ConfirmUI> confirm;
  Hand hand;
};

TEST_F(PauseUITest, EscapeOrStartOpensTheMenuOverThePausedGameAndClosesItAtTheChosenSpeed) {
  ASSERT_TRUE(TimeControl::Instance);
  // Raises the speed above 1, so that a return to the chosen speed can be told from a plain reset
  // to 1.
  TimeControl::Instance->AdjustTimeScale(1);
  const float chosen = Time::Scale();
  ASSERT_GT(chosen, 1);
  // The same round is played with each key. It ends with the menu closed, which is the state that
  // the next key's first check needs.
  const std::vector<std::function<void()>> keys = {[this] { PressEscape(); },
                                                   [this] {
                                                     hand.Press(GamepadButton::Start);
                                                     RunFrames();
                                                   }};
  for (const auto& press : keys) {
    EXPECT_FALSE(pause->pauseUI->IsActiveSelf());
    press();
    EXPECT_TRUE(pause->IsOpen());
    EXPECT_TRUE(pause->pauseUI->IsActiveSelf());
    EXPECT_EQ(Time::Scale(), 0);
    // The menu counts as one open panel; the closing press below must take that count back.
    EXPECT_EQ(Manager().nUIsOpen, 1);
    press();
    EXPECT_FALSE(pause->IsOpen());
    EXPECT_FALSE(pause->pauseUI->IsActiveSelf());
    EXPECT_EQ(Time::Scale(), chosen);
    EXPECT_FALSE(Manager().IsInUI());
  }

  // The resume button does what the second press does.
  PressEscape();
  Click("ResumeBtn");
  EXPECT_FALSE(pause->IsOpen());
  EXPECT_EQ(Time::Scale(), chosen);
}

TEST_F(PauseUITest, NothingOpensItBeforeTheLevelHasBegunNorOverAnotherPanel) {
  // The constructor has already waited for the level to begin, so the flag is taken back by hand.
  // Both ways in are then tried, the key and a direct call.
  LevelInitializer::Instance->IsInitialized = false;
  PressEscape();
  pause->TogglePause();
  RunFrames();
  EXPECT_FALSE(pause->IsOpen());
  EXPECT_FALSE(pause->pauseUI->IsActiveSelf());
  LevelInitializer::Instance->IsInitialized = true;

  // Over another panel the key is that panel's cancel.
  const auto other = FindOfType<TestPanel>();
  other->Open();
  PressEscape();
  EXPECT_FALSE(pause->IsOpen());
  // The one panel counted is the other one: the press added no pause menu to it.
  EXPECT_EQ(Manager().nUIsOpen, 1);
  other->Close();
}

// The mended fault: the cancel that answers the quit question reopens the menu, and the menu,
// which hears the same press after the question, used to close itself again and let play resume.
TEST_F(PauseUITest, ACancelledQuitReopensTheMenuAndTheSamePressLeavesItOpen) {
  // The key's press can reach both the question and the menu, while a click on the cancel button
  // reaches the question alone. Both must end in the same state.
  for (const bool byKey : {true, false}) {
    PressEscape();
    Click("QuitBtn/QuitBtn");
    EXPECT_TRUE(confirm->IsShown());
    EXPECT_EQ(confirm->GetQuestion(), "Quit to the main menu? The run goes on from its last save.");
    EXPECT_FALSE(pause->IsOpen()) << "the question stands alone";
    EXPECT_EQ(Time::Scale(), 0);
    if (byKey) {
      PressEscape();
    } else {
      Answer(false);
    }
    EXPECT_FALSE(confirm->IsShown());
    EXPECT_TRUE(pause->IsOpen());
    EXPECT_TRUE(pause->pauseUI->IsActiveSelf());
    EXPECT_EQ(Time::Scale(), 0);
    // The question has been counted out and the reopened menu counted in once; a count of 2 here
    // would keep the game in its menus after the next press.
    EXPECT_EQ(Manager().nUIsOpen, 1);
    // The next press closes it.
    PressEscape();
    EXPECT_FALSE(pause->IsOpen());
    // No speed was chosen in this test, so play resumes at 1.
    EXPECT_EQ(Time::Scale(), 1);
  }
}

// Unlike a cancelled quit, a cancel here goes straight back to play and does not reopen the menu.
TEST_F(PauseUITest, RestartWaveAndSurrenderAskFirstAndACancelPlaysOnAtTheChosenSpeed) {
  TimeControl::Instance->AdjustTimeScale(1);
  const float chosen = Time::Scale();
  const std::vector<std::pair<std::string, std::string>> buttons = {
      {"RestartWaveBtn", "Restart the wave from its last save?"},
      {"SurrenderBtn", "Surrender the run? It ends here and is scored as lost."}};
  for (const auto& [button, question] : buttons) {
    // Two buttons with two ways to cancel make four rounds, each starting from a closed menu and
    // the chosen speed that the round before has to restore.
    for (const bool byKey : {true, false}) {
      PressEscape();
      Click(button);
      EXPECT_EQ(confirm->GetQuestion(), question);
      EXPECT_FALSE(pause->IsOpen());
      EXPECT_EQ(Time::Scale(), 0) << "the question holds the game";
      if (byKey) {
        PressEscape();
      } else {
        Answer(false);
      }
      EXPECT_FALSE(pause->IsOpen()) << button;
      EXPECT_FALSE(Manager().IsInUI());
      EXPECT_EQ(Time::Scale(), chosen);
    }
  }
}

TEST_F(PauseUITest, ASurrenderEndsTheRunAsLostOnTheRunEndScreen) {
  // Keeps the result of each game over in order, so the single false expected below proves both
  // that the run was lost and that it ended only once.
  std::vector<bool> ends;
  FindOfType<LevelManager>()->OnGameOver.Subscribe(
      &listener, [&ends](const LevelManager::OnGameOverArgs& args) { ends.push_back(args.win); });
  int shown = 0;
  GameOverScoreUI::Instance->OnOpenUI.Subscribe(&listener, [&shown] { ++shown; });
  PressEscape();
  Click("SurrenderBtn");
  Answer(true);
  EXPECT_THAT(ends, testing::ElementsAre(false));
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(pause->IsOpen());
}

TEST_F(PauseUITest, RestartingLoadsTheLevelAgainAtFullSpeedTheWaveOnlyAfterAYes) {
  for (const std::string button : {"RestartBtn", "RestartWaveBtn"}) {
    // Kept apart because Enter() overwrites pause. A reference tests false once its object is
    // destroyed.
    const Ref<PauseUI> before = pause;
    PressEscape();
    Click(button);
    // Only the wave's restart asks a question, so only there is a dialog open to be answered.
    if (button == "RestartWaveBtn") Answer(true);
    Enter();
    EXPECT_FALSE(before) << button << ": the old level is gone";
    ASSERT_TRUE(pause);
    EXPECT_EQ(Scenes().Active()->Name(), "Paused");
    EXPECT_FALSE(pause->IsOpen());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Manager().IsInUI());
  }
}

TEST_F(PauseUITest, QuitLeavesNothingOfTheRunAndTheMenuRunsAtFullSpeed) {
  PressEscape();
  Click("QuitBtn/QuitBtn");
  Answer(true);
  // Gives the change of scene two more frames before the active scene is read.
  RunFrames(2);
  ASSERT_EQ(Scenes().Active()->Name(), "MainMenu");
  // Both managers sit on the level's Kept object, so this shows that the object went with the run.
  EXPECT_FALSE(SaveManager::Instance);
  EXPECT_FALSE(DontDestroyOnLoadManager::Instance);
  // Hidden objects are searched too, or a menu left behind but inactive would go unnoticed.
  EXPECT_FALSE(FindOfType<PauseUI>(Inactive::Include));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PauseUITest, TheSettingsAndTheBookOpenOverTheMenuAndTheKeyClosesThemFirst) {
  const auto settings = SettingsManager::Instance;
  const auto book = FindOfType<RunMenuUI>();
  ASSERT_TRUE(settings && book);
  // Each button is paired with the check that tells whether its panel is open, so one loop serves
  // both panels.
  const std::vector<std::pair<std::string, std::function<bool()>>> panels = {
      {"SettingsBtn", [settings] { return settings->IsOpen(); }},
      {"BookBtn", [book] { return book->IsOpen(); }}};
  for (const auto& [button, isOpen] : panels) {
    PressEscape();
    Click(button);
    EXPECT_TRUE(isOpen()) << button;
    // The menu stays open beneath the panel, so both are counted. It then takes two presses to get
    // back to play: the first closes the panel, the second the menu.
    EXPECT_EQ(Manager().nUIsOpen, 2);
    PressEscape();
    EXPECT_FALSE(isOpen()) << button;
    EXPECT_TRUE(pause->IsOpen()) << button;
    EXPECT_EQ(Time::Scale(), 0);
    PressEscape();
    EXPECT_FALSE(pause->IsOpen());
    EXPECT_EQ(Time::Scale(), 1);
  }
}

}  // namespace
}  // namespace keepward
