/*
 * Checks what DataTracker writes to the analytics events, the preferences and the player id file,
 * and what it carries through a save. The fixture replaces the platform's calendar with a time the
 * tests move by hand, so play time can be compared exactly. The tests start a tracker, call its
 * logging or save methods and read the recorded events back. Restores are done before the first
 * frame, since the tracker's start-up must not undo them.
 */
#include <set>

#include "engine/content/Fields.h"
#include "engine/math/OrderedMap.h"
#include "engine/platform/AnalyticsEvents.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"
#include "input/MobileMaster.h"
#include "run/reports/DataTracker.h"
#include "run/scores/RunDamageTracker.h"
#include "support/RecordedEvents.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class DataTrackerTest : public WorldTest {
 protected:
  DataTrackerTest() {
    // The calendar reads the member on each call, so a test moves the clock just by adding to now.
    Restart([this](Platform& platform) { platform.calendar = [this] { return now; }; });
  }

  /// A tracker as a level scene holds it, started.
  Ref<DataTracker> Tracker(std::string_view mobile = "false") {
    // The device kind is settled before the tracker exists, and the frames then run the tracker's
    // start-up, which records GameStart unless the device is a touch one.
    Make(fmt::format("components: {{MobileMaster: {{isMobile: {}}}}}", mobile));
    const Ref<SceneObject> object = Make("components: {DontDestroyOnLoadManager: , DataTracker: }");
    RunFrames();
    return object->GetComponent<DataTracker>();
  }
  // Empty when there is no file, which the touch device test relies on.
  std::optional<std::string> PlayerIdFile() const {
    return Files::ReadText(dataDir / "playerId.txt");
  }

  std::chrono::system_clock::time_point now{std::chrono::hours(24 * 20000)};
};

TEST_F(DataTrackerTest, ThePlayerIdIsTheServicesUserIdUnlessOneIsStoredAndIsWrittenToItsFile) {
  const Ref<DataTracker> first = Tracker();
  const std::string serviceId = AnalyticsEvents::Service().UserId();
  // An empty id would let the comparisons below pass without proving anything.
  ASSERT_FALSE(serviceId.empty());
  EXPECT_EQ(first->playerId, serviceId);
  EXPECT_EQ(PreferenceStore::Get<std::string>("PlayerId"), serviceId);
  EXPECT_EQ(PlayerIdFile(), "Player ID: " + serviceId + "\n");
  EXPECT_THAT(RecordedEventNames(), ElementsAre("GameStart"));
  const Json start = RecordedParameters("GameStart");
  EXPECT_EQ(Member(start, "playerId"), Json::From(serviceId));
  EXPECT_EQ(Member(start, "difficulty"), Json::From(0));
  EXPECT_EQ(Member(start, "startingRelicId"), Json::From(""));

  // The id is saved before the restart so that the next tracker finds it stored. The restart sets
  // up the platform anew, so the calendar is passed again.
  PreferenceStore::Set("PlayerId", std::string("someone-else"));
  PreferenceStore::Save();
  Restart([this](Platform& platform) { platform.calendar = [this] { return now; }; });
  const Ref<DataTracker> second = Tracker();
  EXPECT_EQ(second->playerId, "someone-else");
  EXPECT_EQ(PreferenceStore::Get<std::string>("PlayerId"), "someone-else");
  EXPECT_EQ(AnalyticsEvents::Service().UserId(), serviceId) << "the service keeps its own";
  EXPECT_EQ(PlayerIdFile(), "Player ID: someone-else\n");
  second->LogLevelCompleted(false);
  const Json last = RecordedEvents().back();
  EXPECT_EQ(Member(last, "userId"), Json::From("someone-else"));
  EXPECT_EQ(Member(last, "event"), Json::From("Map0")) << "no run manager: no map";
}

TEST_F(DataTrackerTest, OnATouchDeviceNothingIsRecordedAndNoIdFileIsWritten) {
  const Ref<DataTracker> tracker = Tracker("true");
  // The calls go through logging, game-over metrics and restoring in turn, because any of them
  // could create the events file on its own.
  tracker->LogLevelCompleted(true);
  PreferenceStore::Set("GamesPlayed", 1);
  tracker->TrackAllGameOverMetrics(true);
  tracker->LoadStateStart();
  EXPECT_FALSE(Files::Exists(AnalyticsEvents::Service().EventsFile()));
  EXPECT_FALSE(PlayerIdFile());
  EXPECT_FALSE(PreferenceStore::HasKey("PlayerId"));
}

TEST_F(DataTrackerTest, ARestoreSetsTheStartBackByThePlayTimeAndTheStartUpLeavesItThere) {
  const Ref<DataTracker> played = Tracker();
  played->nSkillsPlayed = {3, 0, 1, 2};
  played->nWeaponsSwapped = 4;
  played->nTowersBuilt = 5;
  now += 10min;
  played->SaveState();
  EXPECT_EQ(SaveStore::Load("gameTimePassed", 0.0), 600.0);
  // The first tracker is gone before the second is made, so the later values can only come from
  // the save.
  Destroy(played->GetObject());
  RunFrames();

  // Days later the run is continued, and the restore comes before the start-up.
  now += 72h;
  Make("components: {MobileMaster: }");
  // Tracker() is not used here because it runs frames before returning, and the start-up would
  // then precede the restore.
  const Ref<DataTracker> restored =
      Make("components: {DontDestroyOnLoadManager: , DataTracker: }")->GetComponent<DataTracker>();
  restored->LoadStateStart();
  RunFrames();
  // Only the ten minutes played count, not the 72 hours away. A start-up that set the start again
  // would give now itself.
  EXPECT_EQ(restored->startGameTime, now - 10min);
  EXPECT_EQ(restored->nSkillsPlayed, (std::array{3, 0, 1, 2}));
  EXPECT_EQ(restored->nWeaponsSwapped, 4);
  EXPECT_EQ(restored->nTowersBuilt, 5);

  now += 5min;
  PreferenceStore::Set("GamesPlayed", 1);
  restored->TrackAllGameOverMetrics(false);
  // Without a hero the game's end and build are left out.
  EXPECT_THAT(RecordedEventNames(),
              ElementsAre("GameStart", "GameStart", "DamageSources", "MechanicsUsed"));
  const Json mechanics = RecordedParameters("MechanicsUsed");
  // Comparing the whole text also fixes the order of the members and rules out extra ones.
  EXPECT_EQ(mechanics.Dump(), fmt::format("{{\"playerId\":\"{}\",\"win\":false,\"towers_built\":5,"
                                          "\"skill1Used\":3,\"skill2Used\":0,\"skill3Used\":1,"
                                          "\"skill4Used\":2,\"weapons_swapped\":4}}",
                                          restored->playerId));
  EXPECT_EQ(restored->pctGamesWon, 0);
  EXPECT_EQ(restored->nGamesPlayed, 1);
}

TEST_F(DataTrackerTest, EveryDamageSourceThatTheRunCountsReachesTheStatistics) {
  // A distinct total for each source, so that a source reported under another's name shows.
  OrderedMap<DamageSource, int> dealt;
  int value = 1;
  for (const DamageSource source : EnumValues<DamageSource>()) {
    // The totals run 2, 4, 8 and so on. Sources lumped together would show as well, since 2 and 4
    // make 6, which is no source's total.
    if (source != DamageSource::Other) dealt[source] = value *= 2;
  }
  SaveStore::Save("DamageBySource", dealt);
  const Ref<RunDamageTracker> damage =
      Make("components: {RunDamageTracker: }")->GetComponent<RunDamageTracker>();
  // The totals reach the damage tracker through its restore, which has to come before the report
  // is made.
  damage->LoadStateAwake();
  const Ref<DataTracker> tracker = Tracker();
  tracker->TrackDamageSources(true);

  const Json event = RecordedParameters("DamageSources");
  std::set<int> reported;
  for (const auto& [name, amount] : event.AsMembers()) {
    // Zero amounts are passed over, so a source without damage does not upset the comparison.
    if (name.starts_with("DS_") && amount.To<int>() != 0) reported.insert(amount.To<int>());
  }
  std::set<int> expected;
  for (const auto& [source, amount] : dealt) expected.insert(amount);
  EXPECT_EQ(reported, expected);
}

}  // namespace
}  // namespace keepward
