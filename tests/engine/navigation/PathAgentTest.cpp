/*
 * Sends walkers over a tagged grid in simulated time and checks the way they take, when they
 * arrive and what they avoid. The fixture's graph has 120 by 120 nodes of 0.1, so it spans -6 to 6
 * on both axes. Tag updates are queued on the graph and applied in a later frame; until then the
 * old tags are read.
 */
#include "engine/navigation/PathAgent.h"
#include "engine/navigation/PathGraph.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

constexpr int kGrass = 0;
constexpr int kRoad = 1;
constexpr int kRock = 3;
const Rect kWall{{-0.5f, -2}, {0.5f, 2}};

class Walker final : public PathAgent {
 public:
  void GoTo(Vec2 point) {
    SetDestination(point);
    SearchPath();
  }

  int arrivals = 0;

 private:
  void OnTargetReached() override { ++arrivals; }
};

class PathAgentTest : public WorldTest {
 protected:
  PathAgentTest() {
    graph->SetDimensions(120, 120, 0.1f);
    graph->Scan();
  }

  static Ref<Walker> AddWalker(Vec2 position, float grassCost = 0) {
    const auto walker = SceneObject::Create("walker")->AddComponent<Walker>();
    walker->GetObject()->SetPosition(position);
    walker->SetMaxSpeed(2);
    // Rock is not in the list of tags, which closes it to the walker; the one cost given is for
    // grass.
    walker->SetTravelRules({kGrass, kRoad}, {grassCost});
    return walker;
  }

  int TagUnder(Ref<Walker> walker) const {
    return graph->Nodes().Tag(graph->Nodes().NodeAt(walker->Position()));
  }

  // Stepping onto rock before the goal ends the run with arrivals still 0, so the second condition
  // fails.
  [[nodiscard]] bool ArrivesClearOfRocks(Ref<Walker> walker, float seconds) {
    return RunUntil([&] { return walker->arrivals > 0 || TagUnder(walker) == kRock; }, seconds) &&
           walker->arrivals == 1 && Distance(walker->Position(), walker->Destination()) < 0.06f;
  }

  Ref<PathGraph> graph = SceneObject::Create("graph")->AddComponent<PathGraph>();
};

TEST_F(PathAgentTest, WalksRoundAnObstacleByNearlyTheShortestWay) {
  graph->QueueTagUpdate(kWall, kRock);
  const auto walker = AddWalker({-3, 0});
  walker->GoTo({3, 0});
  // The shortest way is 7.4 units long.
  EXPECT_TRUE(ArrivesClearOfRocks(walker, 3.9f));
  // At speed 2 the 7.4 units take 3.7 seconds. Straight through the wall it would be 3 seconds,
  // which this bound catches.
  EXPECT_GT(Time::Now(), 3.6f);
  RunSeconds(0.2f);
  EXPECT_EQ(walker->arrivals, 1);
  EXPECT_EQ(walker->Velocity(), Vec2(0));
}

TEST_F(PathAgentTest, QueuedWorkRunsLaterInOrderAndAScanClearsIt) {
  const auto gone = SceneObject::Create("gone");
  Destroy(gone);
  RunFrames();
  // The rect covers 2.8 nodes across and 1.8 up from the grid's corner: node (2, 1) is tagged, (3,
  // 1) and (2, 2) are not.
  graph->QueueTagUpdate({{-6, -6}, {-5.72f, -5.82f}}, kRock);
  graph->QueueWorkItem(&listener, [this] { graph->SetTag(0, 0, kRoad); });
  // The owner is already destroyed, so this item must be dropped; if it ran, it would leave tag 9
  // at (0, 0).
  graph->QueueWorkItem(gone, [this] { graph->SetTag(0, 0, 9); });
  EXPECT_EQ(graph->GetTag(0, 0), kGrass);
  RunFrames();
  EXPECT_EQ(graph->GetTag(0, 0), kRoad);
  EXPECT_EQ(graph->GetTag(2, 1), kRock);
  EXPECT_EQ(graph->GetTag(3, 1), kGrass);
  EXPECT_EQ(graph->GetTag(2, 2), kGrass);

  graph->QueueTagUpdate({{-6, -6}, {6, 6}}, kRock);
  graph->Scan();
  RunFrames();
  EXPECT_EQ(graph->GetTag(0, 0), kGrass);
}

TEST_F(PathAgentTest, PlansAnewWhenTheGraphIsRebuiltOrTheAgentIsMoved) {
  const auto walker = AddWalker({-3, 0});
  walker->GoTo({3, 0});
  RunSeconds(0.5f);
  graph->SetDimensions(50, 40, 0.2f);
  graph->SetCenter({0.4f, 0});
  graph->Scan();
  // Queued after the scan, since a scan throws away updates that are still waiting.
  graph->QueueTagUpdate(kWall, kRock);
  ASSERT_TRUE(RunUntil([&] { return walker->Position().x > 1; }));
  EXPECT_GT(std::abs(walker->Position().y), 1);

  walker->GetObject()->SetPosition({-1, 0});
  EXPECT_TRUE(ArrivesClearOfRocks(walker, 4));
}

TEST_F(PathAgentTest, WalksStraightOnceThereIsNoGraph) {
  graph->QueueTagUpdate(kWall, kRock);
  const auto walker = AddWalker({-3, 0});
  walker->GoTo({30, 0});
  RunFrames();
  Destroy(graph->GetObject());
  // With the graph gone the wall no longer counts: 33 units at speed 2 take 16.5 seconds, just
  // inside the limit, which leaves no time for a detour.
  ASSERT_TRUE(RunUntil([&] { return walker->arrivals == 1; }, 16.7f));
  EXPECT_LT(Distance(walker->Position(), {30, 0}), 0.06f);
}

TEST_F(PathAgentTest, StandsWhileStoppedOrSwitchedOff) {
  const auto walker = AddWalker({0, 0});
  walker->GoTo({1, 0});
  walker->SetStopped(true);
  RunSeconds(0.3f);
  walker->SetStopped(false);
  walker->SetEnabled(false);
  RunSeconds(0.3f);
  EXPECT_EQ(walker->Position(), Vec2(0));

  // There is no new GoTo: the destination outlasts both being stopped and being switched off.
  walker->SetEnabled(true);
  ASSERT_TRUE(RunUntil([&] { return walker->arrivals == 1; }));
  EXPECT_NEAR(walker->Position().x, 1, 0.06f);
}

TEST_F(PathAgentTest, GravityDragsAStandingAgentAsFarAsAnObstacle) {
  graph->QueueTagUpdate(kWall, kRock);
  const auto walker = AddWalker({-2, 0});
  walker->SetStopped(true);
  walker->SetGravity({15, 0});
  RunSeconds(2);
  // The wall's near face is at x = -0.5, so the agent may come up to it but not into it.
  EXPECT_NEAR(walker->Position().x, -0.53f, 0.03f);
}

TEST_F(PathAgentTest, AgentsMeetingHeadOnStepAside) {
  const auto eastward = AddWalker({-2, 0});
  const auto westward = AddWalker({2, 0});
  eastward->GoTo({2, 0});
  westward->GoTo({-2, 0});
  float closest = 4;
  EXPECT_TRUE(RunUntil([&] {
    closest = std::min(closest, Distance(eastward->Position(), westward->Position()));
    return eastward->arrivals == 1 && westward->arrivals == 1;
  }));
  EXPECT_GT(closest, eastward->Radius());
}

TEST_F(PathAgentTest, ACrushOnANarrowWindingRoadKeepsToItAndGetsThrough) {
  graph->QueueTagUpdate({{-5, -0.2f}, {0.2f, 0.2f}}, kRoad);
  graph->QueueTagUpdate({{-0.2f, 0}, {0.2f, 2}}, kRoad);
  graph->QueueTagUpdate({{-0.2f, 1.8f}, {4, 2.2f}}, kRoad);
  // The tags must be in place before the walkers plan, or they would search on plain grass.
  RunFrames();
  std::vector<Ref<Walker>> walkers;
  for (int i = 0; i < 200; ++i) {
    // All 200 start on the same point, and the high cost of grass makes the winding road cheaper
    // than cutting across.
    walkers.push_back(AddWalker({-4, 0}, 8));
    walkers.back()->GoTo({3, 2});
  }
  int stepsOffTheRoad = 0;
  // Alone, the 9 units would take 4.5 seconds.
  EXPECT_TRUE(RunUntil(
      [&] {
        for (const auto& walker : walkers) stepsOffTheRoad += TagUnder(walker) != kRoad;
        return std::ranges::all_of(walkers, [](const auto& each) { return each->arrivals == 1; });
      },
      8));
  EXPECT_EQ(stepsOffTheRoad, 0);
}

}  // namespace
}  // namespace keepward
