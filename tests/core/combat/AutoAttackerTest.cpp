/*
 * Drives an AutoAttacker among test units in simulated time and checks when it takes, keeps and
 * drops a target, how far it reaches, when it strikes and how a taunt overrides its own choice.
 * Two clocks govern most of the timings: a search for targets every half second, and a strike
 * cooldown set by AttackSpeed. The waits end shortly before or after a tick of these clocks, so a
 * changed wait or an extra frame can put a check on the wrong side.
 */
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using enum Stat;
using testing::ElementsAre;

class AutoAttackerTest : public WorldTest {
 protected:
  /// It notices enemies within 3 and strikes those within 2, once a second.
  static TestUnit Guard() {
    return TestUnit::Hero(
        {{AttackPower, 10}, {AttackSpeed, 1}, {SetTargetRadius, 3}, {AttackRangeRadius, 2}},
        Vec2(0), "TestAttacker: {hitsAtOnce: true}");
  }
};

class SearchCounter final : public AutoAttacker {
 public:
  int searches = 0;

 private:
  // Counts the call and finds nothing, so the searches go on. Being private does not matter, as
  // the base class reaches it by virtual dispatch.
  void LookForTargets() override { ++searches; }
};

TEST_F(AutoAttackerTest, KeepsItsTargetUntilASearchFindsItUnfit) {
  const std::function<void(const TestUnit&)> waysToLoseIt[] = {
      [](const TestUnit& unit) {
        // At 2.2 it is closer than its former 2.5 and still within the notice radius of 3, yet the
        // next search must give it up for the one at 2.1.
        unit.object->SetPosition({0, 2.2f});
      },
      [](const TestUnit& unit) { unit.health->KillRaise(); },
      [](const TestUnit& unit) { unit.target->SwitchUntargetable(true); },
      [](const TestUnit& unit) { Destroy(unit.object); },
  };
  for (const auto& lose : waysToLoseIt) {
    Restart();
    const auto guard = Guard();
    const auto first = TestUnit::Enemy({}, {2.5f, 0});
    RunFrames();
    // Made only after the guard has settled on the first enemy. The search at 0.5 s then sees a
    // closer one and must not switch.
    const auto nearer = TestUnit::Enemy({}, {-2.1f, 0});
    RunSeconds(0.6f);
    EXPECT_TRUE(guard.attacker->IsTargeting(first.target));

    lose(first);
    // This ends at about 0.9 s, before the search due at 1 s; the next wait passes it.
    RunSeconds(0.3f);
    EXPECT_FALSE(guard.attacker->IsTargeting(nearer.target));
    RunSeconds(0.2f);
    EXPECT_TRUE(guard.attacker->IsTargeting(nearer.target));
  }
}

TEST_F(AutoAttackerTest, SearchesKeepTheirRhythmThroughLongFrames) {
  const auto counter = Make("components: {StatsSystem: }")->AddComponent<SearchCounter>();
  // These frames cover 9.8 s. One search comes in the first frame and 19 more fall due every half
  // second up to 9.5 s. If each interval began at the end of the frame that searched, they would
  // be 0.6 s apart and only 17 would fit.
  for (int i = 0; i < 49; ++i) world->RunFrame(0.2f);
  EXPECT_EQ(counter->searches, 20);

  // Every half second, in frames of 0.3 s: after the frames that end at 0.3, 0.6 and 1.2 s.
  const auto slow = Make("components: {StatsSystem: }")->AddComponent<SearchCounter>();
  // Turns each 0.15 s step into 0.3 s of game time, so the searches must follow scaled time.
  Time::SetScale(2);
  std::vector<int> counts;
  for (int i = 0; i < 4; ++i) {
    world->RunFrame(0.15f);
    counts.push_back(slow->searches);
  }
  EXPECT_THAT(counts, ElementsAre(1, 2, 2, 3));
}

TEST_F(AutoAttackerTest, RangesGrowByTheOffsetAndTheMargin) {
  const auto guard = TestUnit::Hero({{SetTargetRadius, 3}, {AttackRangeRadius, 2}}, Vec2(0),
                                    "TestAttacker: {myRangeRadiusOffset: 0.5}");
  // The offset of 0.5 makes the strike range 2.5 and the notice range 3.5. The margin adds 0.2 to
  // the strike range, which puts the limit at 2.7.
  const auto at = [](float x) { return TestUnit::Enemy({}, {x, 0}).target; };
  EXPECT_TRUE(guard.attacker->IsInAttackRange(at(2.5f)));
  EXPECT_FALSE(guard.attacker->IsInAttackRange(at(2.6f)));
  EXPECT_TRUE(guard.attacker->IsInAttackRangeOffset(at(2.69f)));
  EXPECT_FALSE(guard.attacker->IsInAttackRangeOffset(at(2.71f)));
  EXPECT_TRUE(guard.attacker->IsInSetTargetRange(at(3.5f)));
  EXPECT_FALSE(guard.attacker->IsInAttackRange(nullptr));
}

TEST_F(AutoAttackerTest, StrikesAtOnceThenByItsCooldownAndNotWhenDead) {
  const auto guard = Guard();
  const auto enemy = TestUnit::Enemy({}, {1, 0});
  RunFrames();
  EXPECT_EQ(enemy.Health(), 90);
  // Strikes fall due 1 s and 2 s after the first, and the third is still to come: 90 - 2 * 10 =
  // 70.
  RunSeconds(2.5f);
  EXPECT_EQ(enemy.Health(), 70);
  guard.health->KillRaise();
  RunSeconds(2);
  EXPECT_EQ(enemy.Health(), 70);
}

TEST_F(AutoAttackerTest, AttacksAgainOnceItsSpeedReturnsFromZero) {
  const auto guard = Guard();
  const auto enemy = TestUnit::Enemy({}, {1, 0});
  guard.Set(AttackSpeed, 0);
  RunSeconds(3);
  // The first strike needs no cooldown and lands even at speed zero, but no second one follows.
  EXPECT_EQ(enemy.Health(), 90);

  guard.Set(AttackSpeed, 2);
  // Speed 2 means a cooldown of 0.5 s, counted from the change: the 3 s already waited earn no
  // early strike.
  RunSeconds(0.4f);
  EXPECT_EQ(enemy.Health(), 90);
  RunSeconds(0.2f);
  EXPECT_EQ(enemy.Health(), 80);
}

TEST_F(AutoAttackerTest, ATauntHoldsUntilItsTimeItsReachOrTheTaunterEnds) {
  const std::function<void(const TestUnit&)> waysToEndIt[] = {
      [this](const TestUnit&) { RunSeconds(1); },
      [](const TestUnit& taunter) {
        taunter.object->SetPosition({5.5f, 0});
      },
      [](const TestUnit& taunter) { taunter.health->KillRaise(); },
      [](const TestUnit& taunter) { Destroy(taunter.object); },
  };
  for (const auto& end : waysToEndIt) {
    Restart();
    const auto guard = Guard();
    const auto near = TestUnit::Enemy({}, {2.5f, 0});
    // Within reach only by the edge of its body and the margin.
    const auto taunter = TestUnit::Enemy({}, {5.3f, 0});
    std::vector<std::string> events;
    guard.attacker->OnNewTarget.Subscribe(&listener, [&] { events.push_back("target"); });
    guard.attacker->OnTaunted.Subscribe(&listener, [&] { events.push_back("taunted"); });
    guard.attacker->OnUnTaunted.Subscribe(&listener, [&] { events.push_back("freed"); });

    guard.attacker->Taunt(taunter.target, 1.9f, 5);
    RunSeconds(0.6f);
    EXPECT_TRUE(guard.attacker->IsTargeting(taunter.target));
    end(taunter);
    RunSeconds(0.5f);
    EXPECT_TRUE(guard.attacker->IsTargeting(near.target));
    // The only "target" comes before "taunted". Going back to the near enemy after "freed" raises
    // no second one.
    EXPECT_THAT(events, ElementsAre("target", "taunted", "freed"));
  }
}

TEST_F(AutoAttackerTest, ItsOwnDeathEndsATauntAtOnce) {
  // The second kind of attacker knows of the death only from its unit's hit points.
  for (const auto* kind : {"", "TestAttacker: remove, HeroAttack: {}"}) {
    const auto guard = TestUnit::Hero({}, Vec2(0), kind);
    // Fetched by its base type, since the second kind of unit has no TestAttacker.
    const auto attacker = guard.Get<AutoAttacker>();
    attacker->Taunt(TestUnit::Enemy().target, 5, 5);
    guard.health->KillRaise();
    // No frame has run since the death, so the taunt must end within the call and not at the next
    // search.
    EXPECT_FALSE(attacker->IsTaunted()) << kind;
    EXPECT_FALSE(attacker->GetTarget()) << kind;
  }
}

}  // namespace
}  // namespace keepward
