/*
 * Puts units through the components that change their stats, and checks both the resulting figure
 * and how often a refresh is announced. Where a test calls Equip, the unit starts from 100 attack
 * power and the listener counts into refreshes, while Power() reads the stat afresh. Lasting,
 * timed and counting gains combine as (base + sum of additive gains) x (1 + sum of percentage
 * gains). A read is right at once, even before a frame has run, whereas a refresh may come later,
 * so the tests check the two separately.
 */
#include "core/stats/CounterStatsMods.h"
#include "core/stats/RelicsReferenceStatMod.h"
#include "core/stats/StatModifiers.h"
#include "core/stats/TemporaryStatModifiers.h"
#include "defenders/data/TraitSO.h"
#include "defenders/towers/BuildingsMaster.h"
#include "run/DifficultyManager.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

class ModifiersTest : public WorldTest {
 protected:
  /// Makes a unit with 100 attack power and that modifier, and counts its refreshes from then on.
  template <class Modifier>
  Ref<Modifier> Equip() {
    // The unit is kept in the fixture because Power() reads it later; a second call in the same
    // test would replace it while refreshes kept its old count.
    unit = TestUnit::Hero({{Stat::AttackPower, 100}});
    const auto modifier = unit.object->AddComponent<Modifier>();
    // Frames run before the subscription, so refreshes raised while the unit and its modifier
    // start up are not counted.
    RunFrames();
    unit.stats->OnStatChanged.Subscribe(&listener, [this] { ++refreshes; });
    return modifier;
  }
  float Power() const { return unit.stats->GetStat(Stat::AttackPower); }

  TestUnit unit;
  int refreshes = 0;
};

TEST_F(ModifiersTest, LastingGainsAddUpAndOnlyRelicsAndTraitsAnnounceThemselves) {
  // A trait needs both parts: the table row gives its target, stat and modifier type, and the
  // definition makes it findable by name as a TraitSO. The gain columns stay blank because the
  // amount is passed to AddTraitStatModifiers.
  Content().AddFile("tables/TraitsDB.csv",
                    "TraitId,DisplayName,TraitTarget,EffectStat,TraitModifierType,GainCommon,"
                    "GainRare,GainEpic,GainLegendary,Active,MaxN,Cost\n"
                    "Brawn,,Hero,AttackPower,Percentage,,,,,,,\n");
  Content().AddFile("definitions/Brawn.yaml", "{type: TraitSO, traitId: Brawn}");
  const auto gains = Equip<StatModifiers>();

  gains->AddAdditiveStatModifiers(Stat::AttackPower, 10);
  gains->AddPercentageStatModifiers(Stat::AttackPower, 0.25f);
  // The plain additions change the stat without announcing it, so their caller has to see to any
  // refresh.
  EXPECT_EQ(refreshes, 0);
  gains->AddRelicAdditiveStatModifiers(Stat::AttackPower, 10);
  gains->AddRelicPercentageStatModifiers(Stat::AttackPower, 0.25f);
  gains->AddTraitStatModifiers(*Content().Find<TraitSO>("Brawn"), 0.5f);
  EXPECT_EQ(refreshes, 3);
  // Flat gains are 10 + 10 and percentages 0.25 + 0.25 + 0.5, so the figure is (100 + 20) x 2 =
  // 240. Percentages are summed first; multiplying them one after another would give more.
  EXPECT_EQ(Power(), 240);
  EXPECT_EQ(unit.stats->GetStat(Stat::HP), 100);

  // Clears the gains from all three sources, relics and traits included, which leaves the base of
  // 100.
  gains->InitialiseStatModifiersDict();
  EXPECT_EQ(Power(), 100);
}

TEST_F(ModifiersTest, TimedGainsRunOutInGameTimeWithOneRefreshAFrame) {
  const auto timed = Equip<TemporaryStatModifiers>();
  // Each entry is a duration, a stat and an amount. The two equal amounts differ in duration, so
  // they have to be tracked as separate entries.
  const TemporaryStatModifiers::TimedStatModifier both[] = {{3, Stat::AttackPower, 5},
                                                            {1, Stat::AttackPower, 5}};
  timed->AddTimedStatModifiers(both, {});
  timed->AddTimedMod(Stat::AttackPower, 1, 1, false);
  // (100 + 5 + 5) x (1 + 1) = 220, read before any frame has run. The refresh is still to come,
  // which is why the count is 0 here.
  EXPECT_EQ(Power(), 220);
  EXPECT_EQ(refreshes, 0);

  // With game time standing still for two real seconds nothing may run out, although the
  // one-second entries would be over by the clock. Frames still pass, and the additions made above
  // share a single refresh.
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_EQ(Power(), 220);
  EXPECT_EQ(refreshes, 1);

  Time::SetScale(1);
  RunSeconds(1.1f);
  // The one-second flat gain and the one-second percentage end together and cause one refresh
  // between them. The entry of three seconds leaves 100 + 5.
  EXPECT_EQ(Power(), 105);
  EXPECT_EQ(refreshes, 2);
  RunSeconds(2);
  EXPECT_EQ(Power(), 100);
  EXPECT_EQ(refreshes, 3);
}

TEST_F(ModifiersTest, RemovalTakesTimeOffTheNewestMatchOnly) {
  const auto timed = Equip<TemporaryStatModifiers>();
  timed->AddTimedMod(Stat::AttackPower, 0.5f, 2, false);
  timed->AddTimedMod(Stat::AttackPower, 0.5f, 5, false);
  // Neither this call nor the next finds a match: here the amount differs, and the next one looks
  // among the additive entries, while both gains are percentages.
  timed->RemoveTimedMod(Stat::AttackPower, 0.25f, 9, false);
  timed->RemoveTimedMod(Stat::AttackPower, 0.5f, 9, true);
  // Two entries match, and the newer one drops from 5 seconds to 1. Had the older one with its 2
  // seconds been chosen, it would be used up and Power() would not read 200.
  timed->RemoveTimedMod(Stat::AttackPower, 0.5f, 4, false);
  EXPECT_EQ(Power(), 200);
  RunSeconds(1.1f);
  // After 1.1 seconds the shortened entry is gone and the older one, with about 0.9 seconds left,
  // still gives its half.
  EXPECT_EQ(Power(), 150);

  const TemporaryStatModifiers::TimedStatModifier last[] = {{0, Stat::AttackPower, 0.5f}};
  // The entry itself carries no time; the 1 passed beside it covers the remaining 0.9 seconds, so
  // the gain ends in this call without waiting for a frame.
  timed->RemoveTimedMods({}, last, 1);
  EXPECT_EQ(Power(), 100);
}

TEST_F(ModifiersTest, TheClosestEntryGoesAtOnceOnlyWithinItsListsTolerance) {
  const auto timed = Equip<TemporaryStatModifiers>();
  // The same steps run on both lists, with 3.3 and 9 seconds left when a removal of 3 seconds is
  // asked for. The entry of 3.3 is the closer one in both.
  for (const bool isAdditive : {true, false}) {
    timed->AddTimedMod(Stat::AttackPower, 1, 3.3f, isAdditive);
    timed->AddTimedMod(Stat::AttackPower, 1, 9, isAdditive);
    timed->RemoveCloserTimedMod(Stat::AttackPower, 1, 3, isAdditive);
  }
  // In the additive list a difference of 0.3 seconds counts as a match and the entry goes at once.
  // The percentage list is stricter: its entry only loses 3 seconds and lives on for the last 0.3.
  EXPECT_EQ(timed->GetAdditiveModifiers(Stat::AttackPower), 1);
  EXPECT_EQ(timed->GetPercentageModifiers(Stat::AttackPower), 2);
  RunSeconds(0.4f);
  EXPECT_EQ(timed->GetPercentageModifiers(Stat::AttackPower), 1);
  RunSeconds(8);
  // After 8.4 seconds the two entries of 9 seconds are still there, which shows that they lost no
  // time: (100 + 1) x (1 + 1) = 202.
  EXPECT_EQ(Power(), 202);
}

TEST_F(ModifiersTest, CountingBonusesFollowTheTowers) {
  const auto buildings = Make("components: {BuildingsMaster: }")->GetComponent<BuildingsMaster>();
  const auto bonuses = Equip<CounterStatsMods>();
  // While no bonus is registered, a newly placed building causes no refresh.
  buildings->OnNewBuildingPlaced.Raise({});
  EXPECT_EQ(refreshes, 0);

  bonuses->AddCounterStat(Stat::AttackPower, CounterType::Towers, 3, 0.2f);
  bonuses->AddCounterStat(Stat::AttackPower, CounterType::DistinctTowers, 0, 0.05f);
  // The Towers bonus is a fixed 0.2 that holds up to and including 3 towers, so it already applies
  // at none. The DistinctTowers bonus is 0.05 per distinct tower and still adds nothing.
  EXPECT_FLOAT_EQ(Power(), 120);
  buildings->_towerCount = buildings->_distinctTowerCount = 3;
  // 1 + 0.2 + 3 x 0.05 = 1.35. With a fourth tower the fixed 0.2 falls away and 1.15 is left.
  EXPECT_FLOAT_EQ(Power(), 135);
  buildings->_towerCount = 4;
  EXPECT_FLOAT_EQ(Power(), 115);

  // Writing the counts directly changes what is read but announces nothing. The three refreshes
  // come from the two added bonuses and this event.
  buildings->OnNewBuildingPlaced.Raise({});
  EXPECT_EQ(refreshes, 3);
}

TEST_F(ModifiersTest, CursesStrengthenEnemiesAndWeakenTheDefendersHealing) {
  Make("components: {DifficultyManager: }");
  // The curses are committed before the units are made, because health is read straight after
  // their creation with no frame in between.
  DifficultyManager::Instance->CommitMapCurses(
      {{DifficultyItem::EnemyHP, {1, 0.5f}}, {DifficultyItem::HeroHPRegen, {1, 0.25f}}});
  const auto enemy =
      TestUnit::Enemy({}, Vec2(0), "DifficultyStatsMods: {}, EnemyTypeHolder: {enemyType: Goblin}");
  const auto hero = TestUnit::Hero({}, Vec2(0), "DifficultyStatsMods: {}");

  // The enemy gets 100 x 1.5. The curse on the hero's regeneration shows up as HealResistance on
  // the hero, and each curse leaves the other side untouched.
  EXPECT_EQ(enemy.Health(), 150);
  EXPECT_EQ(hero.Health(), 100);
  EXPECT_EQ(enemy.stats->GetStat(Stat::HealResistance), 0);
  EXPECT_EQ(hero.stats->GetStat(Stat::HealResistance), 0.25f);
}

TEST_F(ModifiersTest, ReferenceGainsFollowTheHeroAndAnnounceOnlyRealChanges) {
  const auto hero = TestUnit::Hero({{Stat::HP, 200}, {Stat::Armor, 8}});
  // The gains find the hero they refer to by this tag; the unit that Equip makes is a second one,
  // which receives them.
  hero.object->SetTag("Player");
  const auto gains = Equip<RelicsReferenceStatMod>();

  gains->AddAdditiveStatMod(Stat::HP, Target::Castle, Stat::AttackPower, 1);
  gains->AddAdditiveStatMod(Stat::HP, Target::Hero, Stat::AttackPower, 0.01f);
  gains->AddPercentageStatMod(Stat::Armor, Target::Hero, Stat::AttackPower, 0.5f);
  // There is no castle in this world, so the first gain adds nothing. The others add 0.01 x 200 =
  // 2 and 0.5 x 8 = 4 points. The percentage is a share of the hero's stat given as points, not a
  // multiplier of attack power.
  EXPECT_FLOAT_EQ(Power(), 106);
  hero.Set(Stat::HP, 500);
  EXPECT_FLOAT_EQ(Power(), 109);
  hero.Set(Stat::Thorns, 1);
  // The two gains with an effect and the change of HP make three refreshes. Thorns is not referred
  // to, so changing it is not passed on.
  EXPECT_EQ(refreshes, 3);

  gains->InitializeDictionaries();
  hero.Set(Stat::HP, 600);
  EXPECT_EQ(Power(), 100);
}

TEST_F(ModifiersTest, AHeroThatRefersToTheStatItRaisesSettles) {
  const auto hero = TestUnit::Hero({{Stat::Armor, 100}});
  hero.object->SetTag("Player");
  hero.object->AddComponent<RelicsReferenceStatMod>()->AddAdditiveStatMod(Stat::Armor, Target::Hero,
                                                                          Stat::Armor, 0.5f);
  // The raised armor is its own source, so the value has to settle where x = 100 + 0.5x, which is
  // 200. A single pass would stop at 150, and a refresh that never came to rest would hang here.
  EXPECT_FLOAT_EQ(hero.stats->GetStat(Stat::Armor), 200);
}

}  // namespace
}  // namespace keepward
