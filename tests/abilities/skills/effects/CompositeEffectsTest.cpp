/*
 * Runs effects that start other effects, after a delay or at every tick, with a child that only
 * logs its start time and reports at once. The log is static, so the fixture empties it before
 * each test, and a test that casts in a loop has to empty it again itself. The log tells what
 * really started, while the count kept by Start tells what was reported; the two part ways when a
 * cast is cancelled.
 */
#include "abilities/skills/effects/CompositeEffects.h"
#include "abilities/skills/effects/EffectTest.h"

namespace keepward {

/// Notes when it is started, and reports at once.
class StartCounter final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData>, std::function<void()> finished) override {
    starts.push_back(Time::Now());
    FinishEffect(finished);
  }
  // Shared by all instances, because the children are made from a definition and the tests hold no
  // reference to them.
  static inline std::vector<float> starts;
};

namespace {

class CompositeEffectsTest : public EffectTest {
 protected:
  CompositeEffectsTest() {
    Register<StartCounter>();
    StartCounter::starts.clear();
    Content().AddFile("definitions/effects_test/Counter.yaml", "{type: StartCounter}");
  }
  TestUnit caster = Hero({0, 0});
};

TEST_F(CompositeEffectsTest, ADelayStartsItsEffectsLaterWithTheSameReport) {
  const auto delay = Define<DelayCompositeEffect>(
      "{type: DelayCompositeEffect, delay: 1, delayedEffects: [effects_test/Counter, "
      "effects_test/Counter, effects_test/Counter]}");
  const float started = Time::Now();
  Start(delay, Record(caster.object, {}));
  // The checks fall at 0.9 and 1.1, either side of the delay of 1, so all three starts must lie in
  // the second stretch.
  RunSeconds(0.9f);
  EXPECT_TRUE(StartCounter::starts.empty());
  RunSeconds(0.2f);
  ASSERT_EQ(StartCounter::starts.size(), 3u);
  EXPECT_NEAR(StartCounter::starts[0] - started, 1, 0.02f);
  EXPECT_EQ(reports, 3);
  EXPECT_EQ(delay->GetFinishReportsExpected(), 3);
}

TEST_F(CompositeEffectsTest, ACastCancelledDuringTheDelayStartsNothingIfTheCompositeSaysSo) {
  for (const bool abort : {true, false}) {
    StartCounter::starts.clear();
    reports = 0;
    const auto delay = Define<DelayCompositeEffect>(fmt::format(
        "{{type: DelayCompositeEffect, delay: 0.5, abortIfCancelled: {}, delayedEffects: "
        "[effects_test/Counter, effects_test/Counter, effects_test/Counter]}}",
        abort));
    const auto data = Record(caster.object, {});
    Start(delay, data);
    data->CancelSkill();
    RunSeconds(0.6f);
    // Three reports are due either way: with abort the children never start and the composite
    // reports in their place, without it they start and report themselves.
    EXPECT_EQ(reports, 3) << "abort " << abort;
    EXPECT_EQ(StartCounter::starts.size(), abort ? 0u : 3u) << "abort " << abort;
  }
}

TEST_F(CompositeEffectsTest, ADelayInsideADelayIsExpectedToReportForEachOfItsEffects) {
  Content().AddFile("definitions/effects_test/Inner.yaml",
                    "{type: DelayCompositeEffect, delay: 0.2, delayedEffects: "
                    "[effects_test/Counter, effects_test/Counter]}");
  const auto outer = Define<DelayCompositeEffect>(
      "{type: DelayCompositeEffect, delay: 0.2, abortIfCancelled: true, delayedEffects: "
      "[effects_test/Inner, effects_test/Counter]}");
  // The count goes down through the nesting: 2 for the inner delay's children plus 1 for the
  // counter beside it, not 2 for the two entries.
  EXPECT_EQ(outer->GetFinishReportsExpected(), 3);
  Start(outer, Record(caster.object, {}));
  RunSeconds(0.5f);
  EXPECT_EQ(reports, 3);

  reports = 0;
  const auto data = Record(caster.object, {});
  Start(outer, data);
  // The cancel comes before the outer delay has passed, so the inner delay never starts, yet its
  // two reports are still owed.
  data->CancelSkill();
  RunSeconds(0.5f);
  EXPECT_EQ(reports, 3) << "the reports the pipeline waits for, all of them";
}

TEST_F(CompositeEffectsTest, ARepeatStartsItsEffectsEveryTickEvenForACancelledCast) {
  const auto repeat = Define<RepeatCompositeEffect>(
      "{type: RepeatCompositeEffect, duration: 3, tickTime: 2, repeatedEffects: "
      "[effects_test/Counter]}");
  const float started = Time::Now();
  const auto data = Record(caster.object, {});
  data->CancelSkill();
  Start(repeat, data);
  RunSeconds(5);
  // With a duration of 3 and a tick of 2 the starts fall at 0 and 2; the next would be at 4, past
  // the end.
  ASSERT_EQ(StartCounter::starts.size(), 2u);
  EXPECT_NEAR(StartCounter::starts[0] - started, 0, 0.02f);
  EXPECT_NEAR(StartCounter::starts[1] - started, 2, 0.02f);
  EXPECT_EQ(reports, 2) << "its effects report at every repetition; it never does itself";
}

TEST_F(CompositeEffectsTest, ARepeatThatCouldNeverEndIsRefused) {
  Content().AddFile("definitions/effects_test/Stuck.yaml",
                    "{type: RepeatCompositeEffect, tickTime: 0}");
  EXPECT_THAT(Content().LoadEverything(),
              testing::Contains(testing::HasSubstr("tickTime must be above 0")));
}

}  // namespace
}  // namespace keepward
