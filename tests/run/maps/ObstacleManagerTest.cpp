/*
 * Runs the scattering of obstacles over small hand-made tile grids and compares what ends up under
 * one parent object with what each grid calls for. UseStones prepares the manager and the grid,
 * Scatter runs the routine to its end, and StrewnCells turns the children's positions back into
 * cells, so they have to be called in that order. The other cases feed in known rolls to pick a
 * kind, check the borders laid beyond the map, time the scattering against the first wave, and
 * switch path pieces on and off over a painted board.
 */
#include <set>

#include "core/master_data/DataContainer.h"
#include "core/util/Helpers.h"
#include "engine/platform/Random.h"
#include "run/RunManager.h"
#include "run/maps/ObstacleManager.h"
#include "run/maps/PathVisibilityController.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using Cells = std::set<std::pair<int, int>>;

class ObstacleManagerTest : public WorldTest {
 protected:
  ObstacleManagerTest() {
    run = Make("extends: maps/MapTestRun");
    RunFrames();
    parent = run->Find("MapOption/Obstacles");
    obstacles = ObstacleManager::Instance;
  }

  /// A 12 x 7 map whose every free cell gets a stone, with a path that starts on the left border
  /// and one that starts on the bottom.
  void UseStones(int mapN) {
    obstacles->mapN = mapN;
    // Scatter starts AddObstaclesToMap directly, so the sizes are set by hand here and must match
    // the grid below.
    obstacles->mapWidth = 12;
    obstacles->mapHeight = 7;
    obstacles->randomObstacles = {Template::Named("lands/meadow/Stones")};
    // A chance of 1 leaves no roll without a stone, which makes the result predictable cell by
    // cell.
    obstacles->randomObstaclesProb = {1};
    obstacles->CalculateCumulativeProbabilities();
    obstacles->edgeObstacle = {};
    grid = TileCodeGrid(12, 7, 0);
    // Row 3 is open to right and left (5) and meets column 5, open up and down (10), at cell (5,
    // 3).
    for (int x = 0; x <= 5; ++x) grid(x, 3) = 5;
    for (int y = 0; y <= 2; ++y) grid(5, y) = 10;
    grid(10, 3) = 5;
    grid(11, 3) = TileCodes::kCastle;
  }

  // Returns void because ASSERT_TRUE can only be used in a function without a result.
  void Scatter() {
    const RoutineHandle scattering =
        obstacles->StartRoutine(obstacles->AddObstaclesToMap(parent, grid));
    ASSERT_TRUE(RunUntil([&] { return !scattering.IsRunning(); }, 30));
  }

  // Takes every child of the parent for an obstacle, so nothing else may hang there when it is
  // called.
  Cells StrewnCells() const {
    Cells cells;
    const MapGeometry geometry{obstacles->mapWidth, obstacles->mapHeight, obstacles->gridCellSize};
    for (const auto& obstacle : parent->Children()) {
      // Flooring before the cast matters left of and below the map: -0.5 becomes cell -1, while a
      // bare cast would give 0.
      const Vec2 cell = glm::floor(geometry.WorldToGrid(obstacle->Position()));
      cells.emplace(static_cast<int>(cell.x), static_cast<int>(cell.y));
    }
    return cells;
  }

  Ref<SceneObject> run;
  Ref<SceneObject> parent;
  Ref<ObstacleManager> obstacles;
  // Empty until UseStones or the test itself assigns it.
  TileCodeGrid grid;
};

TEST_F(ObstacleManagerTest, StrewsTheFreeCellsAroundTheMapButNotTheRoadsIntoIt) {
  for (const int mapN : {1, 3}) {
    SCOPED_TRACE(mapN);
    // Stones left from the previous round would be counted again by StrewnCells.
    Helpers::DeleteChildren(parent);
    RunFrames();
    UseStones(mapN);
    Scatter();
    Cells expected;
    // The strip on the left is four cells wide up to map 2 and one cell wide on map 3. Column 11,
    // which holds the castle, gets nothing.
    for (int x = mapN <= 2 ? -4 : -1; x <= 10; ++x) {
      for (int y = -1; y <= 7; ++y) {
        // Keeps the grid from being asked about cells outside it; x needs no upper check because
        // the loop ends at 10.
        const bool onGrid = x >= 0 && y >= 0 && y < 7;
        if (onGrid && grid(x, y) != 0) continue;
        if (x < 0 && y == 3) continue;    // the road in from the left
        if (x == 5 && y == -1) continue;  // the road in from below
        expected.emplace(x, y);
      }
    }
    EXPECT_EQ(StrewnCells(), expected);
    // Before map 4 each stands on its cell's centre.
    const MapGeometry geometry{12, 7, obstacles->gridCellSize};
    for (const auto& obstacle : parent->Children()) {
      const Vec2 within = geometry.WorldToGrid(obstacle->Position()) -
                          glm::floor(geometry.WorldToGrid(obstacle->Position()));
      EXPECT_NEAR(within.x, 0.5f, 1e-4f);
      EXPECT_NEAR(within.y, 0.5f, 1e-4f);
    }
  }
}

TEST_F(ObstacleManagerTest, FromMapFourTheyStandALittleOffTheirCellsAndSomeAreMirrored) {
  UseStones(4);
  Scatter();
  const MapGeometry geometry{12, 7, obstacles->gridCellSize};
  int offCentre = 0;
  int mirrored = 0;
  for (const auto& obstacle : parent->Children()) {
    // Within 0.2 of a centre, so the nearest centre is its own.
    const Vec2 point = geometry.WorldToGrid(obstacle->Position());
    // A point at 3.62 lies in cell 3, whose centre is 3.5, so it is 0.12 off.
    const Vec2 fromCentre = point - (glm::floor(point) + Vec2(0.5f));
    EXPECT_LE(std::abs(fromCentre.x), 0.2001f);
    EXPECT_LE(std::abs(fromCentre.y), 0.2001f);
    if (glm::length(fromCentre) > 1e-3f) ++offCentre;
    if (obstacle->LocalScale().x < 0) ++mirrored;
  }
  const int count = static_cast<int>(parent->Children().size());
  // Offsets and mirroring are drawn at random, so only rough shares are checked: more than half
  // off centre, and some but fewer than half mirrored.
  EXPECT_GT(offCentre, count / 2);
  EXPECT_GT(mirrored, 0);
  EXPECT_LT(mirrored, count / 2);
}

TEST_F(ObstacleManagerTest, DrawsTheKindByItsShareOfTheChancesScaledByTheSetting) {
  UseStones(1);
  obstacles->randomObstacles = {Template::Named("lands/meadow/Stones"),
                                Template::Named("lands/meadow/Stump")};
  obstacles->randomObstaclesProb = {0.2f, 0.3f};
  // UseStones has already summed its own single chance, so the totals are worked out again, now
  // 0.2 and 0.5.
  obstacles->CalculateCumulativeProbabilities();
  struct Case {
    float amount, roll;
    const char* kind;
  };
  // With amount 1, rolls up to 0.2 give the first kind, up to 0.5 the second, and 0.6 nothing.
  // Amount 2 doubles the limits to 0.4 and 1, so 0.3 is still the first kind and 0.9 the second.
  // Amount 0 leaves only a roll of exactly 0, since the limits are inclusive.
  for (const Case& c : std::vector<Case>{{1, 0.1f, "Rock3"},
                                         {1, 0.35f, "Stump2"},
                                         {1, 0.6f, nullptr},
                                         {2, 0.3f, "Rock3"},
                                         {2, 0.9f, "Stump2"},
                                         {0, 0, "Rock3"},
                                         {0, 0.01f, nullptr}}) {
    SCOPED_TRACE(fmt::format("amount {} roll {}", c.amount, c.roll));
    Helpers::DeleteChildren(parent);
    RunFrames();
    // Puts the roll into the top 24 bits of a 64-bit draw and leaves the lower 40 at zero; 0.35
    // becomes about 5872025 before the shift.
    Random::Source().Inject(
        [roll = c.roll] { return static_cast<uint64_t>(roll * 0xffffff) << 40; });
    obstacles->InstantiateRandomObstacle(2, 2, parent, c.amount);
    const auto placed = parent->Children();
    // Has to stop the test on a mismatch, because placed[0] is read next.
    ASSERT_EQ(placed.size(), c.kind ? 1u : 0u);
    if (c.kind) {
      EXPECT_TRUE(placed[0]->Find(c.kind));
    }
  }
  // A value equal to a total belongs to that total's index, and one past the last total still
  // gives the last index. The index alone therefore cannot tell that nothing should be placed.
  EXPECT_EQ(ObstacleManager::BinarySearch({0.2f, 0.5f}, 0.2f), 0);
  EXPECT_EQ(ObstacleManager::BinarySearch({0.2f, 0.5f}, 0.7f), 1);
}

TEST_F(ObstacleManagerTest, PutsTheLandsEdgeBeyondTopAndBottomWithRoomForTheRoadsIn) {
  RunManager::Instance->MapN = 1;
  grid = TileCodeGrid(7, 4, 0);
  grid(2, 0) = 10;  // a start on the bottom border
  const RoutineHandle scattering =
      obstacles->StartRoutine(obstacles->SpawnMapObstacles(1, parent, grid));
  ASSERT_TRUE(RunUntil([&] { return !scattering.IsRunning(); }, 30));
  EXPECT_EQ(obstacles->mapWidth, 7);
  EXPECT_EQ(obstacles->cumulativeProbabilities.size(), obstacles->randomObstacles.size());

  const float s = obstacles->gridCellSize;
  const auto bottom = parent->Child(0);
  const auto top = parent->Child(1);
  // Half of the four rows plus one and a half cells: with a cell size of 3 the borders lie at y =
  // -10.5 and 10.5.
  EXPECT_EQ(bottom->Position(), Vec2(-s, -(2 + 1.5f) * s));
  EXPECT_EQ(top->Position(), Vec2(-s, (2 + 1.5f) * s));
  // Column 2 of 7 is centred at (2.5 - 3.5) * s, one cell left of the origin.
  const float roadX = MapGeometry{7, 4, s}.CellCenter({2, 0}).x;
  for (const auto& edge : {bottom, top}) {
    int hidden = 0;
    for (const auto& part : edge->Children()) {
      const bool onRoad = std::abs(part->Position().x - roadX) < obstacles->leadInClearance;
      EXPECT_EQ(part->IsActiveSelf(), !(onRoad && edge == bottom));
      hidden += !part->IsActiveSelf();
    }
    // Makes sure that some part really was hidden at the bottom, since the loop above would also
    // pass if none stood near the road.
    EXPECT_EQ(hidden > 0, edge == bottom);
  }
}

TEST_F(ObstacleManagerTest, ThePlayedMapAppearsBeforeItsFirstWave) {
  for (const MapsDB& row : DataContainer::Get().mapsData) {
    SCOPED_TRACE(row.MapN);
    RunManager::Instance->Act = row.Act;
    RunManager::Instance->MapN = row.MapN;
    grid = TileCodeGrid(row.MapWidth, row.MapHeight, 0);
    float seconds = 0;
    const RoutineHandle scattering =
        obstacles->StartRoutine(obstacles->SpawnMapObstacles(row.MapN, parent, grid));
    // Counts game time frame by frame, to compare the routine's length with the map's own timers.
    while (scattering.IsRunning()) {
      RunFrames();
      seconds += kFrame;
    }
    // Scattering must end more than 0.3 seconds before the map is activated, and activation must
    // come before the first wave's timer runs out.
    EXPECT_LT(seconds + 0.3f, obstacles->ActivationSeconds(row));
    EXPECT_GT(row.InitialWaveStartTimer, obstacles->ActivationSeconds(row));
  }
}

TEST_F(ObstacleManagerTest, PathPiecesShowWhereTheBoardIsClear) {
  const auto board = Make(
      "components: {PathVisibilityController: {boardTexture: lands/meadow/road_RL, boardTransform: "
      ".}}");
  // The road on this board runs from right to left, so a point near the upper left corner is clear
  // while the middle is painted.
  const auto clear = Make("position: [-1.4, 1.4]");
  const auto painted = Make("position: [0, 0]");
  const auto controller = board->GetComponent<PathVisibilityController>();
  controller->pathSections = {clear, painted};
  controller->UpdatePathVisibility();
  EXPECT_TRUE(clear->IsActiveSelf());
  EXPECT_FALSE(painted->IsActiveSelf());
}

}  // namespace
}  // namespace keepward
