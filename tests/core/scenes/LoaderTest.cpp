#include "core/contracts/IInitializable.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "core/scenes/LevelInitializer.h"
#include "core/scenes/Loader.h"
#include "core/scenes/LoadingScreen.h"
#include "engine/ui/Image.h"
#include "run/LevelManager.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

struct Chore : Component, IInitializable {
  static inline std::string story;

  void Start() override { tool = SceneObject::Create("Tool"); }
  Routine InitializeScene() override {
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
    RunFrames();
    std::vector<int> shown;
    EXPECT_TRUE(RunUntil([&] {
      const auto bar = FindOfType<LoadingProgressBar>();
      if (bar) shown.push_back(RoundHalfToEven(bar->GetComponent<Image>()->FillAmount() * 45));
      return !bar;
    }));
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    return shown;
  }
};

TEST_F(LoaderTest, InitialisesInTheListedOrderBehindTheScreenAndStartsTheLevel) {
  Loader::Load("Superseded");
  EXPECT_THAT(Enter("Yard"), ElementsAre(0, 9, 15, 20, 25));
  EXPECT_EQ(Loader::GetLoadingProgress(), 1);
  EXPECT_EQ(Chore::story, "<B><A> level");
  EXPECT_TRUE(LevelInitializer::Instance->IsInitialized);
  EXPECT_EQ(Scenes().Loaded(), std::vector{Scenes().Find("Yard")});
  EXPECT_TRUE(FindOfType<Chore>()->tool) << "made while the loading screen was still up";
}

TEST_F(LoaderTest, RestoresInsteadWhenTheSlotHoldsARun) {
  Enter("Yard");
  SaveManager::Instance->Save();
  RunFrames(10);

  Chore::story = "";
  Enter("Yard");
  EXPECT_EQ(Chore::story, "<B><A>");
  EXPECT_TRUE(LevelInitializer::Instance->IsInitialized);
}

TEST_F(LoaderTest, ASceneOpenedWithoutTheLoadingScreenStartsItselfUp) {
  LoadScene("Yard");
  EXPECT_TRUE(RunUntil([] { return LevelInitializer::Instance->IsInitialized; }));
  EXPECT_EQ(Chore::story, "<B><A> level");
}

}  // namespace
}  // namespace keepward
