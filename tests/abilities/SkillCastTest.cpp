// A slot's cast: targeting, filters, effects, and the cooldown when the last effect reports.

#include "abilities/SkillTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

// Drives a single slot directly, without input. The test strategies write each step to
// SkillPartsLog, and the counters show how often the slot raised its events, so a test can check
// the order of the parts as well as what the slot reports.
class SkillCastTest : public SkillTest {
 protected:
  // The tests read three of these figures back: a cooldown of 6, a range of 2 and a stat
  // multiplier of 1.5.
  SkillCastTest() { SetSkillRows("Beam,SkillShot,1,6,0,2,3,1.5,0.5,Hero\n"); }

  /// Counts each of the slot's events.
  void Listen(const Ref<SkillManager>& slot) {
    slot->OnSkillUsed.Subscribe(&listener, [this] { ++used; });
    slot->OnSkillNotUsed.Subscribe(&listener, [this] { ++notUsed; });
    slot->OnSkillEffectFinished.Subscribe(&listener, [this] { ++finished; });
  }

  // The counters belong to the fixture, so a test that listens to two slots gets the sum of both.
  int used = 0;
  int notUsed = 0;
  int finished = 0;
};

TEST_F(SkillCastTest, ACastRunsEveryPartInOrderAndCoolsDownOnceTheLastEffectReports) {
  Content().AddFile("definitions/TestSkills/Echo.yaml", "{type: TestEffect, name: echo}");
  const auto skill = Skill("Beam",
                           "targetingStrategy: {type: TestTargeting}, filterStrategies: [{type: "
                           "TestNameFilter}], effectStrategies: [{type: TestEffect, name: quick}, "
                           "{type: TestEffect, name: slow, seconds: 1}]");
  const TestUnit hero = Caster(StatusEffectSource::Hero, 1, "SkillUpgradesCollection: ");
  // The caster's stat is added to the cooldown in seconds. With the relic's -1 below, the cast
  // gets 6 + 2 - 1 = 7.
  hero.Set(Stat::SkillsCooldown, 2);
  const auto upgrades = hero.Get<SkillUpgradesCollection>();
  upgrades->AddSkillStatRelic("Beam", SkillStat::Cooldown, -1);
  upgrades->AddSkillStatRelic("Beam", SkillStat::Range, 0.5f);
  upgrades->AddSkillModRelic("Beam", SkillMod::ApplyPoison, 1);
  const auto slot = Slot(hero);
  slot->_isAutoCast = true;
  slot->SetUpSkill(skill);
  // Extra effects run after the skill's own, which is why echo comes last in the log.
  slot->AddExtraEffects({Content().Find<EffectStrategy>("Echo")});
  Listen(slot);
  RunFrames();

  EXPECT_TRUE(slot->Use(nullptr, false));
  EXPECT_THAT(SkillPartsLog::steps,
              ElementsAre("target", "effect quick", "effect slow", "effect echo"));
  EXPECT_EQ(used, 1);
  // The quick effect and the echo have no duration and report within the call to Use, so they are
  // no longer counted here.
  EXPECT_EQ(slot->GetPendingEffectsToFinish(), 1) << "the slow one";
  EXPECT_EQ(Cooldowns(hero)->GetTimeRemaining(skill), 0) << "an auto-cast slot waits for it";
  const auto record = SkillPartsLog::records.front();
  EXPECT_EQ(record->GetUser(), hero.object) << "the slot's owner, whoever is passed";
  EXPECT_THAT(record->GetTargets(), ElementsAre(hero.object));
  // The row's 2 plus the relic's 0.5. The multiplier below has no relic and keeps the row's 1.5.
  EXPECT_FLOAT_EQ(record->GetSkillStat(SkillStat::Range), 2.5f);
  EXPECT_FLOAT_EQ(record->GetSkillStat(SkillStat::StatMultiplier), 1.5f);
  EXPECT_EQ(record->GetSkillMod(SkillMod::ApplyPoison), 1);
  EXPECT_EQ(record->GetSkillMod(SkillMod::ApplyBurn), 0);

  // The cooldown is fixed as the cast starts.
  hero.Set(Stat::SkillsCooldown, 10);
  RunSeconds(1.1f);
  EXPECT_EQ(finished, 1);
  // The slow effect reports after 1 second and the cooldown starts then, so 0.1 of its 7 seconds
  // has passed. The stat's new value of 10 must not show.
  EXPECT_NEAR(Cooldowns(hero)->GetTimeRemaining(skill), 6 + 2 - 1 - 0.1f, 0.05f);
  EXPECT_FLOAT_EQ(slot->GeUpgradedCooldown(), 6 + 10 - 1) << "the next cast's";

  EXPECT_FALSE(slot->Use(nullptr, false));
  EXPECT_EQ(notUsed, 1) << "refused while it cools down";

  // A level-up makes the skill ready at once, without a notice.
  hero.stats->OnLevelUp.Raise();
  // The slot was refused just above, so the successful use that follows shows that the reset
  // really reopens it.
  EXPECT_EQ(Cooldowns(hero)->GetTimeRemaining(skill), 0);
  EXPECT_TRUE(slot->Use(nullptr, false));
}

TEST_F(SkillCastTest, AnEffectThatReportsSeveralTimesIsWaitedForInFull) {
  const auto skill =
      Skill("Beam",
            "targetingStrategy: {type: TestTargeting}, effectStrategies: [{type: TestEffect, "
            "name: volley, seconds: 1, reports: 3}, {type: TestEffect, name: last, seconds: 2}]");
  const TestUnit enemy = Caster(StatusEffectSource::Enemy);
  const auto slot = Slot(enemy);
  slot->_isAutoCast = true;
  slot->SetUpSkill(skill);
  Listen(slot);
  slot->Use(nullptr, true);
  // Each report is counted, not each effect: three from the volley and one from the last.
  EXPECT_EQ(slot->GetPendingEffectsToFinish(), 4);
  RunSeconds(1.5f);
  // The volley's three reports came at 1 second, which leaves the one due at 2. No cooldown runs
  // yet.
  EXPECT_EQ(slot->GetPendingEffectsToFinish(), 1);
  EXPECT_EQ(Cooldowns(enemy)->GetTimeRemaining(skill), 0);
  RunSeconds(1);
  EXPECT_EQ(finished, 1);
  // After 2.5 seconds the last effect has been done for half a second, so about 5.5 of the 6
  // seconds remain.
  EXPECT_GT(Cooldowns(enemy)->GetTimeRemaining(skill), 5);
}

TEST_F(SkillCastTest, AUseWhileTheEffectsRunCancelsThatCastAndIsRefused) {
  const auto skill = Skill("Beam",
                           "targetingStrategy: {type: TestTargeting}, effectStrategies: [{type: "
                           "TestEffect, name: long, seconds: 5}]");
  const TestUnit hero = Caster(StatusEffectSource::Hero);
  const auto slot = Slot(hero);
  slot->SetUpSkill(skill);
  Listen(slot);
  ASSERT_TRUE(slot->Use(nullptr, false));
  EXPECT_NEAR(Cooldowns(hero)->GetTimeRemaining(skill), 1, 0.001f)
      << "a slot that is not auto-cast holds off a second press for a second";
  // Waiting past the one-second hold-off matters: the refusal below then comes from the effect
  // still running and not from a cooldown.
  RunSeconds(1.2f);
  EXPECT_FALSE(slot->Use(nullptr, false));
  EXPECT_TRUE(SkillPartsLog::records.front()->IsCancelled());
  // The cancelled cast still reports its end, once, so a listener that waits for it is not left
  // hanging.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(used, 1);
}

TEST_F(SkillCastTest, AConfirmOrACancelEndsTheAim) {
  // With wait set, the targeting does not finish by itself. It leaves a callback in
  // heldTargetings, and the test calls that to end the aim.
  const auto skill = Skill("Beam",
                           "targetingStrategy: {type: TestTargeting, wait: true}, "
                           "effectStrategies: [{type: TestEffect, name: hit}]");
  const TestUnit hero = Caster(StatusEffectSource::Hero);
  const auto slot = Slot(hero);
  slot->SetUpSkill(skill);
  Listen(slot);
  EXPECT_FALSE(slot->IsCasting());

  ASSERT_TRUE(slot->Use(nullptr, false));
  EXPECT_TRUE(slot->IsCasting());
  RunSeconds(0.5f);
  // While aiming, a press is accepted even though half a second of the hold-off remains. It marks
  // the running cast as a quick cast instead of starting another.
  EXPECT_TRUE(slot->Use(nullptr, false)) << "a second press confirms";
  EXPECT_TRUE(slot->GetLastSkillData()->ShouldUseQuickCast());
  EXPECT_NEAR(Cooldowns(hero)->GetTimeRemaining(skill), 0.5f, 0.05f) << "left as it was";
  SkillPartsLog::heldTargetings.back()();
  EXPECT_FALSE(slot->IsCasting());
  EXPECT_THAT(SkillPartsLog::steps, ElementsAre("target", "effect hit"));
  EXPECT_EQ(finished, 1);

  // Seven seconds outlast the cooldown of 6 that began when the first cast ended.
  RunSeconds(7);
  // Clearing the log makes the held targeting used below the one from the second cast.
  SkillPartsLog::Clear();
  ASSERT_TRUE(slot->Use(nullptr, false));
  slot->CancelCast();
  EXPECT_FALSE(slot->IsCasting());
  EXPECT_EQ(finished, 2) << "once as it is called off";
  // The aim's callback may arrive after the cancel. It must run no effect then, though the slot
  // reports its end a second time.
  SkillPartsLog::heldTargetings.back()();
  EXPECT_EQ(finished, 3) << "and once as the cancelled aim ends";
  EXPECT_THAT(SkillPartsLog::steps, ElementsAre("target"));
  EXPECT_LE(Cooldowns(hero)->GetTimeRemaining(skill), 1) << "no cooldown but the second's";
}

TEST_F(SkillCastTest, ACastThatFindsNothingOrWhoseCasterIsDeadRunsNoEffect) {
  const auto skill = Skill("Beam",
                           "targetingStrategy: {type: TestTargeting, cancel: true}, "
                           "effectStrategies: [{type: TestEffect, name: hit}]");
  const auto noTarget = Caster(StatusEffectSource::Enemy);
  const auto dead = Caster(StatusEffectSource::Enemy);
  Slot(noTarget)->SetUpSkill(skill);
  Slot(dead)->SetUpSkill(Skill("Beam2",
                               "targetingStrategy: {type: TestTargeting}, "
                               "effectStrategies: [{type: TestEffect, name: hit}]"));
  // The caster dies before the cast and not during it.
  dead.health->Damage(1000);
  for (const TestUnit& unit : {noTarget, dead}) {
    Slot(unit)->_isAutoCast = true;
    Listen(Slot(unit));
    // Use still returns true for both, because the cast does begin: the targeting runs, and the
    // cast ends after it, before an effect.
    EXPECT_TRUE(Slot(unit)->Use(nullptr, true));
  }
  EXPECT_THAT(SkillPartsLog::steps, ElementsAre("target", "target"));
  // The two slots share the counter, so this is one end for each of them.
  EXPECT_EQ(finished, 2);
  // An auto-cast slot takes its cooldown when the effects are done. A cast that found nothing
  // leaves none, and the unit can try again at once.
  EXPECT_EQ(Cooldowns(noTarget)->GetTimeRemaining(skill), 0);
}

TEST_F(SkillCastTest, AnEffectRunsOnWhileTheCastersPartsAreSwitchedOff) {
  const auto skill = Skill("Beam",
                           "targetingStrategy: {type: TestTargeting}, effectStrategies: [{type: "
                           "TestEffect, name: long, seconds: 1}]");
  const TestUnit hero = Caster(StatusEffectSource::Hero);
  const auto slot = Slot(hero);
  slot->SetUpSkill(skill);
  Listen(slot);
  ASSERT_TRUE(slot->Use(nullptr, false));
  // As aiming switches off the hero's controller and attack.
  for (const auto& part : hero.object->GetComponents<Component>()) part->SetEnabled(false);
  // Disabling parts is not the same as switching off the object: the effect's one second goes on
  // and "done long" is logged. The next test shows the other case.
  RunSeconds(1.2f);
  EXPECT_THAT(SkillPartsLog::steps, ElementsAre("target", "effect long", "done long"));
  EXPECT_EQ(finished, 1);
}

TEST_F(SkillCastTest, AUnitPooledInMidCastCastsAgainInItsNextLife) {
  const auto skill = Skill("Beam",
                           "targetingStrategy: {type: TestTargeting}, effectStrategies: [{type: "
                           "TestEffect, name: long, seconds: 5}]");
  const TestUnit enemy = Caster(StatusEffectSource::Enemy);
  const auto slot = Slot(enemy);
  slot->_isAutoCast = true;
  slot->SetUpSkill(skill);
  ASSERT_TRUE(slot->Use(nullptr, true));
  RunSeconds(1);
  enemy.object->SetActive(false);
  // Together with the second before, this passes the effect's 5 seconds, so "done long" would be
  // in the log by now had the effect survived.
  RunSeconds(5);
  EXPECT_THAT(SkillPartsLog::steps, ElementsAre("target", "effect long"))
      << "its effect was cut off with the unit";
  enemy.object->SetActive(true);
  // The effect that was cut off will not report any more. If it were still counted, the slot would
  // go on waiting and refuse the next use.
  EXPECT_EQ(slot->GetPendingEffectsToFinish(), 0);
  EXPECT_TRUE(slot->Use(nullptr, true));
  // Two steps from each life, the targeting and the effect, with no "done" from either.
  EXPECT_EQ(SkillPartsLog::steps.size(), 4);
}

}  // namespace
}  // namespace keepward
