// The event relics of the fight and of the hero: timers that run while a wave is fought, and the
// hero's critical hits.

#include "abilities/GlobalSkillsManager.h"
#include "abilities/SkillCooldownStore.h"
#include "abilities/data/SkillSO.h"
#include "abilities/relics/OnEventActivateRelicManager.h"
#include "core/stats/TemporaryStatModifiers.h"
#include "defenders/HeroTest.h"
#include "enemies/WaveManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "support/TestSkillParts.h"

namespace keepward {
namespace {

using enum RelicEvent;
using enum EventEffect;

// Puts a hero, the wave manager and the relic manager into one scene. A test registers effects for
// an event, raises the wave signals by hand and reads the outcome through Casts, CooldownCuts or
// AttackBoost.
class RelicEventsTest : public HeroTest {
 protected:
  RelicEventsTest() {
    Register<TestTargeting, TestEffect>();
    // The log is static and outlives a fixture, so without this the casts of an earlier test would
    // show up in Casts.
    SkillPartsLog::Clear();
    Content().AddFile("tables/SkillsDB.csv",
                      "SkillId,SkillType,SkillSlot,Cooldown,Duration,Range,NUnits,StatMultiplier,"
                      "Size,Character\nSpawnRandom,Spawn,0,0,0,2,3,1,0.5,\n"
                      "Long,SkillShot,1,100,0,2,3,1,0.5,Hero\n");
    Content().AddFile("definitions/TestSkills/TestSpawnRandom.yaml",
                      "{type: SkillSO, skillId: SpawnRandom, targetingStrategy: {type: "
                      "TestTargeting}, effectStrategies: [{type: TestEffect, name: SpawnRandom}]}");
    Content().AddFile("definitions/TestSkills/TestLong.yaml",
                      "{type: SkillSO, skillId: Long, targetingStrategy: {type: TestTargeting}}");
    Content().AddFile("definitions/SkillsListSO.yaml",
                      "{type: SkillsListSO, list: [TestSpawnRandom, TestLong]}");
    MakeHero({0, 0}, "SkillCooldownStore: {}");
    waves = Make("components: {WaveManager: {}}")->GetComponent<WaveManager>();
    Make("components: {GlobalSkillsManager: {}}");
    manager = Make("components: {OnEventActivateRelicManager: {}}")
                  ->GetComponent<OnEventActivateRelicManager>();
    RunFrames();
  }

  void StartWave() const { waves->OnWaveStarted.Raise(); }
  void SetNextWave() const { waves->OnNextWaveSet.Raise(); }
  static int Casts() {
    return static_cast<int>(std::ranges::count(SkillPartsLog::steps, "effect SpawnRandom"));
  }
  float AttackBoost() const {
    return hero->GetComponent<TemporaryStatModifiers>()->GetPercentageModifiers(Stat::AttackPower);
  }

  /// A cooldown of 100 s on the hero, and how many half seconds events have taken off it since.
  void StartLongCooldown() {
    cooldownStartedAt = Time::Now();
    hero->GetComponent<SkillCooldownStore>()->StartCooldown(LongSkill(), 100);
  }
  // Takes the time that has passed and the time still left from the 100 s; what is missing was cut
  // by events, in steps of 0.5 s. With 3 s gone and 96.5 s left, (100 - 3 - 96.5) / 0.5 = 1.
  // Rounding absorbs the float error.
  int CooldownCuts() const {
    const float left = hero->GetComponent<SkillCooldownStore>()->GetTimeRemaining(LongSkill());
    return static_cast<int>(std::lround((100 - (Time::Now() - cooldownStartedAt) - left) / 0.5f));
  }
  static Ref<SkillSO> LongSkill() { return Content().Find<SkillSO>("TestLong"); }

  /// A chain that goes on for a while once played.
  static Template LongFeedback() {
    // Its 30 s outlast every stretch in which a test looks at it, so a chain that is not playing
    // was stopped or never started, and has not simply finished.
    return Content().ParseTemplate(
        "components: {FeedbackPlayer: {steps: [{kind: Scale, find: .., to: [1.1, 1.1], seconds: "
        "30}]}}");
  }

  Ref<WaveManager> waves;
  Ref<OnEventActivateRelicManager> manager;
  // Set by StartLongCooldown; CooldownCuts has a meaning only after that call.
  float cooldownStartedAt = 0;
};

// The strokes fall at 0, 10, 20 and 30 s of the wave, and the checks at 9.8 and 10.2 s close in on
// the second one. About 58 s of game time and 3.5 s of cuts pass in all, so the cooldown of 100 s
// never runs out under the count.
TEST_F(RelicEventsTest, TheFightsClockCutsTheHerosCooldownsAtOnceAndEveryTenSecondsOfAWave) {
  manager->AddEffect(Combat10, SkillCD);
  StartLongCooldown();
  RunSeconds(3);
  EXPECT_EQ(CooldownCuts(), 0) << "nothing between waves";

  StartWave();
  EXPECT_EQ(CooldownCuts(), 1) << "at once";
  RunSeconds(9.8f);
  EXPECT_EQ(CooldownCuts(), 1);
  RunSeconds(0.4f);
  EXPECT_EQ(CooldownCuts(), 2);

  Time::SetScale(0);
  RunSeconds(12);
  Time::SetScale(1);
  EXPECT_EQ(CooldownCuts(), 2) << "paused, the clock waits";
  RunSeconds(10);
  EXPECT_EQ(CooldownCuts(), 3);
  manager->AddEffect(Combat10, SkillCD);
  RunSeconds(10);
  EXPECT_EQ(CooldownCuts(), 5) << "a second relic obtained in the fight counts at the next stroke";

  SetNextWave();
  RunSeconds(25);
  EXPECT_EQ(CooldownCuts(), 5) << "the wave is over";
  // A new wave strikes at once again, with both registrations: 5 + 2 = 7.
  StartWave();
  EXPECT_EQ(CooldownCuts(), 7);
}

// The wait is 3 s, whatever number the event's name carries: nothing at 2.8 s, one cast at 3.2 s.
// StackPoison has no enemy to act on here, and what the log shows for it is a cast of SpawnRandom.
TEST_F(RelicEventsTest, StandingStillThreeSecondsCastsOnceAndAgainOnlyAfterAStep) {
  manager->AddEffect(NotMove10, StackPoison);
  StartWave();
  RunSeconds(2.8f);
  EXPECT_EQ(Casts(), 0);
  RunSeconds(0.4f);
  EXPECT_EQ(Casts(), 1);
  EXPECT_EQ(SkillPartsLog::records.back()->GetUser(), hero) << "the hero casts it";
  RunSeconds(6);
  EXPECT_EQ(Casts(), 1) << "once for each time he stands still";

  Hold(Key::D);
  RunSeconds(0.5f);
  Release(Key::D);
  // The wait starts afresh when he stops: nothing 2.5 s after the key is let go, a second cast by
  // 3.5 s.
  RunSeconds(2.5f);
  EXPECT_EQ(Casts(), 1);
  RunSeconds(1);
  EXPECT_EQ(Casts(), 2);
}

TEST_F(RelicEventsTest, AnAttackBoostLastsFromTenSecondsUnhurtUntilTheNextBlowOrTheWavesEnd) {
  manager->AddEffect(NotAttacked10, AttackDamageBoost);
  StartWave();
  RunSeconds(9.7f);
  EXPECT_EQ(AttackBoost(), 0);
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(AttackBoost(), 0.3f);

  health->Damage(1);
  // The boost is given some time to go after a blow, whereas the end of the wave below must take
  // it off at once, with no frame run in between.
  RunSeconds(0.6f);
  EXPECT_EQ(AttackBoost(), 0) << "the first blow takes it";
  RunSeconds(10);
  EXPECT_FLOAT_EQ(AttackBoost(), 0.3f) << "ten more seconds unhurt give it back";
  SetNextWave();
  EXPECT_EQ(AttackBoost(), 0);
}

// Effects registered twice for one event count twice, so each critical hit gives two casts. The
// feedback is made under the hero's CharacterGFX all the same, but a critical hit does not start
// it.
TEST_F(RelicEventsTest, EachRegistrationOfTheHerosCriticalHitCastsAndPlaysNoFeedback) {
  manager->AddEffect(HeroCrit, SpawnRandom);
  manager->AddEffect(HeroCrit, SpawnRandom);
  manager->AddFeedbackEffect(HeroCrit, LongFeedback());
  const auto feedback = manager->GetFeedbacks(HeroCrit).at(0);
  ASSERT_TRUE(feedback);
  EXPECT_EQ(feedback->GetObject()->Parent(), hero->Find("CharacterGFX"));

  int criticals = 0;
  attack->OnCriticalHit.Subscribe(&listener, [&] { ++criticals; });
  hero->GetComponent<StatModifiers>()->AddRelicAdditiveStatModifiers(Stat::CriticalChance, 1);
  Dummy({0.5f, 0}, 100000);
  ASSERT_TRUE(RunUntil([&] { return criticals >= 2; }, 6));
  // Compared with the counted hits and not with a fixed 4, since more than two may have landed
  // when RunUntil stops.
  EXPECT_EQ(Casts(), 2 * criticals);
  EXPECT_FALSE(feedback->IsPlaying()) << "only the fight's events play theirs";
}

TEST_F(RelicEventsTest, AFightsEventPlaysItsFeedbackWhileItHolds) {
  manager->AddEffect(Combat10, SkillCD);
  manager->AddFeedbackEffect(Combat10, LongFeedback());
  const auto feedback = manager->GetFeedbacks(Combat10).at(0);
  ASSERT_TRUE(feedback);
  EXPECT_FALSE(feedback->IsPlaying()) << "stopped as it is made";
  StartWave();
  EXPECT_TRUE(feedback->IsPlaying());
  SetNextWave();
  EXPECT_FALSE(feedback->IsPlaying());
}

// The wave's start finds the hero dead, and his revival has to leave a single clock running. In
// the 25 s after he rises one clock strikes at 10 and 20 s; a second one beside it would double
// the count.
TEST_F(RelicEventsTest, AWaveThatBeginsWhileTheHeroLiesDeadRunsOneClockAfterHeRises) {
  manager->AddEffect(Combat10, SkillCD);
  health->Damage(100000);
  RunSeconds(3);
  StartWave();
  StartLongCooldown();
  ASSERT_TRUE(RunUntil([&] { return !health->IsDead(); }, 10));
  // Whatever the revival itself cut is taken out here, so that only the later strokes are
  // compared.
  const int atRevival = CooldownCuts();
  RunSeconds(25);
  EXPECT_EQ(CooldownCuts() - atRevival, 2) << "every 10 s after he rose, and not twice as often";
}

}  // namespace
}  // namespace keepward
