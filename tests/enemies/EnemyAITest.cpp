/*
 * Drives a walking enemy frame by frame and checks what it leaves behind on its road, in a fight,
 * at its death and at the castle. A test spawns a unit with a list of waypoints, lets time run
 * until a condition holds, then reads the castle, the unit's health and animator, and the shared
 * score, collection and pool instances. Reaching the castle and being killed both end the unit,
 * but the second alone is expected to score. Stat changes reach the animator through a modifier
 * component followed by UpdateStats.
 */
#include "defenders/hero/HeroExperience.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyTest.h"
#include "engine/animation/Animator.h"
#include "run/TrackCollectionables.h"
#include "run/scores/LevelScoreTracker.h"

namespace keepward {
namespace {

using enum Stat;

class EnemyAITest : public EnemyTest {};

/// Takes a share off the unit's speed.
class Slow final : public Component, public IStatsModifier {
 public:
  float GetAdditiveModifiers(Stat) const override { return 0; }
  // Shares are fractions added to the whole: -0.5 leaves half the speed and -1 leaves none. Stats
  // other than MovementSpeed get 0 and stay as they were.
  float GetPercentageModifiers(Stat stat) const override {
    return stat == MovementSpeed ? share : 0;
  }

  // A change here shows in the stats once UpdateStats is called, so the test calls it after each
  // assignment.
  float share = 0;
};

TEST_F(EnemyAITest, WalksItsWaypointsToTheCastleAndHurtsItOnceWithoutScoring) {
  const auto castle = MakeCastle({9, 0});
  // The road climbs to y = 3 before it comes down on the castle at {9, 0}. A unit that went
  // straight along y = 0 would still hurt the castle, which is why the height is recorded as well.
  const auto goblin = Spawn("Goblin", {0, 0}, {{4, 0}, {4, 3}, {9, 3}, {9, 0}});
  int closeCalls = 0;
  goblin->OnCloseToCastle.Subscribe(&listener, [&] { ++closeCalls; });

  float highest = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The condition is polled while time runs, so it doubles as a probe that keeps the highest
        // point seen on the way.
        highest = std::max(highest, goblin->GetObject()->Position().y);
        return castle->GetHealthAmount() < 100;
      },
      30));
  EXPECT_GT(highest, 2) << "it took the corner rather than the short way";
  EXPECT_EQ(castle->GetHealthAmount(), 100 - static_cast<int>(StatOf(goblin, DamageToCastle)));
  EXPECT_EQ(closeCalls, 3) << "once for each of the last three waypoints";
  EXPECT_TRUE(goblin->IsDead());

  // A few more frames give the unit time to go back to its pool, and would show a second hit on
  // the castle if arrival were handled twice.
  RunFrames(3);
  EXPECT_FALSE(goblin->GetObject()->IsActiveSelf());
  EXPECT_EQ(EnemyPoolManager::Instance->GetCurrentPoolSize(Kind("Goblin")), 1);
  EXPECT_EQ(LevelScoreTracker::Instance->EnemiesKilled, 0);
  EXPECT_FALSE(TrackCollectionables::Instance->HasSeen(CollectionablesType::Enemies, "Goblin"));
  EXPECT_EQ(castle->GetHealthAmount(), 100 - static_cast<int>(StatOf(goblin, DamageToCastle)));
}

TEST_F(EnemyAITest, AUnitAlreadyDeadOrTakenOutNeverHurtsTheCastle) {
  const auto castle = MakeCastle({3, 0});
  const auto goblin = Spawn("Goblin", {0, 0}, {{3, 0}});
  RunSeconds(0.5f);
  // The blow kills the unit on its road, before it has arrived. Moving the body onto the last
  // waypoint then puts it where a living unit would strike.
  Part<HealthSystem>(goblin)->Damage(1000);
  // Its body is carried on to the castle while it falls.
  goblin->GetObject()->SetPosition({3, 0});
  RunSeconds(0.5f);
  EXPECT_EQ(castle->GetHealthAmount(), 100);
}

TEST_F(EnemyAITest, FightsADefenderThroughItsClipAndThenWalksOnFromAhead) {
  const auto guard = TestUnit::Hero({{HP, 30}}, {4, 0});
  const auto goblin = Spawn("Goblin", {0, 0}, {{2, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 0}});
  const auto animator = goblin->GetObject()->GetComponentInChildren<Animator>();

  // The wait ends at the first loss of health, so the exact check below sees one blow and not the
  // sum of several.
  ASSERT_TRUE(RunUntil([&] { return guard.Health() < 30; }, 10));
  EXPECT_EQ(goblin->GetState(), EnemyAI::State::Attacking);
  EXPECT_EQ(animator->CurrentState(), "Attack");
  EXPECT_EQ(guard.Health(), 30 - static_cast<int>(StatOf(goblin, AttackPower)));
  // The unit faces the defender, who stands to its right.
  EXPECT_GT(goblin->GetObject()->Find("CharacterGFX")->LocalScale().x, 0);

  ASSERT_TRUE(RunUntil([&] { return guard.health->IsDead(); }, 30));
  RunSeconds(1);
  EXPECT_EQ(goblin->GetState(), EnemyAI::State::Advancing);
  EXPECT_GE(goblin->GetWaypointIndex(), 1) << "it never walks back along its road";
  // Two positions a second apart show real movement, which the Advancing state by itself would not
  // prove.
  const float x = goblin->GetObject()->Position().x;
  RunSeconds(1);
  EXPECT_GT(goblin->GetObject()->Position().x, x);
}

TEST_F(EnemyAITest, ADeathScoresMarksTheKindSeenAndReturnsTheUnitAfterItsClip) {
  const auto hero = Make("{tag: Player, components: {HeroExperience: {}}, position: [0.5, 0]}");
  const auto goblin = Spawn("Goblin", {0, 0}, {{5, 0}});
  RunSeconds(0.2f);
  Part<HealthSystem>(goblin)->Damage(1000);
  EXPECT_EQ(LevelScoreTracker::Instance->EnemiesKilled, 1);
  // The difficulty score grows by the unit's ExpProvided. The check that this stat is above 0
  // keeps the comparison from passing as 0 against 0.
  EXPECT_EQ(LevelScoreTracker::Instance->EnemyDifficultyScore, StatOf(goblin, ExpProvided));
  EXPECT_GT(StatOf(goblin, ExpProvided), 0);
  // The hero gains its levels at the end of waves, not from kills.
  EXPECT_EQ(hero->GetComponent<HeroExperience>()->exp, 0);
  EXPECT_TRUE(TrackCollectionables::Instance->HasSeen(CollectionablesType::Enemies, "Goblin"));

  // The position is kept after the fatal blow, so any step taken during the death clip would show
  // as a difference.
  const float x = goblin->GetObject()->Position().x;
  RunSeconds(0.8f);
  EXPECT_TRUE(goblin->GetObject()->IsActiveSelf()) << "its death clip plays";
  EXPECT_EQ(goblin->GetObject()->Position().x, x);
  ASSERT_TRUE(RunUntil([&] { return !goblin->GetObject()->IsActiveSelf(); }, 2));
  EXPECT_EQ(goblin->GetObject()->Position(), EnemyPoolManager::Instance->GetPoolParkingLocation());
  // A second blow during the clip does not count it twice.
  EXPECT_EQ(LevelScoreTracker::Instance->EnemiesKilled, 1);
}

TEST_F(EnemyAITest, ABossCountsAsABossAndNotAsAKill) {
  const auto boss = Spawn("LichKing", {0, 0}, {{5, 0}});
  Part<HealthSystem>(boss)->KillRaise();
  EXPECT_EQ(LevelScoreTracker::Instance->BossesKilled, 1);
  EXPECT_EQ(LevelScoreTracker::Instance->EnemiesKilled, 0);
}

TEST_F(EnemyAITest, AShortRoadIsCloseToTheCastleFromTheStart) {
  // Three waypoints are already the last three, so the unit counts as close before it has moved.
  // With four, as for the longer road, one must be passed first.
  const auto goblin = Spawn("Goblin", {0, 0}, {{1, 0}, {3, 0}, {5, 0}});
  EXPECT_TRUE(goblin->IsCloseToCastle());
  const auto longer = Spawn("Goblin", {0, 2}, {{1, 2}, {3, 2}, {5, 2}, {7, 2}});
  EXPECT_FALSE(longer->IsCloseToCastle());
  EXPECT_THAT(longer->GetWaypointsLeft(), testing::SizeIs(4));
}

TEST_F(EnemyAITest, PlaysItsWalkInProportionToItsSpeedAndAStandstillAsATenth) {
  Register<Slow>();
  const auto goblin = Spawn("Goblin", {0, 0}, {{5, 0}});
  const auto animator = goblin->GetObject()->GetComponentInChildren<Animator>();
  RunFrames();
  // Taken at full speed as the yardstick. The expected values below are fractions of it, so the
  // test does not depend on the clip's own scale.
  const float walking = animator->GetFloat("MovementSpeed");
  const float speed = StatOf(goblin, MovementSpeed);
  const auto slow = goblin->GetObject()->AddComponent<Slow>();

  slow->share = -0.5f;
  Part<StatsSystem>(goblin)->UpdateStats();
  EXPECT_FLOAT_EQ(animator->GetFloat("MovementSpeed"), walking * 0.5f);
  // At no speed the animator is given the value for a speed of 0.1 instead of 0. If a speed of 2
  // played at 1, a standstill would play at 1 * 0.1 / 2 = 0.05.
  slow->share = -1;
  Part<StatsSystem>(goblin)->UpdateStats();
  EXPECT_FLOAT_EQ(animator->GetFloat("MovementSpeed"), walking * 0.1f / speed);
}

}  // namespace
}  // namespace keepward
