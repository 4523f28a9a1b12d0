/*
 * Drives units with real movement, stats, health and action components and checks where they end
 * up and which events they raise. The fixture builds one unit whose stats come from a small stub,
 * and records each stop and each new look direction from its pathfinding agent. Tests give an
 * order, let time run, and compare those records with the unit's position. The last test builds a
 * second unit for the older mover, which has its own pathfinding and collider.
 */
#include "core/health/HealthSystem.h"
#include "core/movement/AIPathfinding.h"
#include "core/movement/ActionScheduler.h"
#include "core/movement/IChaser.h"
#include "core/movement/Mover.h"
#include "core/movement/Mover_old.h"
#include "core/stats/StatsSystem.h"
#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

class Legs final : public Component, public IBaseStatsHolder {
 public:
  float GetBaseStat(Stat stat, int) const override {
    // Every stat but speed is 10, so the damage of 100 in the dying test is far more than the unit
    // can take.
    return stat == Stat::MovementSpeed ? speed : 10;
  }
  int GetBaseStatNLevels(Stat) const override { return 1; }

  float speed = 2;
};

class ChasingAttack final : public Component, public IAction, public IChaser {
 public:
  void Cancel() override { ++cancellations; }
  void SetCanChase(bool value) override { canChase = value; }
  void SetCanChangeTarget(bool value) override { canChangeTarget = value; }

  int cancellations = 0;
  bool canChase = true;
  // Starts false, unlike canChase, so finding it true later proves that the arrival set it.
  bool canChangeTarget = false;
};

class MoverTest : public WorldTest {
 protected:
  MoverTest() {
    // The types must be known before MakeUnit, whose text names them.
    Register<Legs, ChasingAttack>();
    unit = MakeUnit("Mover: {}, AIPathfinding: {radius: 0.5}, ChasingAttack: {}");
    mover = unit->GetComponent<Mover>();
    const auto agent = unit->GetComponent<AIPathfinding>();
    agent->OnArriveToTarget.Subscribe(&listener,
                                      [this](auto args) { stops.push_back(args.target); });
    agent->OnSetNewTarget.Subscribe(&listener,
                                    [this](auto args) { looks.push_back(args.lookDirection); });
  }

  Ref<SceneObject> MakeUnit(std::string_view parts) {
    const auto made =
        Make(fmt::format("components: {{Legs: {{}}, StatsSystem: {{}}, HealthSystem: {{}}, "
                         "ActionScheduler: {{}}, {}}}",
                         parts));
    RunFrames();
    return made;
  }

  void SetSpeed(float speed) {
    unit->GetComponent<Legs>()->speed = speed;
    // The stub's new speed counts only once the stats are worked out again.
    unit->GetComponent<StatsSystem>()->UpdateStats();
  }

  [[nodiscard]] bool Arrives() {
    return RunUntil([this] { return !mover->IsMoving(); });
  }

  Ref<SceneObject> unit;
  Ref<Mover> mover;
  std::vector<Vec2> stops;
  std::vector<Vec2> looks;
};

TEST_F(MoverTest, WalksAtTheSpeedOfItsStatUntilItsFeetAreThere) {
  EXPECT_TRUE(mover->MoveTo({6, 0}));
  EXPECT_THAT(looks, ElementsAre(Vec2(1, 0)));
  RunSeconds(0.5f);
  // The direction carries the speed: its length is 2, not 1.
  EXPECT_NEAR(Length(mover->GetMovingDirection()), 2, 0.01f);

  SetSpeed(0);
  const Vec2 frozenAt = unit->Position();
  RunSeconds(0.5f);
  EXPECT_EQ(unit->Position(), frozenAt);
  // Speed 0 holds the unit in place but keeps the order, so the walk goes on once the speed is
  // back.
  EXPECT_TRUE(mover->IsMoving());

  SetSpeed(4);
  ASSERT_TRUE(Arrives());
  // The feet go to the ordered point, which leaves the unit's own position 0.3 beneath it. The
  // stop event reports that final position, not the point ordered.
  EXPECT_LT(Distance(unit->Position(), {6, -0.3f}), 0.06f);
  EXPECT_THAT(stops, ElementsAre(unit->Position()));
  EXPECT_EQ(mover->GetMovingDirection(), Vec2(0));
}

TEST_F(MoverTest, AnOrderToWhereItStandsHasNoDirectionAndEndsOnce) {
  mover->StopMoving();
  mover->MoveTo({0, 0});
  RunSeconds(1);
  // No distance gives a zero direction rather than the result of dividing by zero. The idle stop
  // and the order together raise a single stop event.
  EXPECT_THAT(looks, ElementsAre(Vec2(0)));
  EXPECT_EQ(stops.size(), 1);
}

TEST_F(MoverTest, AMoveOrderCancelsTheAttackAndHoldsOffChasingUntilArrival) {
  const auto scheduler = unit->GetComponent<ActionScheduler>();
  const auto attack = unit->GetComponent<ChasingAttack>();
  scheduler->StartAction(attack);
  scheduler->StartAction(attack);
  mover->StartOnClickMoveAction({1, 0});
  mover->StartOnClickMoveAction({2, 0});
  // Starting the attack while it is already the current action cancels nothing, and neither does
  // the second click, as the mover is then current. Only the switch from attack to walk counts.
  EXPECT_EQ(attack->cancellations, 1);
  EXPECT_FALSE(attack->canChase);

  // Another action does not end the walk.
  scheduler->StartAction(attack);
  ASSERT_TRUE(Arrives());
  EXPECT_NEAR(unit->Position().x, 2, 0.06f);
  EXPECT_TRUE(attack->canChase && attack->canChangeTarget);

  // Takes the attack's place without cancelling it, so the cancel that follows goes to the mover
  // and the count stays at 1.
  scheduler->StartActionNoCancel(mover);
  scheduler->CancelCurrentAction();
  EXPECT_EQ(attack->cancellations, 1);
}

TEST_F(MoverTest, ADyingUnitStopsOnTheSpot) {
  mover->MoveTo({6, 0});
  RunSeconds(0.5f);
  unit->GetComponent<HealthSystem>()->Damage(100);
  const Vec2 diedAt = unit->Position();
  RunSeconds(0.5f);
  EXPECT_EQ(unit->Position(), diedAt);
  EXPECT_THAT(stops, ElementsAre(diedAt));
}

TEST_F(MoverTest, AUnitComesOutOfItsPoolWithoutItsOldWalkOrPull) {
  mover->MoveTo({6, 0});
  mover->AddGravityForce({0, 1}, 15);
  RunSeconds(0.5f);
  EXPECT_GT(unit->Position().y, 0.3f);
  unit->SetActive(false);
  unit->SetActive(true);
  // Moved only after it is active again. Any walk or pull left over would shift it from this exact
  // point within the half second.
  unit->SetPosition({-5, 0});
  RunSeconds(0.5f);
  EXPECT_FALSE(mover->IsMoving());
  EXPECT_EQ(unit->Position(), Vec2(-5, 0));
}

TEST_F(MoverTest, TheOldMoverTakesTheNearerSideOfAPostAndGivesUpAtAWall) {
  const auto old = MakeUnit("Mover_old: {}, PathFinding: {}, CapsuleCollider: {size: [0.3, 0.4]}")
                       ->GetComponent<Mover_old>();
  const auto obstacle = Make("components: {BoxCollider: {offset: [2, 0], size: [0.5, 20]}}")
                            ->GetComponent<BoxCollider>();
  // The wall reaches from -10 to 10 in y, and the order is refused instead of leading the unit up
  // against it.
  EXPECT_FALSE(old->StartMoveAction({4, 0}));

  obstacle->SetSize({0.5f, 0.5f});
  // The post is now 0.25 high on either side of y = 0, and a goal at 0.1 makes the way over the
  // top the shorter one. This is why the highest point is tracked below.
  EXPECT_TRUE(old->MoveTo({4, 0.1f}));
  float highest = 0;
  ASSERT_TRUE(RunUntil([&] {
    EXPECT_FALSE(old->GetComponent<Collider>()->WorldShape().Overlaps(obstacle->WorldShape()));
    highest = std::max(highest, old->Position().y);
    return !old->IsMoving();
  }));
  EXPECT_GT(highest, 0.9f);
  // This mover puts the position itself on the goal, with no offset for the feet.
  EXPECT_EQ(old->Position(), Vec2(4, 0.1f));
}

}  // namespace
}  // namespace keepward
