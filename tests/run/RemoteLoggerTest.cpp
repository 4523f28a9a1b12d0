/*
 * Checks what the two error loggers post to a web form, using a real HTTP server on the local
 * machine. RemoteLogger sends one report per error with the lines that led up to it, while
 * RemoteLoggerPeriodic queues every line and sends them in batches. The tests store the form's
 * address and field before they make a logger, write log lines, and run frames until the requests
 * have arrived. Two clocks are at work: RunSeconds() moves game time, whereas network traffic
 * needs the real time that RunUntilReally() and RunReally() give it.
 */
#include <chrono>
#include <ctime>

#include "engine/net/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "run/reports/RemoteLogger.h"
#include "run/reports/RemoteLoggerPeriodic.h"
#include "support/ChildProcess.h"
#include "support/LoopbackHttpServer.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::SizeIs;

// Texts() fails on a request that carries any other field.
constexpr auto kField = "entry.1207";

/// 14:03:07 local time on some day, whatever the time zone.
std::chrono::system_clock::time_point AtSeven() {
  // mktime() reads these fields as local time, so a stamp formatted in local time shows 14:03:07
  // in every zone.
  std::tm local{.tm_sec = 7, .tm_min = 3, .tm_hour = 14, .tm_mday = 5, .tm_mon = 6, .tm_year = 126};
  // A negative value lets the library find out whether summer time applies; a fixed one could move
  // the hour.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

class RemoteLoggerTest : public WorldTest {
 protected:
  RemoteLoggerTest() {
    // With the calendar standing still, the expected texts can contain exact time stamps.
    Restart([](Platform& platform) { platform.calendar = AtSeven; });
    Make("components: {DontDestroyOnLoadManager: {}}");
  }

  void UseForm(const std::string& url) {
    PreferenceStore::Set("ErrorReportEndpoint", url);
    PreferenceStore::Set("ErrorReportField", std::string(kField));
  }

  /// Runs frames in real time until the condition holds; the longest frame is kept.
  [[nodiscard]] bool RunUntilReally(const std::function<bool()>& condition) {
    return Eventually([&] {
      const auto before = Clock::now();
      RunFrames();
      longestFrame = std::max(longestFrame, Clock::now() - before);
      return condition();
    });
  }
  // Mostly used to show that nothing more happens: it gives an unwanted request the time to reach
  // the server before the requests are counted.
  void RunReally(std::chrono::milliseconds span) {
    const auto end = Clock::now() + span;
    ASSERT_TRUE(RunUntilReally([&] { return Clock::now() >= end; }));
  }

  /// The text of the form's one field in each request the server received.
  static std::vector<std::string> Texts(const LoopbackHttpServer& server) {
    std::vector<std::string> texts;
    for (const auto& request : server.Requests()) {
      EXPECT_EQ(request.method, "POST");
      EXPECT_EQ(request.path, "/form");
      EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
      const auto fields = LoopbackHttpServer::DecodeForm(request.body);
      EXPECT_THAT(fields, ElementsAre(Pair(kField, testing::_)));
      // The EXPECT above does not stop the function, so front() still has to be kept off an empty
      // list.
      if (!fields.empty()) texts.push_back(fields.front().second);
    }
    return texts;
  }

  Clock::duration longestFrame{};
};

TEST_F(RemoteLoggerTest, AnErrorIsReportedWithTheFiveLinesBeforeIt) {
  LoopbackHttpServer server;
  UseForm(server.Url("/form"));
  PreferenceStore::Set("PlayerId", std::string("player-7"));
  const auto logger = Make("components: {RemoteLogger: {}}")->GetComponent<RemoteLogger>();
  RunFrames();

  // Six context lines are logged but only five are kept, so "one" drops out and the report begins
  // with "two". The signs &, = and % and the accented letters show that the text survives form
  // encoding.
  Log::Info("one");
  Log::Info("two & more = 100%");
  Log::Warning("three");
  ExpectError("four");
  Log::Assert(false, "four");  // context only: no report
  Log::Info("five");
  Log::Info("six, with ünïcode");
  std::string trace;
  // The trace differs from run to run, so it is taken from the log itself. The empty() test keeps
  // the first error's trace when the second error comes.
  Log::OnAnyLine().Subscribe(&listener, [&](const LogEntry& entry) {
    if (entry.type == LogType::Error && trace.empty()) trace = entry.stackTrace;
  });
  ExpectError("the castle fell");
  ExpectError("a second error");
  Log::Error("the castle fell");
  Log::Error("a second error");  // the first is still being sent
  // Sending starts with the log call itself, as no frame has run since.
  EXPECT_TRUE(logger->IsSending());

  ASSERT_TRUE(RunUntilReally([&] { return !logger->IsSending(); }));
  // Time for a report of the second error to arrive, if one were sent after all.
  RunReally(100ms);
  ASSERT_FALSE(trace.empty());
  EXPECT_THAT(Texts(server), ElementsAre("PlayerID: player-7\n"
                                         "=== Recent Logs ===\n"
                                         "[14:03:07] [Log] two & more = 100%\n"
                                         "[14:03:07] [Warning] three\n"
                                         "[14:03:07] [Assert] four\n"
                                         "[14:03:07] [Log] five\n"
                                         "[14:03:07] [Log] six, with ünïcode\n"
                                         "=== Error/Exception ===\n"
                                         "[14:03:07] [Error] the castle fell\n" +
                                         trace));
  // Sending a report does not empty the context.
  EXPECT_THAT(logger->RecentLogs(), SizeIs(5)) << "errors are not kept as context";
  EXPECT_EQ(logger->RecentLogs().back(), "[14:03:07] [Log] six, with ünïcode");
}

TEST_F(RemoteLoggerTest, AnExceptionInACallbackIsReportedAndAnIdIsMadeOnce) {
  LoopbackHttpServer server;
  UseForm(server.Url("/form"));
  Make("components: {RemoteLogger: {}, RemoteLoggerPeriodic: {}}");
  RunFrames();
  const auto id = PreferenceStore::Get<std::string>("PlayerId");
  // The pattern of a random UUID: the third group starts with the version, 4, and the fourth with
  // one of 8, 9, a or b.
  EXPECT_THAT(id, testing::MatchesRegex(
                      "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_EQ(RemoteLogger::GetPlayerID(), id) << "an id, once made, stays";

  ExpectError("the bridge broke");
  Event<> somethingHappened;
  somethingHappened.Subscribe(&listener, [] { throw std::runtime_error("the bridge broke"); });
  // The exception must not leave Raise(), or the test would end here; it is logged instead.
  somethingHappened.Raise();
  // Both loggers post to this form and their order is not fixed, so the wait looks for the error
  // heading and not for a number of requests.
  ASSERT_TRUE(RunUntilReally([&] {
    return std::ranges::any_of(Texts(server), [](const std::string& text) {
      return text.find("=== Error/Exception ===") != std::string::npos;
    });
  }));
  const auto texts = Texts(server);
  // Batches of the periodic logger carry no "PlayerID: " line, which tells the report apart from
  // them.
  const auto report = std::ranges::find_if(
      texts, [](const std::string& text) { return text.starts_with("PlayerID: "); });
  ASSERT_NE(report, texts.end());
  EXPECT_THAT(*report, testing::StartsWith("PlayerID: " + id + "\n=== Recent Logs ===\n"));
  EXPECT_THAT(*report, HasSubstr("=== Error/Exception ===\n[14:03:07] [Exception] the bridge "
                                 "broke\n"));
}

TEST_F(RemoteLoggerTest, EveryLineGoesOutInBatchesButNotWhileTheGameIsPaused) {
  LoopbackHttpServer server;
  UseForm(server.Url("/form"));
  const auto periodic = Make("components: {RemoteLoggerPeriodic: {sendInterval: 2}}")
                            ->GetComponent<RemoteLoggerPeriodic>();
  std::vector<std::string> traces;
  Log::OnAnyLine().Subscribe(&listener, [&](const LogEntry& entry) {
    if (entry.type == LogType::Error) traces.push_back(entry.stackTrace);
  });
  // Arrives in the batch although no frame has run, so the logger has to listen as soon as it is
  // made.
  Log::Info("before the first frame");
  ExpectError("out of arrows");
  Log::Error("out of arrows");
  ExpectError("again");
  Log::Error("again");

  // The first batch leaves as soon as it starts.
  ASSERT_TRUE(
      RunUntilReally([&] { return server.Requests().size() == 1 && !periodic->IsSending(); }));
  ASSERT_THAT(traces, SizeIs(2));
  // Each entry is the type and message, the trace and a divider, each on lines of its own. A plain
  // line has no trace here, which leaves the blank line before its divider.
  EXPECT_THAT(Texts(server), ElementsAre("[Log] before the first frame\n\n---------\n"
                                         "[Error] out of arrows\n" +
                                         traces[0] + "\n---------\n[Error] again\n" + traces[1] +
                                         "\n---------\n"));
  EXPECT_THAT(periodic->LogQueue(), SizeIs(0));

  // Cycles with nothing to send post nothing, and their own line is not queued either.
  RunSeconds(4.1f);
  RunReally(100ms);
  EXPECT_THAT(server.Requests(), SizeIs(1));
  EXPECT_THAT(periodic->LogQueue(), SizeIs(0));

  Time::SetScale(0);
  Log::Warning("paused");
  // Would be five intervals at normal speed; with the scale at 0 the interval does not run down.
  RunSeconds(10);
  RunReally(100ms);
  EXPECT_THAT(server.Requests(), SizeIs(1)) << "a paused game sends nothing";
  Time::SetScale(1);
  ASSERT_TRUE(RunUntilReally([&] { return server.Requests().size() == 2; }));
  EXPECT_EQ(Texts(server).back(), "[Warning] paused\n\n---------\n");
}

TEST_F(RemoteLoggerTest, WithoutAFormNothingIsKeptOrSent) {
  for (const auto& [endpoint, field] :
       {std::pair<std::string, std::string>{"", ""}, {"", kField}, {"http://127.0.0.1:9/", ""}}) {
    SCOPED_TRACE(fmt::format("{} {}", endpoint, field));
    PreferenceStore::Set("ErrorReportEndpoint", endpoint);
    PreferenceStore::Set("ErrorReportField", field);
    const auto object = Make("components: {RemoteLogger: {}, RemoteLoggerPeriodic: {}}");
    RunFrames();
    EXPECT_FALSE(Log::OnAnyLine().HasListeners()) << "so developer lines are not even formatted";
    Log::Warning("a warning");
    ExpectError("an error");
    Log::Error("an error");
    RunSeconds(6);
    EXPECT_THAT(object->GetComponent<RemoteLogger>()->RecentLogs(), SizeIs(0));
    EXPECT_FALSE(object->GetComponent<RemoteLogger>()->IsSending());
    EXPECT_THAT(object->GetComponent<RemoteLoggerPeriodic>()->LogQueue(), SizeIs(0));
    // Without a complete form not even the HTTP client is created.
    EXPECT_EQ(World::TryGet<HttpClient>(), nullptr);
    // The next round makes a new RemoteLogger, which would count as a duplicate if this one were
    // still there.
    Destroy(object);
    RunFrames();
  }
}

TEST_F(RemoteLoggerTest, ADuplicateDestroysItsObjectAndSendsNothing) {
  LoopbackHttpServer server;
  UseForm(server.Url("/form"));
  const auto first = Make("components: {RemoteLogger: {}}");
  RunFrames();
  const auto second = Make("components: {RemoteLogger: {}}");
  ExpectError("only once");
  Log::Error("only once");
  ASSERT_TRUE(RunUntilReally([&] { return !first->GetComponent<RemoteLogger>()->IsSending(); }));
  // The reference turns false because the whole object was destroyed, not just its logger.
  EXPECT_FALSE(second);
  EXPECT_EQ(RemoteLogger::Instance, first->GetComponent<RemoteLogger>());
  RunReally(100ms);
  EXPECT_THAT(server.Requests(), SizeIs(1));
}

/// A form that cannot be reached, or that never answers, costs no frame and does not hold up
/// the end of the game.
struct Unreachable {
  const char* name;
  int status;
  // Also chooses the branch of the test: true means that a failure comes back quickly, be it a bad
  // status or a refused connection.
  bool answers;
  // When false no server is made and the form's address points to a closed port.
  bool listens;
  const char* warning;

  // googletest calls this to name the parameter in its messages.
  friend void PrintTo(const Unreachable& form, std::ostream* out) { *out << form.name; }
};

class RemoteLoggerUnreachableTest : public RemoteLoggerTest,
                                    public testing::WithParamInterface<Unreachable> {};

TEST_P(RemoteLoggerUnreachableTest, CostsNoFrameAndDoesNotHoldUpQuitting) {
  const Unreachable& form = GetParam();
  std::optional<LoopbackHttpServer> server;
  if (form.listens) server.emplace(form.status, form.answers);
  UseForm(server ? server->Url("/form")
                 : fmt::format("http://127.0.0.1:{}/form", LoopbackHttpServer::ClosedPort()));
  // Longer than the 500 ms for which the silent server is watched, so that post is still under way
  // when the game quits.
  constexpr float kTimeout = 1.5f;
  World::Get<HttpClient>().SetTimeout(kTimeout);
  const auto object = Make("components: {RemoteLogger: {}, RemoteLoggerPeriodic: {}}");
  const auto logger = object->GetComponent<RemoteLogger>();
  RunFrames();
  ExpectError("lost in the post");
  Log::Error("lost in the post");
  // A failed post is itself logged as a warning and so becomes the newest context line.
  const auto failed = [&] {
    return !logger->RecentLogs().empty() &&
           logger->RecentLogs().back().find("RemoteLogger failed: ") != std::string::npos;
  };

  if (form.answers) {
    ASSERT_TRUE(RunUntilReally(failed));
    EXPECT_THAT(logger->RecentLogs().back(), HasSubstr(form.warning));
    EXPECT_FALSE(logger->IsSending());
  } else {
    RunReally(500ms);
    EXPECT_TRUE(logger->IsSending()) << "the server is still silent";
    EXPECT_FALSE(failed());
  }
  // A blocking post would take the whole time-out in one frame.
  EXPECT_LT(longestFrame, 250ms);

  // Quitting abandons whatever is under way.
  const auto before = Clock::now();
  // About a second of the silent post's time-out is left at this point, so an end that waited for
  // it would break the 500 ms limit.
  world->NotifyQuit();
  world.reset();
  EXPECT_LT(Clock::now() - before, 500ms);
}

// "onnect" leaves out the first letter and so matches it in either case. The silent form has no
// warning to compare, as its branch never reads one.
INSTANTIATE_TEST_SUITE_P(Forms, RemoteLoggerUnreachableTest,
                         testing::Values(Unreachable{"Refused", 200, true, false, "onnect"},
                                         Unreachable{"Broken", 500, true, true, "status 500"},
                                         Unreachable{"Silent", 200, false, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keepward
