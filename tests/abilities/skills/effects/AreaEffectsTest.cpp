/*
 * Checks the effects that work on a circle around the caster, in passes half a second apart, for
 * as long as the cast lasts. Each test places units, starts an effect with a record of the cast's
 * numbers, lets time run and reads the units' armour or status effects and the count of reports.
 * The record gives the circle's diameter, the time and the size of the bonus, while the definition
 * says whom a pass may reach. The times in the tests are chosen just before and after a pass, so
 * they depend on that period.
 */
#include "abilities/skills/effects/ApplyEffectArea.h"
#include "abilities/skills/effects/EffectTest.h"
#include "abilities/status/StatusEffectHandler.h"
#include "core/stats/StatsSystem.h"

namespace keepward {
namespace {

class AreaEffectsTest : public EffectTest {
 protected:
  static float Armor(const TestUnit& unit) { return unit.stats->GetStat(Stat::Armor); }

  // Reaches neither the caster nor the other side. It holds no numbers of its own: the bonus is
  // the cast's StatMultiplier.
  Ref<ApplyStatArea> allyArmour = Define<ApplyStatArea>(
      "{type: ApplyStatArea, _stat: Armor, _selfTarget: false, _enemyTarget: false}");
};

// With a duration of 1.2 s the passes come at 0, 0.5 and 1 s. Each bonus lasts until the next
// pass, so a unit that stays keeps 10 without a gap and without adding up, and one that leaves
// loses it by itself.
TEST_F(AreaEffectsTest, EachPassGivesItsBonusForOnePeriodToThoseItMayReach) {
  const TestUnit caster = Hero({0, 0});
  const TestUnit ally = Hero({1, 0});
  const TestUnit leaving = Hero({0, 1});
  const TestUnit enemy = Enemy({0.5f, 0});
  const TestUnit far = Hero({3, 0});
  Start(allyArmour, Record(caster.object, {{SkillStat::Duration, 1.2f},
                                           {SkillStat::Size, 4},
                                           {SkillStat::StatMultiplier, 10}}));
  RunFrames();
  EXPECT_EQ(Armor(ally), 10);
  EXPECT_EQ(Armor(leaving), 10);
  EXPECT_EQ(Armor(caster), 0) << "not the caster itself";
  EXPECT_EQ(Armor(enemy), 0) << "not the other side";
  EXPECT_EQ(Armor(far), 0) << "not outside the circle of diameter 4";

  leaving.object->SetPosition({6, 0});
  RunSeconds(0.6f);
  EXPECT_EQ(Armor(ally), 10) << "renewed at 0.5 s";
  EXPECT_EQ(Armor(leaving), 0) << "lost within a period of leaving";

  RunSeconds(0.5f);  // 1.1 s: the pass at 1 s gives only the 0.2 s that are left
  EXPECT_EQ(Armor(ally), 10);
  RunSeconds(0.15f);
  EXPECT_EQ(Armor(ally), 0);
  // The last pass is at 1 s and its wait ends at 1.5 s, so there is no report yet at 1.25 s and
  // one at 1.55 s, although the duration was over at 1.2 s.
  EXPECT_EQ(reports, 0) << "it reports after the wait that follows its last pass";
  RunSeconds(0.3f);
  EXPECT_EQ(reports, 1);
  RunSeconds(1);
  EXPECT_EQ(reports, 1);
}

TEST_F(AreaEffectsTest, TheHerosExtraRangeWidensTheCircle) {
  const TestUnit caster = Hero({0, 0}, {{Stat::AttackRangeRadius, 2}});
  // Their boxes are 0.4 wide: what counts is the edge nearest the centre.
  const TestUnit inside = Hero({2.65f, 0});
  // Its near edge is at 2.8 - 0.2 = 2.6, outside the radius of 2.5, while the other's is at 2.65 -
  // 0.2 = 2.45. Without the extra range the radius would be 2 and neither would be reached.
  const TestUnit outside = Hero({2.8f, 0});
  Start(allyArmour,
        Record(caster.object,
               {{SkillStat::Duration, 0.5f}, {SkillStat::Size, 4}, {SkillStat::StatMultiplier, 3}},
               {{SkillMod::HeroExtraRange, 0.5f}}));
  RunFrames();
  EXPECT_EQ(Armor(inside), 3) << "radius (4 + 0.5 x 2) / 2 = 2.5";
  EXPECT_EQ(Armor(outside), 0);
}

// Sides are judged from the caster, not from the hero. Both units stand 1 away from it, so only
// their side can make the difference.
TEST_F(AreaEffectsTest, AnEnemysAreaTakesEnemiesForItsAlliesAndTheHerosSideForItsFoes) {
  const auto area = Define<ApplyStatArea>(
      "{type: ApplyStatArea, _stat: Armor, _selfTarget: false, _enemyTarget: false}");
  const TestUnit caster = Enemy({0, 0});
  const TestUnit friendOfHis = Enemy({1, 0});
  const TestUnit hero = Hero({-1, 0});
  Start(area,
        Record(caster.object,
               {{SkillStat::Duration, 1}, {SkillStat::Size, 4}, {SkillStat::StatMultiplier, 5}}));
  RunFrames();
  EXPECT_EQ(Armor(friendOfHis), 5);
  EXPECT_EQ(Armor(hero), 0);
}

TEST_F(AreaEffectsTest, ACancelledCastEndsAtItsNextPassWithOneReport) {
  const TestUnit caster = Hero({0, 0});
  const auto data = Record(caster.object, {{SkillStat::Duration, 5}, {SkillStat::Size, 2}});
  Start(allyArmour, data);
  RunSeconds(0.2f);
  // The cancel comes at 0.2 s but is noticed at the pass due at 0.5 s, hence no report at 0.45 s
  // and one at 0.55 s.
  data->CancelSkill();
  RunSeconds(0.25f);
  EXPECT_EQ(reports, 0);
  RunSeconds(0.1f);
  EXPECT_EQ(reports, 1);
  RunSeconds(2);
  EXPECT_EQ(reports, 1);
}

TEST_F(AreaEffectsTest, ItRunsOnWhileTheCastersAttackerIsSwitchedOffForAiming) {
  const TestUnit caster = Hero({0, 0});
  const TestUnit ally = Hero({1, 0});
  Start(allyArmour,
        Record(caster.object,
               {{SkillStat::Duration, 1}, {SkillStat::Size, 4}, {SkillStat::StatMultiplier, 2}}));
  RunFrames();
  caster.attacker->SetEnabled(false);
  RunSeconds(0.6f);
  // The bonus of the first pass ended at 0.5 s, so armour at 0.6 s can only come from the second.
  EXPECT_EQ(Armor(ally), 2) << "the pass at 0.5 s came";
  RunSeconds(0.5f);
  EXPECT_EQ(reports, 1) << "and so did the report, or the slot would refuse every later use";
}

// The definition leaves _selfTarget out, and the caster is cleansed too, so an area includes its
// caster unless told otherwise.
TEST_F(AreaEffectsTest, ACleansingAreaTakesEveryStatusEffectOffThoseInIt) {
  const auto cleanse = Define<RemoveSEArea>("{type: RemoveSEArea, _enemyTarget: false}");
  const TestUnit caster = Hero({0, 0});
  const TestUnit ally = Hero({1, 0});
  const TestUnit enemy = Enemy({-1, 0});
  for (const TestUnit* unit : {&caster, &ally, &enemy}) {
    const auto handler = unit->Get<StatusEffectHandler>();
    handler->ApplyStatusEffect(StatusEffect::Poison, 3, false);
    handler->ApplyStatusEffect(StatusEffect::Burn, 2, false);
  }
  std::vector<StatusEffect> removed;
  ally.Get<StatusEffectHandler>()->OnSERemoved.Subscribe(
      &listener, [&](const StatusEffectHandler::OnSEStacksArgs& args) {
        removed.push_back(args.StatusEffect);
      });
  Start(cleanse, Record(caster.object, {{SkillStat::Duration, 0.5f}, {SkillStat::Size, 4}}));
  RunFrames();
  EXPECT_FALSE(caster.Get<StatusEffectHandler>()->HasStatusEffect(StatusEffect::Poison));
  EXPECT_FALSE(ally.Get<StatusEffectHandler>()->HasStatusEffect(StatusEffect::Burn));
  // One notice for each effect, not for each stack: the three poison stacks give a single entry.
  EXPECT_EQ(removed, (std::vector{StatusEffect::Poison, StatusEffect::Burn}))
      << "each with its removal notice";
  EXPECT_TRUE(enemy.Get<StatusEffectHandler>()->HasStatusEffect(StatusEffect::Poison));
}

}  // namespace
}  // namespace keepward
