/*
 * Tests how a unit's handler stacks, ticks, expires and clears Poison, Burn, Freeze and Break. The
 * helpers build units that carry a handler, and Listen records its applied and removed notices in
 * two lists, so a test can check both what is announced and what is silent. Bonuses of the run are
 * set on one GlobalSpecialStatsManager shared by the test's units. Much of the timing rests on a
 * rhythm that belongs to the unit and not to the stack: the first damage falls about 1.5 s into
 * its life and then every 2 s, so the waits stop just short of those moments or just past them.
 */
#include "abilities/status/StatusEffectHandler.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "core/util/UtilsClass.h"
#include "defenders/hero/HeroAttack.h"
#include "engine/animation/DamageNumberPool.h"
#include "engine/content/ContentLibrary.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {

// Lets GoogleTest print a notice readably when a check fails. It finds this overload through the
// namespace of the argument's type, so it must stay outside the unnamed namespace below.
void PrintTo(const StatusEffectHandler::OnSEStacksArgs& args, std::ostream* out) {
  *out << EnumName(args.StatusEffect) << " x" << args.NStacks;
}

namespace {

using enum StatusEffect;
using Args = StatusEffectHandler::OnSEStacksArgs;
using testing::ElementsAre;
using testing::IsEmpty;

/// When its unit dies it runs an area query elsewhere, as an exploding enemy's death might.
class QueryOnDeath final : public Component {
 public:
  Vec2 where{0};

 private:
  void Awake() override {
    // Bound to the unit's own HealthSystem, so the query runs inside the blow that kills it, while
    // the one who dealt the blow may still be going through its targets.
    GetComponent<HealthSystem>()->OnDied.Subscribe(this, &QueryOnDeath::Query);
  }
  // The result is of no interest; what matters is that the call overwrites the buffer shared by
  // area queries.
  void Query() const { UtilsClass::OverlapCircleAllScaled(where, 1, UtilsClass::_colliderBuffer); }

  DESIGNER_FIELDS(QueryOnDeath, where)
};

class StatusEffectHandlerTest : public WorldTest {
 protected:
  static constexpr std::string_view kCarrier =
      "StatusEffectHandler: {}, TemporaryStatModifiers: {}";

  StatusEffectHandlerTest() {
    // The component type must be known before a unit's YAML can name it.
    Register<QueryOnDeath>();
    global = Make("components: {GlobalSpecialStatsManager: {}}")
                 ->GetComponent<GlobalSpecialStatsManager>();
  }

  // Extra components are appended as YAML after the handler's. Left empty, they leave only a
  // trailing comma.
  static TestUnit Enemy(Vec2 at = Vec2(0), float hp = 1000, std::string_view more = {}) {
    return TestUnit::Enemy({{Stat::HP, hp}, {Stat::MovementSpeed, 2}}, at,
                           fmt::format("{}, {}", kCarrier, more));
  }
  /// On the defenders' side: a unit with the hero's attacker.
  static TestUnit Defender() {
    return TestUnit::Hero({{Stat::HP, 1000}}, Vec2(0),
                          fmt::format("{}, HeroAttack: {{}}", kCarrier));
  }
  static Ref<StatusEffectHandler> Handler(const TestUnit& unit) {
    return unit.Get<StatusEffectHandler>();
  }

  /// Every notice of the unit's handler, applied and removed apart.
  void Listen(const TestUnit& unit) {
    Handler(unit)->OnSEApplied.Subscribe(&listener,
                                         [this](const Args& args) { applied.push_back(args); });
    Handler(unit)->OnSERemoved.Subscribe(&listener,
                                         [this](const Args& args) { removed.push_back(args); });
  }
  /// How often the unit is hurt.
  void CountBlows(const TestUnit& unit) {
    unit.health->OnDamaged.Subscribe(&listener, [this] { ++blows; });
  }

  Ref<GlobalSpecialStatsManager> global;
  std::vector<Args> applied;
  std::vector<Args> removed;
  int blows = 0;
};

TEST_F(StatusEffectHandlerTest, StacksStopAtTwentyButEveryApplicationIsAnnounced) {
  // The notice carries the total after the application and not the number added: 18 and 5 more
  // announce 20.
  struct Case {
    int before, added, after;
  };
  for (const auto [before, added, after] :
       {Case{0, 25, 20}, Case{18, 5, 20}, Case{20, 3, 20}, Case{4, 3, 7}, Case{4, 0, 4}}) {
    applied.clear();
    const auto unit = Enemy();
    Listen(unit);
    // Skipped for 0, so the first case meets a unit that has never carried the effect.
    if (before > 0) Handler(unit)->ApplyStatusEffect(Poison, before, true);
    Handler(unit)->ApplyStatusEffect(Poison, added, true);
    EXPECT_EQ(Handler(unit)->GetStatusEffectStacks(Poison), after) << before << " + " << added;
    EXPECT_EQ(applied.back(), (Args{after, Poison})) << before << " + " << added;
    EXPECT_EQ(Handler(unit)->HasMaxStacks(Poison), after == 20);
  }
}

TEST_F(StatusEffectHandlerTest, OnlyAnEnemyWinsTheRandomExtraStackWhichComesFirst) {
  // A value of 1 makes the extra stack certain, so only its kind is left to chance. It is never
  // the effect being applied, which is why two effects are counted below.
  global->AddSpecialStat(SpecialStat::RandomExtraSE, 1);
  const auto enemy = Enemy();
  Listen(enemy);
  Handler(enemy)->ApplyStatusEffect(Poison, 2, true);
  ASSERT_EQ(applied.size(), 2u);
  EXPECT_THAT(applied[0].StatusEffect, testing::AnyOf(Break, Burn, Freeze));
  EXPECT_EQ(applied[0].NStacks, 1);
  EXPECT_EQ(applied[1], (Args{2, Poison}));
  EXPECT_EQ(Handler(enemy)->NStatusEffects(), 2);

  applied.clear();
  const auto defender = Defender();
  Listen(defender);
  Handler(defender)->ApplyStatusEffect(Poison, 2, true);
  EXPECT_THAT(applied, ElementsAre(Args{2, Poison}));
}

TEST_F(StatusEffectHandlerTest, BonusesOfTheRunAddToTheIntensityOfEnemiesOnly) {
  // Poison and Burn deal 2 a stack, and both bonuses ask for Break.
  struct Case {
    StatusEffect effect;
    SpecialStat bonus;
    std::vector<StatusEffect> alsoCarried;
    float expected;
  };
  // Five stacks at 2 each make 10, and a bonus of 0.5 that takes hold makes 15. SE3ExtraEffect
  // counts the asked effect among the three: Poison with Freeze is two and gives 10, with Burn as
  // well it gives 15.
  const std::vector<Case> cases = {
      {Poison, SpecialStat::BeakPoisonDamage, {}, 10},
      {Poison, SpecialStat::BeakPoisonDamage, {Break}, 15},
      {Poison, SpecialStat::BeakPoisonDamage, {Freeze}, 10},
      {Burn, SpecialStat::FreezeBurnDamage, {Freeze}, 10},
      {Burn, SpecialStat::FreezeBurnDamage, {Break}, 15},
      {Burn, SpecialStat::BeakPoisonDamage, {Break}, 10},
      {Poison, SpecialStat::SE3ExtraEffect, {Freeze}, 10},
      {Poison, SpecialStat::SE3ExtraEffect, {Freeze, Burn}, 15},
  };
  for (const Case& each : cases) {
    const auto enemy = Enemy();
    const auto defender = Defender();
    global->AddSpecialStat(each.bonus, 0.5f);
    // Both sides get the same stacks under the same bonus, so a difference can come only from the
    // side the unit is on.
    for (const auto& unit : {enemy, defender}) {
      for (const StatusEffect other : each.alsoCarried)
        Handler(unit)->ApplyStatusEffect(other, 1, true);
      Handler(unit)->ApplyStatusEffect(each.effect, 5, true);
    }
    const auto name =
        fmt::format("{} with {} and {} more", each.effect, each.bonus, each.alsoCarried.size());
    EXPECT_EQ(Handler(enemy)->GetModIntensity(each.effect, 5), each.expected) << name;
    EXPECT_EQ(Handler(defender)->GetModIntensity(each.effect, 5), 10) << name;
    // Clears the bonus for the next case. AddSpecialStat replaces the value: were the 0.5 of the
    // first two cases summed, the second would give 20 and not 15.
    global->AddSpecialStat(each.bonus, 0);
  }
  EXPECT_EQ(Handler(Enemy())->GetModIntensity(Poison, 0), 0);
}

TEST_F(StatusEffectHandlerTest, TicksKeepTheirOwnRhythmAndNotTheTimeOfApplication) {
  // Stacks of 5 s: one applied just before a tick is ticked three times, one just after twice.
  global->AddSpecialStat(SpecialStat::PoisonExtraDuration, -3);
  const auto before = Enemy();
  const auto after = Enemy({3, 0});
  RunSeconds(1.4f);
  // Ticks fall at about 1.5, 3.5, 5.5 and 7.5 s. This stack lives from 1.4 to 6.4 s and meets
  // three of them; the one applied at 1.6 s lives to 6.6 s and meets two.
  Handler(before)->ApplyStatusEffect(Poison, 1, true);
  RunSeconds(0.2f);
  Handler(after)->ApplyStatusEffect(Poison, 1, true);
  RunSeconds(8);
  EXPECT_EQ(before.Health(), 1000 - 3 * 2);
  EXPECT_EQ(after.Health(), 1000 - 2 * 2);
  EXPECT_FALSE(Handler(after)->HasStatusEffect(Poison));
}

TEST_F(StatusEffectHandlerTest, TickNumbersShowUnlessThePlayerHasSwitchedDamageNumbersOff) {
  const auto numbers = [] {
    std::vector<int> shown;
    for (const auto& number : Content().Find<DamageNumberPool>("PoisonPopup")->Showing()) {
      shown.push_back(number->Value());
    }
    return shown;
  };
  const auto unit = Enemy();
  Handler(unit)->ApplyStatusEffect(Poison, 2, true);
  // The two stacks tick together and show a single number, 2 * 2 = 4.
  RunSeconds(1.6f);
  EXPECT_THAT(numbers(), ElementsAre(4));
  Make(
      "components: {SettingsManager: {settings: [{Key: ShowDamagePopups, PlayerPrefKey: "
      "ShowDamagePopups, DefaultValue: 0}]}}");
  // Takes in the second tick, at 3.5 s, and gives the first number time to fade. The health of
  // 1000 - 2 * 4 shows that the tick still hurt, though it showed nothing.
  RunSeconds(2);
  EXPECT_THAT(numbers(), IsEmpty());
  EXPECT_EQ(unit.Health(), 992);
}

TEST_F(StatusEffectHandlerTest, StacksExpireOneByOneAndKeepTheDurationTheyWereGiven) {
  const auto unit = Enemy();
  Listen(unit);
  Handler(unit)->ApplyStatusEffect(Poison, 1, true);
  // A relic of the run lengthens only the stacks that come after it.
  global->AddSpecialStat(SpecialStat::PoisonExtraDuration, 2);
  Handler(unit)->ApplyStatusEffect(Poison, 1, true);
  // The first stack lasts 8 s and the second 10 s. The clock stops at 7.6, 8.6 and 10.6 s, and
  // each notice gives the stacks that remain.
  RunSeconds(7.6f);
  EXPECT_THAT(removed, IsEmpty());
  RunSeconds(1);
  EXPECT_THAT(removed, ElementsAre(Args{1, Poison}));
  RunSeconds(2);
  EXPECT_THAT(removed, ElementsAre(Args{1, Poison}, Args{0, Poison}));
  EXPECT_FALSE(Handler(unit)->HasStatusEffect(Poison));
}

TEST_F(StatusEffectHandlerTest, BreakAndFreezeHoldModifiersOnlyWhileTheyLast) {
  const auto unit = Enemy();
  Handler(unit)->ApplyStatusEffect(Freeze, 5, true);
  Handler(unit)->ApplyStatusEffect(Break, 5, true);
  // They take hold at the next step of the half-second rhythm.
  RunSeconds(0.6f);
  // Five stacks at 0.04 make 0.2, so the speed falls from 2 to 1.6 and the damage received grows
  // by a fifth.
  EXPECT_FLOAT_EQ(unit.stats->GetStat(Stat::MovementSpeed), 2 * (1 - 5 * 0.04f));
  EXPECT_FLOAT_EQ(unit.stats->GetStat(Stat::ExtraDamageReceived), 5 * 0.04f);
  RunSeconds(2);
  EXPECT_FLOAT_EQ(unit.stats->GetStat(Stat::MovementSpeed), 2 * (1 - 5 * 0.04f)) << "renewed";
  EXPECT_EQ(unit.Health(), 1000) << "they never hurt";

  Handler(unit)->RemoveAllStacks(Freeze);
  // The speed is checked after another step of the rhythm and not straight after the removal.
  // Break's modifier has to stay, since the two effects are held apart.
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(unit.stats->GetStat(Stat::MovementSpeed), 2);
  EXPECT_FLOAT_EQ(unit.stats->GetStat(Stat::ExtraDamageReceived), 5 * 0.04f);
}

TEST_F(StatusEffectHandlerTest, TriggeringDealsWhatIsLeftToTickEvenEarlyInALife) {
  // Whatever the clock says when the unit arrives, two stacks of 8 s have four ticks each left.
  RunSeconds(10);
  const auto unit = Enemy();
  Listen(unit);
  Handler(unit)->ApplyStatusEffect(Poison, 2, true);
  Handler(unit)->TriggerAllStacks(Poison);
  // Two stacks with four ticks left at 2 each cost 16 at once, leaving 984, and the stacks are
  // used up.
  EXPECT_EQ(unit.Health(), 1000 - 2 * 4 * 2);
  EXPECT_FALSE(Handler(unit)->HasStatusEffect(Poison));
  EXPECT_THAT(removed, ElementsAre(Args{0, Poison}));

  Handler(unit)->TriggerAllStacks(Burn);
  EXPECT_EQ(unit.Health(), 1000 - 2 * 4 * 2) << "nothing to trigger";
}

TEST_F(StatusEffectHandlerTest, ASplashHurtsEveryOtherUnitItFoundThoughADeathQueriesElsewhere) {
  // Burn splashes 0.8 around its carrier. The first neighbour dies of it and its death fills the
  // shared buffer with the far units.
  const auto carrier = Enemy();
  // Its 2 health is exactly what one tick of a single stack takes, so it dies during the splash.
  const auto doomed = Enemy({0.4f, 0}, 2, "QueryOnDeath: {where: [10, 0]}");
  const auto neighbour = Enemy({-0.4f, 0});
  const auto hero = TestUnit::Hero({{Stat::HP, 100}}, {0, 0.3f});
  std::vector<TestUnit> far;
  // All three lie within the radius of 1 around (10, 0) that the dying unit queries. A splash that
  // went on reading the shared buffer would hurt them in place of those next to the carrier.
  for (const float x : {9.8f, 10.0f, 10.2f}) far.push_back(Enemy({x, 0}));
  const auto outside = Enemy({1.5f, 0});

  Handler(carrier)->ApplyStatusEffect(Burn, 1, true);
  CountBlows(neighbour);
  RunSeconds(1.6f);
  EXPECT_EQ(carrier.Health(), 998);
  EXPECT_TRUE(doomed.health->IsDead());
  EXPECT_EQ(neighbour.Health(), 998);
  // One blow exactly: the neighbour is neither missed nor hurt twice when the buffer changes under
  // the splash.
  EXPECT_EQ(blows, 1);
  EXPECT_EQ(hero.Health(), 98) << "a friend of the carrier's foes stands in the fire too";
  for (const auto& each : far) EXPECT_EQ(each.Health(), 1000);
  EXPECT_EQ(outside.Health(), 1000);

  // The next tick passes over the fallen neighbour: no number floats over it.
  RunSeconds(2);
  const auto burns = Content().Find<DamageNumberPool>("BurnPopup")->Showing();
  // One number each for the carrier, the living neighbour and the hero; those of the first tick
  // have gone by now.
  EXPECT_EQ(burns.size(), 3u);
  for (const auto& number : burns) {
    EXPECT_NE(number->Origin(), doomed.target->GetDamagePopupLocation());
  }
}

TEST_F(StatusEffectHandlerTest, DeathWipesEveryEffectSilentlyAndARevivalStartsAfresh) {
  // Poison kills with its first tick; Burn, next in line, then has nothing to tick.
  const auto unit = Enemy(Vec2(0), 3);
  Listen(unit);
  Handler(unit)->ApplyStatusEffect(Poison, 2, true);
  Handler(unit)->ApplyStatusEffect(Burn, 2, true);
  // The effect's visual is a child of the unit, found by name, and must follow the stacks: on with
  // the first, off at death.
  const auto look = unit.object->Find("PoisonLook");
  ASSERT_TRUE(look);
  EXPECT_TRUE(look->IsActiveSelf());
  RunSeconds(1.6f);
  EXPECT_TRUE(unit.health->IsDead());
  // Two stacks deal 4 to a unit with 3 health, and the health stops at 0.
  EXPECT_EQ(unit.Health(), 0);
  EXPECT_EQ(Handler(unit)->NStatusEffects(), 0);
  EXPECT_THAT(removed, IsEmpty());
  EXPECT_FALSE(look->IsActiveSelf());

  applied.clear();
  Handler(unit)->ApplyStatusEffect(Poison, 2, true);
  EXPECT_THAT(applied, IsEmpty()) << "the dead take nothing";

  unit.health->Revive(1.0f);
  Handler(unit)->ApplyStatusEffect(Poison, 1, true);
  EXPECT_TRUE(look->IsActiveSelf());
  // The rhythm starts again with the revival, so the tick comes about 1.5 s later. Had the old one
  // gone on, it would have come only after 1.9 s, too late for the last check.
  RunSeconds(1.4f);
  EXPECT_EQ(unit.Health(), 3);
  RunSeconds(0.2f);
  EXPECT_EQ(unit.Health(), 1);
}

TEST_F(StatusEffectHandlerTest, AUnitBackFromItsPoolTicksAgainWithoutARevival) {
  const auto unit = Enemy();
  Handler(unit)->ApplyStatusEffect(Poison, 1, true);
  // The stack outlives the time spent inactive, as nothing is applied again afterwards. One tick
  // of 2 is expected once the unit is back.
  unit.object->SetActive(false);
  RunSeconds(1);
  unit.object->SetActive(true);
  RunSeconds(1.6f);
  EXPECT_EQ(unit.Health(), 998);
}

TEST_F(StatusEffectHandlerTest, RemovingAnnouncesNoStacksEvenForAnAbsentEffect) {
  const auto unit = Enemy();
  Listen(unit);
  Handler(unit)->ApplyStatusEffect(Poison, 3, true);
  Handler(unit)->ApplyStatusEffect(Burn, 2, true);
  Handler(unit)->RemoveAllStacks(Freeze);
  // Cleansing takes the stacks away without a notice, unlike RemoveAllStacks, which announces 0
  // even for the Freeze this unit never had. RemoveAllSE then announces Poison alone, the one
  // effect left.
  Handler(unit)->CleanseStatusEffect(Burn);
  EXPECT_THAT(removed, ElementsAre(Args{0, Freeze}));
  EXPECT_FALSE(Handler(unit)->HasStatusEffect(Burn));
  Handler(unit)->RemoveAllSE();
  EXPECT_THAT(removed, ElementsAre(Args{0, Freeze}, Args{0, Poison}));
  EXPECT_EQ(Handler(unit)->NStatusEffects(), 0);
  EXPECT_FALSE(unit.object->Find("PoisonLook")->IsActiveSelf());
}

TEST_F(StatusEffectHandlerTest, TheMostIntenseEffectWinsTiesByItsPlaceWhichANewcomerMayTakeOver) {
  const auto unit = Enemy();
  const auto handler = Handler(unit);
  EXPECT_EQ(handler->GetMostIntenseStatusEffect(), None);
  handler->ApplyStatusEffect(Poison, 3, true);
  handler->ApplyStatusEffect(Burn, 3, true);
  // Both have 3 stacks, and the one applied earlier wins the tie. One more stack then puts Burn
  // ahead with 4.
  EXPECT_EQ(handler->GetMostIntenseStatusEffect(), Poison);
  handler->ApplyStatusEffect(Burn, 1, true);
  EXPECT_EQ(handler->GetMostIntenseStatusEffect(), Burn);
  handler->RemoveAllStacks(Poison);
  // Freeze ties with Burn at 4 stacks and wins although it came later, because it takes the place
  // in front that Poison left free. The order of places is therefore not always the order of
  // application.
  handler->ApplyStatusEffect(Freeze, 4, true);
  EXPECT_EQ(handler->GetMostIntenseStatusEffect(), Freeze) << "in Poison's old place";
}

}  // namespace
}  // namespace keepward
