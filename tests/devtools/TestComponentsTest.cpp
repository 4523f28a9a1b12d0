#include <filesystem>

#include "core/contracts/ISaveable.h"
#include "core/saving/SaveManager.h"
#include "devtools/testing/SaveManagerTests.h"
#include "devtools/testing/TestMeasures.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "run/reports/DataTracker.h"
#include "support/RecordedEvents.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using enum Stat;
using testing::ElementsAre;
using testing::StartsWith;

/// A piece of the game's state that goes into the save.
struct Counter final : Component, ISaveable {
  void SaveState() override { SaveStore::Save("Counter", value); }
  void LoadStateAwake() override { value = SaveStore::Load("Counter", 0); }
  void LoadStateStart() override {}
  int value = 0;
};

class TestComponentsTest : public WorldTest {
 protected:
  TestComponentsTest() { Register<Counter>(); }

  /// The save tests' panel, with a list for each action and the row template.
  Ref<SaveManagerTests> MakeSavePanel() {
    Make("components: {DontDestroyOnLoadManager: , SaveManager: }");
    counter = Make("components: {Counter: }")->GetComponent<Counter>();
    const auto object = Make(R"(
components:
  Canvas:
  SaveManagerTests:
    panel: Panel
    saveContentPanel: Panel/Save
    loadContentPanel: Panel/Load
    rowTemplate: Row
children:
  Row:
    active: false
    components: {UiRect: {size: [400, 80]}, Button: }
    children:
      Name: {components: {UiRect: , Text: }}
      Date: {components: {UiRect: , Text: }}
  Panel:
    components: {UiRect: }
    children:
      Save: {components: {UiRect: }}
      Load: {components: {UiRect: }}
)");
    RunFrames();
    return object->GetComponent<SaveManagerTests>();
  }
  static std::vector<std::string> Names(const Ref<SceneObject>& list) {
    std::vector<std::string> names;
    for (const auto& row : list->Children()) {
      if (!row->IsActiveSelf()) continue;
      names.push_back(row->Find("Name")->GetComponent<Text>()->GetText());
    }
    return names;
  }
  Ref<Counter> counter;

  /// Clicks the row of that name and waits until the save or load is done.
  void Pick(const Ref<SceneObject>& list, std::string_view name) {
    for (const auto& row : list->Children()) {
      if (row->Find("Name")->GetComponent<Text>()->GetText() == name) {
        row->GetComponent<Button>()->OnClick.Raise();
        break;
      }
    }
    RunFrames(5);
  }
};

// An empty folder offers only a new file; saving makes it, and saving again into a listed file
// overwrites it and lists it first; loading reads the chosen file back.
TEST_F(TestComponentsTest, SavePanelListsSavesIntoAndLoadsNamedFiles) {
  const auto tests = MakeSavePanel();
  EXPECT_FALSE(tests->panel->IsActiveSelf()) << "closed when it starts";
  EXPECT_EQ(tests->GetSaveFolderPath(), Files::PersistentDataPath() / "SaveTests");
  EXPECT_TRUE(tests->GetAllSortedSaveFiles().empty()) << "no folder yet";

  tests->OpenUI();
  EXPECT_EQ(Time::Scale(), 0);
  const auto saveList = tests->saveContentPanel;
  RunFrames();
  ASSERT_THAT(Names(saveList), ElementsAre(StartsWith("SaveFile")));
  const std::string first = Names(saveList).front();
  EXPECT_EQ(saveList->Children().back()->Find("Date")->GetComponent<Text>()->GetText(),
            "A new file");
  EXPECT_TRUE(first.ends_with(".json"));
  counter->value = 1;
  Pick(saveList, first);
  EXPECT_FALSE(tests->panel->IsActiveSelf());
  EXPECT_EQ(Time::Scale(), 1);
  ASSERT_TRUE(RunUntil([&] { return tests->GetAllSortedSaveFiles().size() == 1; }));

  // A second file, written later, then the first overwritten: it comes first again.
  std::filesystem::create_directories(tests->GetSaveFolderPath());
  ASSERT_TRUE(Files::WriteText(tests->GetSaveFolderPath() / "Other.json", "{}"));
  std::filesystem::last_write_time(
      tests->GetSaveFolderPath() / first,
      std::filesystem::last_write_time(tests->GetSaveFolderPath() / "Other.json") -
          std::chrono::seconds(5));
  EXPECT_EQ(tests->GetAllSortedSaveFiles().front().filename(), "Other.json");
  tests->OpenUI();
  RunFrames();
  EXPECT_EQ(Names(saveList).size(), 3u) << "both files and a new one";
  counter->value = 2;
  Pick(saveList, first);
  ASSERT_TRUE(RunUntil(
      [&] { return tests->GetAllSortedSaveFiles().front().filename().string() == first; }));

  tests->OpenUI();
  RunFrames();
  EXPECT_THAT(Names(tests->loadContentPanel), ElementsAre(first, "Other.json"));
  counter->value = 3;
  Pick(tests->loadContentPanel, first);
  EXPECT_EQ(counter->value, 2) << "restored from the chosen file";
  EXPECT_EQ(SaveManager::Instance->GetCurrentFilePath(), tests->GetSaveFolderPath() / first);
}

// The reach of an attacker with target radius 2 under a parent of scale 1, and its colour with
// and without an enemy inside it.
TEST_F(TestComponentsTest, MeasuresDrawTheAttackersGroundReach) {
  const auto guard = TestUnit::Hero({{SetTargetRadius, 2}, {AttackRangeRadius, 1}});
  const auto measure =
      Make("components: {SpriteRenderer: {sprite: devtools/circle}, TestMeasures: }", guard.object);
  RunFrames();
  EXPECT_FLOAT_EQ(measure->GetComponent<TestMeasures>()->GetRadius(), 2);
  EXPECT_FLOAT_EQ(measure->LocalScale().x, 4);
  EXPECT_NEAR(measure->LocalScale().y, 2.828f, 1e-3f);
  const auto sprite = measure->GetComponent<SpriteRenderer>();
  EXPECT_FLOAT_EQ(sprite->color.r, 2) << "nothing inside";
  const TestUnit enemy = TestUnit::Enemy({}, {1.5f, 0});
  ASSERT_TRUE(enemy.object);
  RunFrames();
  EXPECT_FLOAT_EQ(sprite->color.g, 1);
  EXPECT_FLOAT_EQ(sprite->color.r, 0);
}

TEST_F(TestComponentsTest, ShuffleWritesEveryOrderAndThePercentages) {
  std::vector<std::string> lines;
  Object reader;
  Log::OnAnyLine().Subscribe(&reader, [&](const LogEntry& line) { lines.push_back(line.text); });
  Make("components: {TestShuffle: }");
  ASSERT_EQ(lines.size(), 10003u);
  EXPECT_THAT(lines.front(), testing::MatchesRegex("[0-3] -> [0-3] -> [0-3] -> [0-3]"));
  // 1 and 2 weigh 0.3 and come first about 30% of the time each; 3 weighs 0.1.
  const int expected[] = {30, 30, 10};
  for (int value = 1; value <= 3; ++value) {
    const std::string& line = lines[10000 + value - 1];
    EXPECT_THAT(line, StartsWith(fmt::format("{}) First: ", value)));
    const int first = std::stoi(line.substr(line.find(": ") + 2));
    EXPECT_NEAR(first, expected[value - 1], 6) << line;
  }
}

// The developer's scene is no place for a player: without --developer it gives way to the main
// menu, its developer objects never wake and the level beneath it never starts.
TEST_F(TestComponentsTest, TheDeveloperSceneIsOnlyForDevelopers) {
  for (const bool developer : {false, true}) {
    SCOPED_TRACE(developer ? "--developer" : "a player's game");
    Restart([developer](Platform& platform) { platform.developer = developer; });
    Scenes().Load("DevTests");
    RunFrames(2);
    EXPECT_EQ(FindOfType<SaveManagerTests>(Inactive::Include) != nullptr, developer);
    if (developer) {
      EXPECT_TRUE(FindOfType<SaveManagerTests>());
      EXPECT_TRUE(FindOfType<TestMeasures>()) << "under the hero";
    } else {
      EXPECT_TRUE(Scenes().Find("MainMenu"));
      // The level under the scene neither counts a game begun nor leaves its kept objects.
      EXPECT_THAT(RecordedEventNames(), testing::Not(testing::Contains("GameStart")));
      EXPECT_FALSE(FindOfType<DataTracker>(Inactive::Include));
    }
  }
}

}  // namespace
}  // namespace keepward
