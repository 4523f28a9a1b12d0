/*
 * Checks PathSearch and PathFollower directly on small grids, with no world or scene. Find returns
 * the corner points of a path without its start, and the last test hands them to a follower that
 * walks them step by step over random terrain.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/navigation/PathFollower.h"
#include "engine/navigation/PathSearch.h"

namespace keepward {
namespace {

constexpr int kGrass = 0;
constexpr int kRoad = 1;
constexpr int kRock = 3;

/// A grid of unit nodes with its corner at the origin: '.' is grass, '=' road and '#' rock.
NodeGrid Draw(const std::vector<std::string>& rows) {
  const int width = static_cast<int>(rows.front().size());
  const int depth = static_cast<int>(rows.size());
  NodeGrid grid(width, depth, 1, Vec2(width, depth) / 2.f);
  for (int y = 0; y < depth; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows are written top first while y grows upward: of three rows, y = 0 reads rows[2].
      const char mark = rows[depth - 1 - y][x];
      grid.SetTag(Node(x, y), mark == '#' ? kRock : mark == '=' ? kRoad : kGrass);
    }
  }
  return grid;
}

TravelRules AroundRocks(float grassCost = 0) {
  return {std::vector{kGrass, kRoad}, std::vector{grassCost}};
}

using Path = std::vector<Vec2>;

TEST(PathSearchTest, TagCostsDecideBetweenTheRoadAndAShortCut) {
  const NodeGrid grid = Draw({"=====",  //
                              "=...=",  //
                              "=...="});
  const Vec2 from(0.5f, 0.5f);
  const Vec2 to(4.5f, 0.5f);
  // Straight on is 4 units across three grass nodes, by road it is 8. A grass cost of 0.5 leaves
  // the short cut cheaper; a cost of 5 does not.
  EXPECT_EQ(PathSearch().Find(grid, AroundRocks(0.5f), from, to), Path{to});
  EXPECT_EQ(PathSearch().Find(grid, AroundRocks(5), from, to),
            (Path{{0.5f, 2.5f}, {4.5f, 2.5f}, to}));
}

TEST(PathSearchTest, AGoalOutOfReachBecomesTheNearestNodeWithinReach) {
  // The two halves meet only at a corner, which is no way through.
  const NodeGrid grid = Draw({"...#..",  //
                              "..#..."});
  EXPECT_EQ(PathSearch().Find(grid, AroundRocks(), {0.5f, 1.5f}, {5.5f, 1.5f}),
            (Path{{2.5f, 1.5f}}));
  EXPECT_EQ(PathSearch().Find(grid, AroundRocks(), {4.5f, 1.5f}, {1e9f, 1.5f}),
            (Path{{5.5f, 1.5f}}));
}

TEST(PathSearchTest, AStartOffTheGridFirstLeadsOntoIt) {
  const NodeGrid grid = Draw({"#..."});
  // Node 0 is rock, so the way onto the grid leads to the middle of node 1. The goal lies on open
  // ground and is kept exactly, not moved to the middle of its node.
  EXPECT_EQ(PathSearch().Find(grid, AroundRocks(), {-3, 0.5f}, {3.2f, 0.7f}),
            (Path{{1.5f, 0.5f}, {3.2f, 0.7f}}));
  // With no open node at all, the path is just the goal.
  EXPECT_EQ(PathSearch().Find(Draw({"##"}), AroundRocks(), {0, 0}, {7, 7}), (Path{{7, 7}}));
}

TEST(PathSearchTest, PathsThroughRandomRocksCanBeWalkedUnderAnyPressure) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> anywhere(-3, 3);
  const TravelRules rules = AroundRocks(2);
  for (int trial = 0; trial < 200; ++trial) {
    NodeGrid grid(60, 60, 0.1f, {0, 0});
    for (int i = 0; i < 40; ++i) {
      const Vec2 corner{anywhere(random), anywhere(random)};
      grid.SetTag(Rect{corner, corner + 0.1f * static_cast<float>(1 + i % 9)},
                  i % 3 == 0 ? kRoad : kRock);
    }
    const Terrain terrain{grid, rules};
    Vec2 feet{anywhere(random), anywhere(random)};
    const Vec2 goal{anywhere(random), anywhere(random)};
    const Vec2 pressure = Normalized(Vec2{anywhere(random), anywhere(random)});
    // At 15 steps a second and speed 3, a step is 0.2 long, or two nodes, so a thin rock could be
    // leapt over if only the end of a step were tested.
    const float deltaTime = trial % 2 == 0 ? 1 / 144.f : 1 / 15.f;
    if (terrain.CostAt(feet) == TravelRules::kForbidden) continue;

    PathSearch search;
    PathFollower follower;
    // Starting as Blocked makes the first pass plan a path; each later block plans again from
    // where the feet are.
    auto outcome = PathFollower::Outcome::Blocked;
    for (float time = 0; time < 20 && outcome != PathFollower::Outcome::Arrived;
         time += deltaTime) {
      if (outcome == PathFollower::Outcome::Blocked) {
        follower.Follow(search.Find(grid, rules, feet, goal), feet, terrain);
      }
      outcome = follower.Step(feet, {.speed = 3, .turnTime = 0.06f}, pressure, deltaTime, terrain);
      ASSERT_NE(terrain.CostAt(feet), TravelRules::kForbidden) << "trial " << trial;
    }
    // A goal shut in by rocks still ends in Arrived, as Find then leads to the nearest node within
    // reach.
    EXPECT_EQ(outcome, PathFollower::Outcome::Arrived) << "trial " << trial;
  }
}

}  // namespace
}  // namespace keepward
