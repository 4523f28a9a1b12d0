/*
 * Sends scenes through the loading screen and checks the order of their start-up, the progress
 * shown and whether a run is begun or restored. Small components write to one shared string as
 * they start, so order and overlap can be read from it. The save manager is made outside the
 * scenes and kept across them, because its slot decides between a new run and a restore. Other
 * tests enter through the main menu or open a scene directly.
 */
#include "core/contracts/IInitializable.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "core/scenes/LevelInitializer.h"
#include "core/scenes/Loader.h"
#include "core/scenes/LoadingScreen.h"
#include "core/scenes/MainMenuController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/LevelManager.h"
#include "run/StartRunDecisions.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

struct Chore : Component, IInitializable {
  // Static, so it outlives a scene and its objects, and must be emptied before each run that is
  // checked.
  static inline std::string story;

  void Start() override { tool = SceneObject::Create("Tool"); }
  Routine InitializeScene() override {
    // The opening mark is written before the wait and the closing one after it. Two running at
    // once would give "<B<A", one after the other "<B><A>".
    story += "<" + Owner().Name();
    co_await Seconds(0.1f);
    story += ">";
  }
  int CalculateTotalInitializationSteps() const override { return 3; }

  Ref<SceneObject> tool;
};

struct QuietLevel : LevelManager {
  void InitialiseLevel() override { Chore::story += " level"; }
};

class LoaderTest : public WorldTest {
 protected:
  LoaderTest() {
    Chore::story = "";
    Register<Chore, QuietLevel>();
    // The order lists B before A, against the order of the objects, with an empty entry and an
    // object that has nothing to initialise in between. Both must be passed over without stopping
    // the rest.
    Content().AddFile("scenes/Yard.yaml", R"(
objects:
  A: {components: {Chore: }}
  B: {components: {Chore: }}
  Plain:
  Level:
    components:
      SceneInitializationManager: {initializationOrder: [/B, ~, /Plain, /A]}
      LevelInitializer:
      BuildingsMaster:
      QuietLevel:)");
    Make("components: {SaveManager: , DontDestroyOnLoadManager: }");
    SaveManager::Instance->SetSavePath(SaveSlotFile(0));
  }

  /// What the bar showed on the way, in 45ths.
  std::vector<int> Enter(std::string scene) {
    Loader::Load(std::move(scene));
    // Gives the loading screen time to open. Without it there would be no bar yet, and the loop
    // below would end at once.
    RunFrames();
    std::vector<int> shown;
    EXPECT_TRUE(RunUntil([&] {
      const auto bar = FindOfType<LoadingProgressBar>();
      if (bar) shown.push_back(RoundHalfToEven(bar->GetComponent<Image>()->FillAmount() * 45));
      return !bar;
    }));
    // Drops only repeats that follow each other, so a bar that went backwards would still show.
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    return shown;
  }
  /// Waits until the loading screen is up and gone again.
  void Arrive() {
    RunFrames();
    EXPECT_TRUE(RunUntil([] { return !Scenes().Find("LoadingScreen"); }));
  }
};

TEST_F(LoaderTest, InitialisesInTheListedOrderBehindTheScreenAndStartsTheLevel) {
  // There is no such scene. The second call replaces this one before it is acted on.
  Loader::Load("Superseded");
  // 9 of 45 is a fill of 0.2. The bar is last seen at 25, while the loader's own progress ends at
  // 1.
  EXPECT_THAT(Enter("Yard"), ElementsAre(0, 9, 15, 20, 25));
  EXPECT_EQ(Loader::GetLoadingProgress(), 1);
  EXPECT_EQ(Chore::story, "<B><A> level");
  EXPECT_TRUE(LevelInitializer::Instance->IsInitialized);
  EXPECT_EQ(Scenes().Loaded(), std::vector{Scenes().Find("Yard")});
  // An object created during loading must land in the new scene, or it would go when the loading
  // screen is unloaded.
  EXPECT_TRUE(FindOfType<Chore>()->tool) << "made while the loading screen was still up";
}

TEST_F(LoaderTest, RestoresInsteadWhenTheSlotHoldsARun) {
  Enter("Yard");
  SaveManager::Instance->Save();
  // Enough frames for the save to finish, so the second visit finds a filled slot.
  RunFrames(10);

  Chore::story = "";
  Enter("Yard");
  // The objects are initialised as before, but " level" is missing, as the level is restored
  // instead of begun.
  EXPECT_EQ(Chore::story, "<B><A>");
  EXPECT_TRUE(LevelInitializer::Instance->IsInitialized);
}

TEST_F(LoaderTest, TheMainMenuEntersEachModeAndOnlyTheCampaignKeepsTheSlot) {
  for (const char* mode : {"Run", "1Map", "Tutorial"}) {
    Content().AddFile(fmt::format("scenes/{}.yaml", mode), R"(
objects:
  Level:
    components: {SceneInitializationManager: , LevelInitializer: , BuildingsMaster: , QuietLevel: })");
  }
  const struct {
    void (*choose)(MainMenuController&);
    std::string scene;
    bool keepsSlot;
  } modes[] = {{[](MainMenuController&) {}, "Run", true},
               {[](MainMenuController& menu) { menu.SelectEndlessMode(); }, "1Map", false},
               {[](MainMenuController& menu) {
                  menu.SelectEndlessMode();
                  menu.SelectCampaignMode();
                },
                "Run", true}};

  for (const auto& [choose, scene, keepsSlot] : modes) {
    SCOPED_TRACE(scene);
    // Set again for each mode, because the endless one takes the slot away.
    SaveManager::Instance->SetSavePath(SaveSlotFile(0));
    const auto menu =
        Make("components: {MainMenuController: }")->GetComponent<MainMenuController>();
    int entered = 0;
    // Subscribed before the first frame, in which the event is raised.
    menu->OnEnteringMainMenu.Subscribe(&listener, [&] { ++entered; });
    RunFrames();
    EXPECT_EQ(entered, 1);

    Chore::story = "";
    choose(*menu);
    menu->LoadSelectedMode();
    Arrive();
    EXPECT_EQ(Scenes().Active()->Name(), scene);
    // Endless play has no slot, so it cannot write over a campaign. Going back to the campaign
    // before starting keeps it.
    EXPECT_EQ(SaveManager::Instance->GetCurrentFilePath().empty(), !keepsSlot);
    EXPECT_EQ(Chore::story, " level");
  }

  // The tutorial's map draws no curses, whatever level the difficulty panel last chose.
  const auto menu = Make("components: {MainMenuController: , StartRunDecisions: }");
  menu->GetComponent<StartRunDecisions>()->SetDifficultyScore(2);
  menu->GetComponent<MainMenuController>()->LoadTutorial();
  // Read right after the call and before the scene changes. The score of 2 set above must be gone
  // by then.
  EXPECT_EQ(menu->GetComponent<StartRunDecisions>()->Act, 0);
  EXPECT_EQ(menu->GetComponent<StartRunDecisions>()->GetDifficultyScore(), 0);
  Arrive();
  EXPECT_EQ(Scenes().Active()->Name(), "Tutorial");
  EXPECT_TRUE(SaveManager::Instance->GetCurrentFilePath().empty());
}

TEST_F(LoaderTest, TheLoadingScreenShowsOneOfItsTipsInFull) {
  std::set<std::string> shown;
  for (int i = 0; i < 8; ++i) {
    LoadScene("LoadingScreen");
    RunFrames();
    shown.insert(FindByName("Board/Tip")->GetComponent<Text>()->GetText());
  }
  // A set keeps each tip once, so eight visits must have brought up at least two different ones.
  EXPECT_GT(shown.size(), 1u);
  for (const std::string& tip : shown) {
    EXPECT_THAT(tip, testing::EndsWith(".")) << "a sentence, not a key";
  }
}

TEST_F(LoaderTest, ASceneOpenedWithoutTheLoadingScreenStartsItselfUp) {
  LoadScene("Yard");
  EXPECT_TRUE(RunUntil([] { return LevelInitializer::Instance->IsInitialized; }));
  // The same story as behind the loading screen: the scene runs its own list and then begins the
  // level.
  EXPECT_EQ(Chore::story, "<B><A> level");
}

}  // namespace
}  // namespace keepward
