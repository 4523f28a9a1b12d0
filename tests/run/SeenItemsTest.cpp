/*
 * Checks the player's lasting progress, which is kept in preferences and not in a run's save: the
 * items already seen, and the mastery level. Marking an item changes TrackCollectionables in
 * memory and announces it; SaveState or the opening of the run-end screen writes the table as
 * JSON, and a newly made tracker reads it back. Text that isn't such a table must leave a working,
 * empty tracker and a warning. Mastery is worked out from a stored total of XP.
 */
#include "battle_ui/scores/GameOverScoreUI.h"
#include "engine/platform/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "run/TrackCollectionables.h"
#include "run/scores/MasteryManager.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using enum CollectionablesType;
using testing::ElementsAre;

class SeenItemsTest : public WorldTest {
 protected:
  // Makes a new tracker and runs a frame so that it reads the stored table; preferences have to be
  // set before this call.
  Ref<TrackCollectionables> Wake() {
    const auto tracker = Make("components: {TrackCollectionables: {}}");
    RunFrames();
    return tracker->GetComponent<TrackCollectionables>();
  }
  static std::string Stored() { return PreferenceStore::Get<std::string>("SeenDisplayables"); }
};

TEST_F(SeenItemsTest, AnItemIsSeenOnceAndTheTableIsStoredByCategoryNumber) {
  const auto seen = Wake();
  std::vector<std::pair<CollectionablesType, int>> announced;
  // The total counts the items seen in that category, not overall: Relics gets 1 after one Enemies
  // item. The repeated Goblin is announced once.
  seen->OnNewCollectionableSeen.Subscribe(&listener, [&](const auto& args) {
    announced.emplace_back(args.collectionableType, args.totalSeen);
  });
  seen->MarkAsSeen(Enemies, "Goblin");
  seen->MarkAsSeen(Enemies, "Goblin");
  seen->MarkAsSeen(Relics, "Anvil");
  seen->MarkAsSeen(Enemies, "Orc");
  EXPECT_THAT(announced,
              ElementsAre(std::pair(Enemies, 1), std::pair(Relics, 1), std::pair(Enemies, 2)));
  EXPECT_TRUE(seen->HasSeen(Enemies, "Orc"));
  EXPECT_FALSE(seen->HasSeen(Enemies, "orc"));
  EXPECT_FALSE(seen->HasSeen(Weapons, "Orc"));
  EXPECT_EQ(seen->NumberOfSeen(Enemies), 2);
  EXPECT_EQ(seen->NumberOfSeen(Skills), 0);

  EXPECT_FALSE(PreferenceStore::HasKey("SeenDisplayables")) << "nothing is stored when marking";
  seen->SaveState();
  // The keys are the categories' numbers, 6 for Enemies and 5 for Relics, so renumbering the enum
  // would change the meaning of stored tables. The entries stand here in the order in which the
  // categories were first marked.
  EXPECT_EQ(Stored(),
            R"({"items":[{"key":6,"value":["Goblin","Orc"]},{"key":5,"value":["Anvil"]}]})");

  Restart();
  const auto later = Wake();
  EXPECT_TRUE(later->HasSeen(Relics, "Anvil"));
  EXPECT_EQ(later->NumberOfSeen(Enemies), 2);
}

TEST_F(SeenItemsTest, TheRunEndScreenStoresWhatWasSeen) {
  // The screen is made before the tracker, so its Instance exists by the time the tracker wakes.
  Make("components: {GameOverScoreUI: {}}");
  const auto seen = Wake();
  seen->MarkAsSeen(Weapons, "Sword_1");
  GameOverScoreUI::Instance->OnOpenUI.Raise();
  EXPECT_EQ(Stored(), R"({"items":[{"key":0,"value":["Sword_1"]}]})");
}

TEST_F(SeenItemsTest, ALaterEntryOfACategoryWinsAndUnreadableTextIsForgotten) {
  PreferenceStore::Set("SeenDisplayables",
                       R"({"items":[{"key":6,"value":["Goblin"]},{"key":6,"value":["Orc"]}]})");
  const auto seen = Wake();
  // A second entry for key 6 replaces the first one; the two lists aren't merged.
  EXPECT_FALSE(seen->HasSeen(Enemies, "Goblin"));
  EXPECT_TRUE(seen->HasSeen(Enemies, "Orc"));

  // An unknown category is skipped alone; anything else that is not such a table leaves the
  // player with an empty one, and the game goes on.
  PreferenceStore::Set("SeenDisplayables",
                       R"({"items":[{"key":40,"value":["X"]},{"key":3,"value":["Taunt"]}]})");
  // Reads the preference again in a living tracker, which replaces what it held.
  seen->UpdateSeenDisplayables();
  EXPECT_TRUE(seen->HasSeen(Skills, "Taunt"));
  int warnings = 0;
  Log::OnProblem().Subscribe(&listener, [&](const LogEntry& entry) {
    if (entry.type == LogType::Warning && entry.text.find("cannot be read") != std::string::npos)
      ++warnings;
  });
  // Each text breaks the table in a different way: no JSON at all, a list at the top, items that
  // aren't a list, a key given as text, a value that isn't a list, and an entry without a key.
  for (const std::string_view broken :
       {"not json", "[1, 2]", R"({"items": 3})", R"({"items":[{"key":"6","value":["Orc"]}]})",
        R"({"items":[{"key":6,"value":"Orc"}]})", R"({"items":[{"value":["Orc"]}]})"}) {
    SCOPED_TRACE(broken);
    PreferenceStore::Set("SeenDisplayables", std::string(broken));
    seen->UpdateSeenDisplayables();
    // Before each round the tracker holds something, Taunt at first and then the Orc marked in the
    // previous round, so 0 proves that the old table was dropped.
    EXPECT_EQ(seen->NumberOfSeen(Skills) + seen->NumberOfSeen(Enemies), 0);
    // The exchange also sets the counter back, so each text has to cause its own single warning.
    EXPECT_EQ(std::exchange(warnings, 0), 1) << "with a warning that says why";
    seen->MarkAsSeen(Enemies, "Orc");
    EXPECT_TRUE(seen->HasSeen(Enemies, "Orc"));
  }
  // The preference is now a number and not text; that too gives an empty table.
  PreferenceStore::Set("SeenDisplayables", 12);
  EXPECT_EQ(Wake()->NumberOfSeen(Enemies), 0);
}

TEST_F(SeenItemsTest, MasteryLevelsCostFiftyMoreXPEachFromThreeHundred) {
  // The steps cost 300, 350, 400, 450, 500 and 550, so levels 2 to 7 begin at 300, 650, 1050,
  // 1500, 2000 and 2550. XP below zero still gives level 1.
  const std::pair<int, int> levels[] = {{-5, 1},  {0, 1},    {299, 1},  {300, 2}, {649, 2},
                                        {650, 3}, {1050, 4}, {2549, 6}, {2550, 7}};
  for (const auto& [xp, level] : levels) {
    EXPECT_EQ(MasteryManager::LevelForXP(xp), level) << xp;
  }
  // This is the cost of the step from level 2 to 3 and not the total of 650 that reaches it.
  EXPECT_EQ(MasteryManager::GetXPToLevel(3), 350);

  // Stored before the component is made, because it takes its level from here when it starts. 1500
  // is exactly where level 5 begins.
  PreferenceStore::Set("TotalMasteryXP", 1500);
  const auto mastery = Make("components: {MasteryManager: {}}")->GetComponent<MasteryManager>();
  RunFrames();
  EXPECT_EQ(mastery->GetMasteryLevel(), 5);
  int changes = 0;
  mastery->OnMasteryLevelChanged.Subscribe(&listener, [&] { ++changes; });
  mastery->UpdateLevel(6);
  mastery->SetAllUnlocked(true);
  EXPECT_EQ(mastery->GetMasteryLevel(), 6);
  EXPECT_TRUE(mastery->IsAllUnlockedActivated());
  // Unlocking everything raises the same event as a new level, hence two changes.
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace keepward
