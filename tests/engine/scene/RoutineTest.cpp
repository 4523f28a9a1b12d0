/*
 * Runs short coroutines on one component and checks the string they share: they add marks to it as
 * they start, resume, finish or are cut off, so one comparison covers both what ran and in which
 * order. A routine runs at once up to its first unfinished wait. Later steps come from RunFrames,
 * or from the end of another routine it waits for. Thirty frames make half a second of real time.
 */
#include "support/WorldTest.h"

namespace keepward {
namespace {

class RoutineTest : public WorldTest {
 protected:
  /// Notes in the story that its routine was cleaned up.
  struct Guard {
    std::string& story;
    ~Guard() { story += "~"; }
  };

  // The wait is taken by value because a coroutine copies its parameters into its own frame; a
  // reference could dangle once the caller has moved on.
  template <class Awaitable>
  Routine After(Awaitable wait, std::string word) {
    co_await wait;
    story += word;
  }
  Routine Forever() {
    const Guard guard{story};
    for (;;) {
      story += ".";
      co_await NextFrame();
    }
  }
  Routine Around(Routine inner) {
    const Guard guard{story};
    co_await inner;
    story += "!";
  }
  Routine Do(std::function<void()> deed) {
    co_await NextFrame();
    deed();
    story += "did";
    co_await NextFrame();
    story += "more";
  }

  std::string story;
  Ref<Component> host = SceneObject::Create("Host")->AddComponent<Component>();

  // The routines write into the story as they are cut off.
  void TearDown() override { world.reset(); }
};

TEST_F(RoutineTest, OnlyGameTimeWaitsStandStillWhilePaused) {
  Time::SetScale(0);
  host->StartRoutine(After(Seconds(0.5f), "game "));
  host->StartRoutine(After(RealSeconds(0.5f), "real "));
  host->StartRoutine(After(EndOfFrame(), "end "));
  host->StartRoutine(After(NextFrame(), "next "));
  RunFrames(29);
  // The end-of-frame routine was started first, yet the other one resumes earlier within the
  // frame.
  EXPECT_EQ(story, "next end ");
  RunFrames();
  EXPECT_EQ(story, "next end real ");

  Time::SetScale(2);
  // At double speed 0.5 game seconds take 15 frames instead of 30, and the paused frames before
  // counted for nothing.
  RunFrames(14);
  EXPECT_EQ(story, "next end real ");
  RunFrames();
  EXPECT_EQ(story, "next end real game ");
}

TEST_F(RoutineTest, WaitsForConditionsResultsAndOtherRoutines) {
  bool open = false;
  const AsyncResult<int> result;
  RoutineHandle first = host->StartRoutine(After(Until([&] { return open; }), "a"));
  host->StartRoutine(After(result, "c"));
  host->StartRoutine(After(first, "b"));
  RunFrames(3);
  EXPECT_EQ(story, "");

  open = true;
  result.Complete(1);
  RunFrames();
  EXPECT_EQ(story, "abc");

  host->StartRoutine(After(first, "d"));
  EXPECT_EQ(story, "abcd") << "a finished routine is not waited for";

  const RoutineHandle stopped = host->StartRoutine(After(Seconds(9), "never"));
  host->StartRoutine(After(stopped, "e"));
  stopped.Stop();
  RunFrames();
  EXPECT_EQ(story, "abcde");
}

TEST_F(RoutineTest, SurvivesDisablingButIsCutOffCleanlyByEverythingElse) {
  const std::vector<std::function<void(RoutineHandle)>> ways = {
      [](RoutineHandle handle) { handle.Stop(); }, [&](RoutineHandle) { host->StopAllRoutines(); },
      [&](RoutineHandle) {
        host->GetObject()->SetActive(false);
        host->GetObject()->SetActive(true);
      }};
  host->SetEnabled(false);
  for (const auto& cutOff : ways) {
    story = "";
    const RoutineHandle handle = host->StartRoutine(Around(Forever()));
    RunFrames();
    cutOff(handle);
    // One dot from the start, one from the frame, then a mark from each of the two nested guards.
    // There is no "!" because Around did not get past its wait.
    EXPECT_EQ(story, "..~~");
    RunFrames();
    EXPECT_EQ(story, "..~~");
    EXPECT_FALSE(handle.IsRunning());
  }

  story = "";
  host->StartRoutine(Forever());
  Destroy(host);
  RunFrames(3);
  // Destroy does not cut the routine off at once: it still gets one frame, hence the second dot.
  EXPECT_EQ(story, "..~");
}

TEST_F(RoutineTest, StoppedFromInsideItEndsAtItsNextWait) {
  host->StartRoutine(Around(Do([&] { host->GetObject()->SetActive(false); })));
  RunFrames(3);
  // "did" follows the deactivation because running code is not interrupted; "more" and "!" lie
  // behind waits that do not return.
  EXPECT_EQ(story, "did~");
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndItsCallersOnly) {
  host->StartRoutine(Around(Do([] { throw std::runtime_error("boom"); })));
  host->StartRoutine(After(NextFrame(), "other"));
  ExpectError("boom");
  RunFrames(3);
  EXPECT_EQ(story, "~other");
}

}  // namespace
}  // namespace keepward
