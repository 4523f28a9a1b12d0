/*
 * Checks the effects that change the caster's own state, such as its stats, visibility and
 * opacity, and the taunt, which turns the enemies around it. Each test starts an effect with a
 * record of the cast's numbers and reads the units just before and after the moment when it should
 * end. The shared count of reports shows when an effect tells its skill about its progress, and it
 * runs on through a test, so a second cast adds to the first one's.
 */
#include "abilities/skills/effects/EffectTest.h"
#include "abilities/skills/effects/InvisibilityEffects.h"
#include "abilities/skills/effects/StatModifier.h"
#include "abilities/skills/effects/TauntEffect.h"
#include "core/stats/StatsSystem.h"
#include "engine/graphics/SpriteRenderer.h"

namespace keepward {
namespace {

class CasterEffectsTest : public EffectTest {
 protected:
  static float StatOf(const TestUnit& unit, Stat stat) { return unit.stats->GetStat(stat); }
};

// The 9s in the definition must not show: the cast puts 0.3 and 5 s in their place, or the attack
// speed would read 1 + 9 = 10. The bonus is added to the attack speed but taken from the respawn
// time, 5 - 0.3 = 4.7.
TEST_F(CasterEffectsTest, AStatModifierGivesTheCastsNumberForItsDurationTheRightWayRound) {
  const auto buff = Define<StatModifier>(
      "{type: StatModifier, timedAdditiveMods: [{stat: AttackSpeed, value: 9, timeRemaining: 9}, "
      "{stat: RespawnTime, value: 9, timeRemaining: 9}]}");
  const TestUnit caster = Hero({0, 0}, {{Stat::AttackSpeed, 1}, {Stat::RespawnTime, 5}});
  // Returns the record so that the second cast can be cancelled through it.
  const auto cast = [&] {
    auto data =
        Record(caster.object, {{SkillStat::StatMultiplier, 0.3f}, {SkillStat::Duration, 5}});
    Start(buff, data);
    RunFrames();
    return data;
  };
  cast();
  EXPECT_FLOAT_EQ(StatOf(caster, Stat::AttackSpeed), 1.3f);
  EXPECT_FLOAT_EQ(StatOf(caster, Stat::RespawnTime), 4.7f) << "shorter is better";
  RunSeconds(4.8f);
  EXPECT_EQ(reports, 0);
  RunSeconds(0.3f);
  EXPECT_EQ(reports, 1);
  EXPECT_FLOAT_EQ(StatOf(caster, Stat::AttackSpeed), 1) << "it wore off by itself";

  const auto data = cast();
  RunSeconds(2);
  data->CancelSkill();
  RunFrames(2);
  EXPECT_EQ(reports, 2);
  EXPECT_FLOAT_EQ(StatOf(caster, Stat::AttackSpeed), 1) << "the 3 s left were taken off";
  EXPECT_FLOAT_EQ(StatOf(caster, Stat::RespawnTime), 5);
}

// With both flags set, the cast's 3 and 1 s are ignored. Armour gets 4 for 4 s, and attack power
// 10 x (1 + 0.5) = 15 for 7 s, so the report is still out at 6.9 s and there at 7.1 s.
TEST_F(CasterEffectsTest, AStatModifierMayKeepItsOwnNumbersAndTimes) {
  const auto buff = Define<StatModifier>(
      "{type: StatModifier, keepSerialiseValues: true, keepSerialiseTimes: true, "
      "timedAdditiveMods: [{stat: Armor, value: 4, timeRemaining: 4}], "
      "timedPercentageMods: [{stat: AttackPower, value: 0.5, timeRemaining: 7}]}");
  const TestUnit caster = Hero({0, 0}, {{Stat::AttackPower, 10}});
  Start(buff, Record(caster.object, {{SkillStat::StatMultiplier, 3}, {SkillStat::Duration, 1}}));
  RunFrames();
  EXPECT_EQ(StatOf(caster, Stat::Armor), 4);
  EXPECT_EQ(StatOf(caster, Stat::AttackPower), 15);
  RunSeconds(4.1f);
  EXPECT_EQ(StatOf(caster, Stat::Armor), 0);
  EXPECT_EQ(StatOf(caster, Stat::AttackPower), 15);
  RunSeconds(2.8f);
  EXPECT_EQ(reports, 0) << "it lasts as long as its longest modifier";
  RunSeconds(0.2f);
  EXPECT_EQ(reports, 1);
}

TEST_F(CasterEffectsTest, ATauntTakesThoseWhoAreFreeForTheTimeLeftWhenTheyComeIn) {
  const auto taunt = Define<TauntEffect>("{type: TauntEffect}");
  const TestUnit caster = Hero({0, 0});
  const TestUnit other = Hero({-3, 3});
  const TestUnit free = Enemy({1, 0});
  const TestUnit taken = Enemy({-1, 0});
  const TestUnit latecomer = Enemy({6, 0});
  // Has to come before the cast, which takes only enemies that are not taunted yet.
  taken.attacker->Taunt(other.target, 10, 20);
  Start(taunt, Record(caster.object, {{SkillStat::Duration, 3}, {SkillStat::Size, 4}}));
  RunFrames();
  EXPECT_TRUE(free.attacker->IsTaunted());
  EXPECT_TRUE(free.attacker->IsTargeting(caster.target));
  EXPECT_TRUE(taken.attacker->IsTargeting(other.target)) << "it keeps the taunt it had";

  RunSeconds(0.9f);
  // At (1, 1) it is about 1.4 from the caster, within the radius of 2; before that, at 6, it was
  // well outside.
  latecomer.object->SetPosition({1, 1});
  RunSeconds(0.2f);
  EXPECT_TRUE(latecomer.attacker->IsTargeting(caster.target)) << "taken at the pass at 1 s";
  RunSeconds(1.7f);
  EXPECT_TRUE(free.attacker->IsTaunted());
  EXPECT_TRUE(latecomer.attacker->IsTaunted());
  // An attacker looks at its taunt every half second, so the end may come that much later.
  RunSeconds(0.8f);
  EXPECT_FALSE(free.attacker->IsTaunted()) << "3 s for the first";
  EXPECT_FALSE(latecomer.attacker->IsTaunted()) << "the 2 s then left for the one who came at 1 s";
  EXPECT_EQ(reports, 1);
}

// Start itself makes the caster untargetable and gives the first report, before any frame has run.
// A single report therefore does not mean that the effect is over; the second one does.
TEST_F(CasterEffectsTest, InvisibilityReportsAsItBeginsAndAsItEnds) {
  const auto invisibility = Define<InvisibilityEffect>("{type: InvisibilityEffect}");
  const TestUnit caster = Hero({0, 0});
  const TestUnit enemy = Enemy({1, 0});
  Start(invisibility, Record(caster.object, {{SkillStat::Duration, 4}}));
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(caster.target->IsTargetableBy(*enemy.attacker));
  RunSeconds(3.9f);
  EXPECT_FALSE(caster.target->IsTargetableBy(*enemy.attacker));
  RunSeconds(0.2f);
  EXPECT_EQ(reports, 2);
  EXPECT_TRUE(caster.target->IsTargetableBy(*enemy.attacker));

  const auto cancelled = Record(caster.object, {{SkillStat::Duration, 4}});
  Start(invisibility, cancelled);
  cancelled->CancelSkill();
  RunFrames(2);
  // Two from the first cast and two from this one: a cancelled cast still gives its closing
  // report.
  EXPECT_EQ(reports, 4);
  EXPECT_TRUE(caster.target->IsTargetableBy(*enemy.attacker));
}

// Switching the object off cuts both effects short, and the next life must not inherit what they
// had changed. The checks follow straight after the object is switched on, with no frame to tidy
// up in.
TEST_F(CasterEffectsTest, ACasterSentBackToItsPoolMidwayIsVisibleAndOpaqueInItsNextLife) {
  const auto invisibility = Define<InvisibilityEffect>("{type: InvisibilityEffect}");
  const auto fade = Define<InvisibleSFX>("{type: InvisibleSFX, generalAlpha: 0.4}");
  const TestUnit caster = Enemy({0, 0});
  const auto body =
      Make("components: {SpriteRenderer: {}}", caster.object)->GetComponent<SpriteRenderer>();
  const TestUnit hero = Hero({1, 0});
  const auto data = Record(caster.object, {{SkillStat::Duration, 4}});
  Start(invisibility, data);
  Start(fade, data);
  RunFrames();
  EXPECT_FALSE(caster.target->IsTargetableBy(*hero.attacker));
  EXPECT_FLOAT_EQ(body->properties.Get(MaterialFloat::Alpha), 0.4f);

  caster.object->SetActive(false);
  RunFrames();
  caster.object->SetActive(true);
  EXPECT_TRUE(caster.target->IsTargetableBy(*hero.attacker));
  EXPECT_FLOAT_EQ(body->properties.Get(MaterialFloat::Alpha), 1);
  // Runs past the 4 s of the cast, when a timer that had survived would report. The one report
  // counted is the invisibility's first; the fade gives none as it begins.
  RunSeconds(5);
  EXPECT_EQ(reports, 1) << "cut off, it reports no more";
}

// Without generalAlpha the fade goes to 0.5. It is applied within Start, to the renderer that was
// added first, and the cape keeps its full opacity.
TEST_F(CasterEffectsTest, TheFadeLastsTheSkillsDurationOnTheFirstRenderer) {
  const auto fade = Define<InvisibleSFX>("{type: InvisibleSFX}");
  const TestUnit caster = Hero({0, 0});
  const auto body =
      Make("components: {SpriteRenderer: {}}", caster.object)->GetComponent<SpriteRenderer>();
  const auto cape =
      Make("components: {SpriteRenderer: {}}", caster.object)->GetComponent<SpriteRenderer>();
  Start(fade, Record(caster.object, {{SkillStat::Duration, 1}}));
  EXPECT_FLOAT_EQ(body->properties.Get(MaterialFloat::Alpha), 0.5f);
  EXPECT_FLOAT_EQ(cape->properties.Get(MaterialFloat::Alpha), 1);
  RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(body->properties.Get(MaterialFloat::Alpha), 1);
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace keepward
