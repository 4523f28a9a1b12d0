/*
 * Checks saving and loading through small components that each store one number, in a scene with
 * two active ones and an inactive one. A save is spread over frames: the components write in turn,
 * one per frame, and the file is written after the last. The tests rely on that to step in halfway
 * and then look at the file on disk. The autosave tests add the game's managers and screens and
 * count the finished saves that each event leads to.
 */
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "battle_ui/shop/ShopUI.h"
#include "core/contracts/ISaveable.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "core/saving/SaveUtils.h"
#include "core/scenes/DontDestroyOnLoadManager.h"
#include "core/scenes/LevelInitializer.h"
#include "core/scenes/SceneUtilities.h"
#include "core/stats/StatsSystem.h"
#include "enemies/data/EnemyTypeSO.h"
#include "engine/platform/Log.h"
#include "engine/storage/SaveStore.h"
#include "input/UIManager.h"
#include "run/RunManager.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

/// Saves a number under its object's name, and adds up all purses in the second pass.
struct Purse : Component, ISaveable {
  void SaveState() override {
    // A negative number makes this component fail, which lets a test break a save at a chosen
    // turn.
    if (coins < 0) throw std::runtime_error("torn purse");
    SaveStore::Save(Owner().Name(), coins);
  }
  // The fallback of -1 cannot be mistaken for a saved number, as saving one throws.
  void LoadStateAwake() override { coins = SaveStore::Load(Owner().Name(), -1); }
  void LoadStateStart() override {
    // The sum is right only if every purse has its coins back already, so it shows whether the
    // second pass waits for the whole first one.
    for (const auto& purse : FindAllOfType<Purse>()) total += purse->coins;
  }

  int coins = 0;
  int total = 0;
};

class SaveTest : public WorldTest {
 protected:
  SaveTest() { Launch(); }

  void Launch() {
    // The order matters: a restart gives a new world, the type must be known before the scene that
    // uses it loads, and the save manager exists only after that. A test that calls this again
    // also gets a new saver to listen to.
    Restart();
    Register<Purse>();
    Content().AddFile("scenes/Purses.yaml", R"(
objects:
  Kept: {components: {SaveManager: , DontDestroyOnLoadManager: }}
  A: {components: {Purse: }}
  B: {components: {Purse: }}
  C: {components: {Purse: }, active: false})");
    LoadScene("Purses");
    slot = SaveSlotFile(0);
    saver = SaveManager::Instance;
    saver->SetSavePath(slot);
    saver->OnSaved.Subscribe(&listener, [this] { ++saves; });
  }
  static std::vector<Ref<Purse>> Purses() { return FindAllOfType<Purse>(Inactive::Include); }
  void BeginSave(int coins) {
    for (const auto& purse : Purses()) purse->coins = coins;
    saver->Save();
  }
  void Save(int coins) {
    BeginSave(coins);
    // Three frames for the three purses and one for the file.
    RunFrames(4);
  }

  std::filesystem::path slot;
  Ref<SaveManager> saver;
  int saves = 0;
};

TEST_F(SaveTest, IsSpreadOverFramesAndRestoredInTwoPasses) {
  BeginSave(5);
  RunFrames();
  // Only A has written by now. B and C write in the two frames that follow and so save 7.
  for (const auto& purse : Purses()) purse->coins = 7;
  RunFrames(2);
  // All components have written, yet the slot still counts as empty until the fourth frame.
  EXPECT_TRUE(saver->IsNewLoad());
  RunFrames();
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(slot, dataDir / "Campaign Saves/SaveFile1.json");

  Launch();
  int loads = 0;
  saver->OnAllLoaded.Subscribe(&listener, [&] { ++loads; });
  saver->Load();
  EXPECT_EQ(Purses()[0]->coins, 5) << "each component writes the state of its own frame";
  // 5 from A and 7 from B.
  EXPECT_EQ(Purses()[0]->total, 12);
  EXPECT_EQ(SaveStore::Load("C", 0), 7);
  EXPECT_EQ(Purses()[2]->coins, 0) << "an inactive one is saved but not restored";
  EXPECT_EQ(loads, 1);
}

TEST_F(SaveTest, AbandonedSaveLeavesTheSlotAsItWas) {
  // These read saver when they are called, not when the map is made, so they act on the one from
  // the latest launch.
  const std::map<std::string, std::function<void()>> interruptions = {
      {"another slot", [&] { saver->SetSavePath(SaveSlotFile(1)); }},
      {"no slot", [&] { saver->UnassignSavePath(); }},
      {"scene change", [&] { Scenes().Load("Purses"); }},
      {"quitting the run", [] { SceneUtilities::DestroyAllObjects(); }},
      {"failing component",
       [&] {
         ExpectError("torn purse");
         // B is second in turn, so the save fails after A has already written.
         Purses()[1]->coins = -1;
       }},
      {"full disk", [&] {
         ExpectError("Could not write");
         Files::InjectFaults([](auto step) { return step == Files::WriteStep::Write; });
       }}};

  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    Launch();
    Save(1);
    // The slot as the finished save of 1 left it. Whatever the interruption, it must stay the same
    // to the last character.
    const auto before = Files::ReadText(slot);
    saves = 0;

    BeginSave(2);
    RunFrames();
    interrupt();
    RunFrames(10);
    EXPECT_EQ(Files::ReadText(slot), before);
    EXPECT_FALSE(Files::Exists(SaveSlotFile(1)));
    EXPECT_EQ(saves, 0);
  }
}

TEST_F(SaveTest, RetryRestoresTheFileRatherThanHalfASave) {
  Save(1);
  BeginSave(2);
  LoadScene("Purses");
  saver->Load();
  // A and B hold 1 each in the file. Values from the unfinished save would make the sum larger.
  EXPECT_EQ(Purses()[0]->total, 2);
}

TEST_F(SaveTest, FinishedRunStaysDeleted) {
  // There is no file yet, and deleting must not create one.
  saver->DeleteSaveFile();
  EXPECT_FALSE(Files::Exists(slot));

  Save(1);
  BeginSave(2);
  RunFrames(2);
  // Comes in the middle of a save. The file becomes the empty document, and the rest of that save
  // must not write the run back over it.
  saver->DeleteSaveFile();
  RunFrames(10);
  EXPECT_EQ(Files::ReadText(slot), "{}");
}

TEST_F(SaveTest, SlotIsEmptyOnlyWhenBlankOrExactlyTheEmptyDocument) {
  for (const auto& [text, empty] : std::map<std::string, bool>{
           {"", true}, {" \n\t", true}, {"{}", true}, {"{}\n", false}, {" {}", false}}) {
    ASSERT_TRUE(Files::WriteText(slot, text));
    EXPECT_EQ(saver->IsNewLoad(), empty) << text;
  }
  saver->UnassignSavePath();
  EXPECT_TRUE(saver->IsNewLoad());
  // With no slot assigned, a save ends without writing or reporting anything.
  Save(1);
  EXPECT_EQ(saves, 0);
}

TEST_F(SaveTest, UnknownEnemyComesBackAsAGoblin) {
  const auto types = SaveUtils::DeSerializeEnemyList({"Goblin", "Dodo"});
  // The unknown name is replaced, not dropped, so the list keeps its length and order.
  EXPECT_THAT(SaveUtils::SerializeEnemyList(types), testing::ElementsAre("Goblin", "Goblin"));
}

TEST_F(SaveTest, EndOfARunClearsWhatWasRegisteredAndQuittingClearsAllThatIsActive) {
  int warnings = 0;
  Log::OnProblem().Subscribe(&listener, [&](const LogEntry& entry) {
    // Adds 1 for this exact message and 0 for any other.
    warnings += entry.text == "Found null object in DontDestroyOnLoad, skipping...";
  });
  const auto registered = Make("components: {BaseSingleton: }");
  const auto duplicate = Make("components: {BaseSingleton: }");
  const auto twice = SceneObject::Create("Twice");
  KeepAcrossScenes(twice);
  KeepAcrossScenes(twice);
  const auto selfKept = SceneObject::Create("Pool");
  const auto sleeping = SceneObject::Create("Sleeping");
  // These two go straight to the scene system. The list that is cleared below does not know them,
  // so the first clearing passes them by.
  Scenes().KeepAcrossScenes(selfKept);
  Scenes().KeepAcrossScenes(sleeping);
  sleeping->SetActive(false);
  LoadScene("Purses");
  EXPECT_TRUE(registered && twice);
  EXPECT_FALSE(duplicate);
  // The scene brings a save manager of its own each time it loads, and the one already there must
  // win.
  EXPECT_EQ(FindAllOfType<SaveManager>(), std::vector{saver});

  DontDestroyOnLoadManager::Instance->ClearDontDestroyOnLoadObjects();
  RunFrames();
  EXPECT_FALSE(registered || twice || SaveManager::Instance || DontDestroyOnLoadManager::Instance);
  EXPECT_EQ(warnings, 2) << "the duplicate that went, and the second entry of the same object";
  EXPECT_TRUE(selfKept);

  SceneUtilities::DestroyAllObjects();
  RunFrames();
  EXPECT_FALSE(selfKept);
  EXPECT_TRUE(sleeping) << "only what is active is torn down";
}

class AutoSaveTest : public SaveTest {
 protected:
  AutoSaveTest() {
    Make(R"(
components: {AutoSave: , RunManager: , LevelInitializer: , UIManager: , ShopUI: , ShowDropObtainedUI: }
children: {Hero: {tag: Player, components: {StatsSystem: }}})");
    RunFrames();
  }
  int SavesSoon() {
    RunFrames(30);
    // Hands back the count and sets it to zero, so each call reports only the saves since the last
    // one.
    return std::exchange(saves, 0);
  }
};

TEST_F(AutoSaveTest, WaitsForTheLevelToStartAndForMapsToBeFinished) {
  RunManager::Instance->OnStartLevelPhase.Raise();
  // The request is held, not lost: initialising the level lets exactly one save through.
  EXPECT_EQ(SavesSoon(), 0);
  LevelInitializer::Instance->Initialize();
  EXPECT_EQ(SavesSoon(), 1);

  FindOfType<ShopUI>()->OnSaleItemsUpdated.Raise();
  RunManager::Instance->mapsBeingGenerated = 1;
  EXPECT_EQ(SavesSoon(), 0);
  RunManager::Instance->mapsBeingGenerated = 0;
  EXPECT_EQ(SavesSoon(), 1);

  RunManager::Instance->OnStartLevelPhase.Raise();
  // One frame is too short for a save, so the second trigger arrives while the first save is still
  // under way.
  RunFrames();
  FindOfType<ShopUI>()->OnSaleItemsUpdated.Raise();
  EXPECT_EQ(SavesSoon(), 2) << "each trigger makes a whole save of its own";
}

TEST_F(AutoSaveTest, ClosedScreenSavesInTheFirstQuietFrame) {
  const auto popup = FindOfType<ShowDropObtainedUI>();
  const auto hero = FindOfType<StatsSystem>();
  popup->OnCloseUI.Raise();
  EXPECT_EQ(SavesSoon(), 0) << "the popup never fills an empty slot";

  // The shop, unlike the popup, may fill an empty slot, but its save is held back first by the
  // level-up and then by an open panel. It is made once when both are out of the way.
  hero->IsPendingLevelup = true;
  FindOfType<ShopUI>()->OnCloseShopUI.Raise();
  EXPECT_EQ(SavesSoon(), 0);
  hero->IsPendingLevelup = false;
  UIManager::Instance->nUIsOpen = 1;
  EXPECT_EQ(SavesSoon(), 0);
  UIManager::Instance->nFakeUIsOpen = 1;
  EXPECT_EQ(SavesSoon(), 1) << "the tower menu alone holds nothing back";

  popup->OnCloseUI.Raise();
  // The slot holds a run now, so the popup saves as well.
  EXPECT_EQ(SavesSoon(), 1);
}

}  // namespace
}  // namespace keepward
