/*
 * Records events through the shared AnalyticsEvents service and reads its files back from the data
 * folder. A launch is played by Restart, after which Initialize must succeed and
 * StartDataCollection be called before RecordEvent accepts anything. Each accepted event becomes a
 * line of JSON in the current file, and a second file holds older lines once the first has filled
 * up. The user id lives in a text file of its own, so it can be compared from one launch to the
 * next.
 */
#include "engine/platform/AnalyticsEvents.h"
#include "engine/storage/Files.h"
#include "support/RecordedEvents.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Pair;

class AnalyticsEventsTest : public WorldTest {
 protected:
  static AnalyticsEvents& Service() { return AnalyticsEvents::Service(); }
  // Brings the service to the state in which it records. Call it again after each Restart, as the
  // tests of the user id do.
  static AnalyticsEvents& Collecting() {
    EXPECT_TRUE(Service().Initialize());
    Service().StartDataCollection();
    return Service();
  }
};

TEST_F(AnalyticsEventsTest, AnEventIsOneLineWithTimeUserNameAndItsParametersInOrder) {
  Restart([](Platform& platform) {
    platform.calendar = [] {
      // 49 hours after the epoch is two days and one hour, hence 1970-01-03T01:00:00Z in the
      // expected line.
      return std::chrono::system_clock::time_point(std::chrono::hours(49));
    };
  });
  AnalyticsEvents& service = Collecting();
  const std::string userId = service.UserId();
  EXPECT_THAT(userId,
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                    "[0-9a-f]{12}"));

  EXPECT_TRUE(service.RecordEvent(
      AnalyticsEvent("Map3").Add("zeta", "a \"quoted\"\nline").Add("win", true).Add("n", 7)));
  // Set between the two events, so the first line carries the generated id and the second the
  // game's.
  service.SetExternalUserId("player-7");
  EXPECT_TRUE(service.RecordEvent(AnalyticsEvent("GameEnd").Add("gameDuration", 1.5)));

  EXPECT_EQ(service.EventsFile(), dataDir / "analytics.jsonl");
  const auto lines = JsonLines(service.EventsFile());
  ASSERT_EQ(lines.size(), 2u);
  // The doubled braces are fmt's escape for single ones. The quotes and the line break inside the
  // parameter must come out escaped, or the event would spill over onto a second line.
  EXPECT_EQ(lines[0].Dump(), fmt::format("{{\"time\":\"1970-01-03T01:00:00Z\",\"userId\":\"{}\","
                                         "\"event\":\"Map3\",\"parameters\":{{\"zeta\":\"a "
                                         "\\\"quoted\\\"\\nline\",\"win\":true,\"n\":7}}}}",
                                         userId));
  EXPECT_EQ(Member(lines[1], "userId"), Json::From("player-7")) << "the game's id replaces its own";
  EXPECT_THAT(Member(lines[1], "parameters").AsMembers(),
              ElementsAre(Pair("gameDuration", Json::From(1.5))));
}

TEST_F(AnalyticsEventsTest, NothingIsRecordedBeforeCollectionStartsNorWithoutADataFolder) {
  EXPECT_FALSE(Service().RecordEvent(AnalyticsEvent("Early")));
  ASSERT_TRUE(Service().Initialize());
  EXPECT_FALSE(Service().RecordEvent(AnalyticsEvent("StillEarly")));
  // A refused event must not even create the file.
  EXPECT_FALSE(Files::Exists(Service().EventsFile()));

  // With no data folder Initialize fails, and starting the collection regardless neither lets
  // events through nor yields a user id.
  Restart([](Platform& platform) { platform.dataDir.clear(); });
  EXPECT_FALSE(Service().Initialize());
  Service().StartDataCollection();
  EXPECT_FALSE(Service().RecordEvent(AnalyticsEvent("Nowhere")));
  EXPECT_TRUE(Service().UserId().empty());
}

TEST_F(AnalyticsEventsTest, TheUserIdOutlivesALaunchAndAnUnreadableOneIsReplaced) {
  const std::string first = Collecting().UserId();
  EXPECT_EQ(Files::ReadText(dataDir / "analytics-user.txt"), first + "\n");
  Restart();
  EXPECT_EQ(Collecting().UserId(), first);

  // The text is readable but has not the form of an id, so the next launch must make a new one and
  // write it over the old.
  ASSERT_TRUE(Files::WriteText(dataDir / "analytics-user.txt", "{\"not\": \"an id\"}"));
  Restart();
  const std::string replaced = Collecting().UserId();
  EXPECT_NE(replaced, first);
  EXPECT_EQ(Files::ReadText(dataDir / "analytics-user.txt"), replaced + "\n");
}

TEST_F(AnalyticsEventsTest, TheFilesStayBoundedAndTheNewestEventsAreKept) {
  AnalyticsEvents& service = Collecting();
  const std::string padding(1000, 'x');
  // Every line is longer than its 1000 bytes of padding, so this writes about three times what one
  // file may hold, more than both together can keep.
  const int count = 3 * static_cast<int>(AnalyticsEvents::kMaxFileBytes / padding.size());
  for (int i = 0; i < count; ++i) {
    ASSERT_TRUE(service.RecordEvent(AnalyticsEvent("Padded").Add("i", i).Add("pad", padding)));
  }
  EXPECT_LE(fs::file_size(service.EventsFile()), AnalyticsEvents::kMaxFileBytes);
  EXPECT_LE(fs::file_size(service.OldEventsFile()), AnalyticsEvents::kMaxFileBytes);

  // The two files together hold the latest events without a gap.
  const auto old = JsonLines(service.OldEventsFile());
  const auto current = JsonLines(service.EventsFile());
  ASSERT_FALSE(old.empty());
  ASSERT_FALSE(current.empty());
  // How many early events were dropped depends on the line lengths, so counting starts from the
  // oldest one kept. From there each number must follow the last, and the final check shows that
  // the newest event is present.
  int expected = Member(Member(old.front(), "parameters"), "i").To<int>();
  for (const auto* lines : {&old, &current}) {
    for (const Json& line : *lines)
      EXPECT_EQ(Member(Member(line, "parameters"), "i"), Json::From(expected++));
  }
  EXPECT_EQ(expected, count);
}

TEST_F(AnalyticsEventsTest, AnEventThatCannotBeWrittenIsReportedAndLaterOnesStillArrive) {
  AnalyticsEvents& service = Collecting();
  // Makes the write step of each file operation fail until the empty function below removes the
  // fault.
  Files::InjectFaults([](Files::WriteStep step) { return step == Files::WriteStep::Write; });
  ExpectError("Could not add to");
  EXPECT_FALSE(service.RecordEvent(AnalyticsEvent("Lost")));
  Files::InjectFaults({});
  EXPECT_TRUE(service.RecordEvent(AnalyticsEvent("Kept")));
  const auto lines = JsonLines(service.EventsFile());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Member(lines[0], "event"), Json::From("Kept"));
}

}  // namespace
}  // namespace keepward
