// The pause menu's panels of the waves: the wave at hand, and the list of the waves after it.

#include "battle_ui/waves/FutureWavesUI.h"
#include "battle_ui/waves/PauseCurrentWaveInfo.h"
#include "core/scenes/LevelInitializer.h"
#include "enemies/waves/WaveTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"
#include "input/UIManager.h"
#include "menus/pause/PauseUI.h"
#include "run/LevelManager.h"

namespace keepward {
namespace {

/// A ten-wave map 2 whose waves bring goblins and an orc, the HUD's next-wave box and the pause
/// menu, on a level that has begun.
class PauseWavePanelsTest : public WaveTest {
 protected:
  // Builds the run before the objects that read it. Every one of the ten waves may draw only the
  // squad "Pack", so the kinds on the panels are known beforehand. The level is marked as begun by
  // hand, and the panels are looked up after frames have run.
  PauseWavePanelsTest() {
    UseSquads({Squad("Pack", {{"Goblin", 3}, {"Orc", 1}}, 2, {"Map2_1", "Map2_2", "Map2_5"})});
    MakeRun(2, {{{-14, 0}, {0, 0}, {12, 0}}});
    Row(1, 2).TotalWavesNumber = 10;
    for (int wave = 1; wave <= 10; ++wave) Plan()->levelSquadsPool[wave] = {"Pack"};
    Make("tag: MainCamera\ncomponents: {Camera: {orthographicSize: 5}}");
    Make("components: {GameInput: , UIManager: }");
    Make("tag: Player\ncomponents: {PlayerController: }");
    Make("components: {LevelInitializer: }")->GetComponent<LevelInitializer>()->IsInitialized =
        true;
    levels = Make("components: {LevelManager: }")->GetComponent<LevelManager>();
    waves = Make("extends: waves/Waves")->GetComponent<WaveManager>();
    hudBox = Make("components: {Canvas: }\nchildren: {Waves: {extends: hud/WaveBox}}")
                 ->Find("Waves/Top/Box");
    pause = Make("extends: menus/PauseMenu")->GetComponent<PauseUI>();
    RunFrames();
    // The menu is closed at this point, so its panels are inactive and an ordinary search would
    // miss them. The HUD's box is made apart from the menu and has to be handed to the panel here.
    current = FindOfType<PauseCurrentWaveInfo>(Inactive::Include);
    current->battleUIWaveInfo = hudBox;
    future = FindOfType<FutureWavesUI>(Inactive::Include);
  }

  Ref<SceneObject> Menu(std::string_view path) const { return pause->pauseUI->Find(path); }
  /// The numbers of the rows still listed.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const auto& row : future->futureWavesPanel->Children()) {
      // A removed row stays among the children until its destruction is carried out. The tests
      // often read the list in the same frame, so doomed rows have to be left out.
      if (!row->IsDoomed()) rows.push_back(row->Find("Number")->GetComponent<Text>()->GetText());
    }
    return rows;
  }
  /// The kinds of the wave at hand, with their counts.
  std::vector<std::string> Slots() const {
    std::vector<std::string> slots;
    for (const auto& slot : current->slotContainer->Children()) {
      if (slot->IsDoomed()) continue;
      // Joins picture and count into one text, such as "Enemies/Goblin x3", so a single comparison
      // covers kind, number and order.
      slots.push_back(slot->Find("Image")->GetComponent<Image>()->GetSprite().Name() + " " +
                      slot->Find("Count")->GetComponent<Text>()->GetText());
    }
    return slots;
  }
  static std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> numbers;
    // Gives an empty list when from is above to, which the last announcement relies on:
    // Numbers(11, 10) has no rows.
    for (int n = from; n <= to; ++n) numbers.push_back(fmt::format("{}.", n));
    return numbers;
  }

  Ref<LevelManager> levels;
  Ref<WaveManager> waves;
  Ref<SceneObject> hudBox;
  Ref<PauseUI> pause;
  Ref<PauseCurrentWaveInfo> current;
  Ref<FutureWavesUI> future;
};

TEST_F(PauseWavePanelsTest, TheListKeepsARowForEachWaveAfterTheComingOne) {
  EXPECT_THAT(Rows(), testing::IsEmpty());
  waves->InitiateSpawnWaves(true);
  // Starting the waves announces the first one, so the list begins with the second.
  EXPECT_EQ(Rows(), Numbers(2, 10));
  for (int coming = 2; coming <= 10; ++coming) {
    RunFrames();
    // Each call announces the next wave and must drop its row at once. With wave 2 coming the list
    // runs from 3 to 10, and with wave 10 coming it is empty.
    waves->SetSpawnNextWave();
    EXPECT_EQ(Rows(), Numbers(coming + 1, 10)) << "wave " << coming << " announced";
  }
  EXPECT_THAT(Rows(), testing::IsEmpty()) << "after the last announcement";
}

// An open list that has lost its last row says why it is empty; a folded one says nothing.
TEST_F(PauseWavePanelsTest, AnOpenListWithNoWaveLeftSaysSo) {
  const auto note = future->noFutureWavesNote;
  ASSERT_TRUE(note);
  waves->InitiateSpawnWaves(true);
  // The list starts folded, so it has to be opened before the note can show at all. The note needs
  // both an open list and no rows.
  future->ToggleOpenCloseUI();
  for (int coming = 2; coming <= 10; ++coming) {
    EXPECT_FALSE(note->IsActiveSelf()) << "rows remain before wave " << coming;
    RunFrames();
    waves->SetSpawnNextWave();
  }
  EXPECT_TRUE(note->IsActiveSelf());
  future->ToggleOpenCloseUI();
  EXPECT_FALSE(note->IsActiveSelf()) << "folded";
  future->ToggleOpenCloseUI();
  EXPECT_TRUE(note->IsActiveSelf());

  // The next map's waves fill the list again.
  waves->WaveNumber = 0;
  waves->InitiateSpawnWaves(true);
  // The list is still open here, so only the new rows can have hidden the note.
  EXPECT_FALSE(note->IsActiveSelf());
}

// A restore starts the waves again with the wave that was counting down; the redraw and the
// announcement come in the same frame.
TEST_F(PauseWavePanelsTest, AfterARestoreOfTheFourthWaveTheListHoldsTheFifthToTheLast) {
  waves->InitiateSpawnWaves(true);
  RunFrames();
  // WaveNumber counts the waves already announced: with 3 set, starting again announces the fourth
  // and leaves 5 to 10 listed.
  waves->WaveNumber = 3;
  waves->InitiateSpawnWaves(false);
  EXPECT_EQ(Rows(), Numbers(5, 10));
  // Reads the list once more after the frame, in case a late redraw brings back the fourth wave's
  // row or takes the fifth away.
  RunFrames();
  EXPECT_EQ(Rows(), Numbers(5, 10));
}

TEST_F(PauseWavePanelsTest, TheWaveAtHandShowsFromTheFirstAnnouncementUntilTheLevelIsWon) {
  const auto panel = Menu("Row/Waves");
  EXPECT_FALSE(panel->IsActiveSelf());
  waves->InitiateSpawnWaves(true);
  RunFrames();
  EXPECT_TRUE(panel->IsActiveSelf());
  // The expected counts come from the wave manager, not from the squad's 3 and 1, so the test
  // holds whatever number of squads the wave is given.
  const auto counts = waves->GetWaveEnemiesQuantityDict();
  EXPECT_THAT(Slots(),
              testing::ElementsAre(fmt::format("Enemies/Goblin x{}", counts.at(Kind("Goblin"))),
                                   fmt::format("Enemies/Orc x{}", counts.at(Kind("Orc")))));
  // Raised by hand in place of winning the level; the panel must hide within the event, with no
  // frame between.
  levels->OnLevelCompleted.Raise();
  EXPECT_FALSE(panel->IsActiveSelf());
}

TEST_F(PauseWavePanelsTest, TheHudsBoxHidesWhileTheMenuIsUpAndComesBackAsItWas) {
  for (const bool shown : {true, false}) {
    // Both states are tried, because a menu that simply showed the box on closing would pass with
    // true and fail with false.
    hudBox->SetActive(shown);
    pause->TogglePause();
    EXPECT_TRUE(pause->IsOpen());
    EXPECT_FALSE(hudBox->IsActiveSelf());
    pause->TogglePause();
    EXPECT_EQ(hudBox->IsActiveSelf(), shown);
  }
}

TEST_F(PauseWavePanelsTest, TheListStartsFoldedAndStaysAsThePlayerLeftIt) {
  int toggles = 0;
  future->OnToggleOpenCloseUI.Subscribe(&listener, [&toggles] { ++toggles; });
  waves->InitiateSpawnWaves(true);
  pause->TogglePause();
  RunFrames();
  const auto shown = [this] {
    // The order is the list, the icon for opening and the icon for closing. Exactly one icon shows
    // at a time, the opposite of the list's state.
    return std::vector<bool>{future->futureWavesPanel->IsActiveSelf(),
                             future->openFutureWavesIcon->IsActiveSelf(),
                             future->closeFutureWavesIcon->IsActiveSelf()};
  };
  EXPECT_FALSE(future->IsUIOpen());
  EXPECT_THAT(shown(), testing::ElementsAre(false, true, false));
  // Goes through the button itself, so its link to the list is tested along with the toggle.
  future->toggleOpenCloseUI->OnSubmit();
  RunFrames();
  EXPECT_TRUE(future->IsUIOpen());
  EXPECT_THAT(shown(), testing::ElementsAre(true, false, true));
  EXPECT_EQ(toggles, 1);

  // Closes the menu and opens it again. The list must stay unfolded, so the folded start applies
  // only once.
  pause->TogglePause();
  pause->TogglePause();
  RunFrames();
  EXPECT_THAT(shown(), testing::ElementsAre(true, false, true)) << "after another pause";
}

}  // namespace
}  // namespace keepward
