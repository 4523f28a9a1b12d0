/*
 * Checks what activating a generated map does: obstacles appear, the castle is shown after them,
 * and the path graph is resized and tagged so that walkers know the ground. The tags seen here are
 * 0 for open ground, 1 for road, 2 for building nodes, 3 for obstacles and 4 for castle walls. The
 * first test goes through the generator, which has to finish CreateMap before ActivateMap is
 * called; the others hand a grid straight to PathfindingGraphUpdate and read the graph some frames
 * later.
 */
#include "core/master_data/DataContainer.h"
#include "defenders/towers/BuildingsMaster.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/navigation/PathGraph.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "run/RunManager.h"
#include "run/maps/PathfindingGraphUpdate.h"
#include "run/maps/ProceduralMapsGenerator.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

class MapActivationTest : public WorldTest {
 protected:
  MapActivationTest() {
    run = Make("extends: maps/MapTestRun");
    RunFrames();
    option = run->Find("MapOption");
    generator = option->GetComponent<ProceduralMapsGenerator>();
    graph = run->GetComponent<PathGraph>();
  }

  // Gives -1 for a point outside the graph, so that a 0 in a check means a node that exists and
  // carries no special tag.
  int TagAt(Vec2 point) const {
    const Vec2Int node = graph->Nodes().NodeAt(point);
    return graph->Nodes().Contains(node) ? graph->GetTag(node.x, node.y) : -1;
  }

  Ref<SceneObject> run;
  Ref<SceneObject> option;
  Ref<ProceduralMapsGenerator> generator;
  Ref<PathGraph> graph;
};

TEST_F(MapActivationTest, ShowsTheCastleOnceTheObstaclesStandAndTagsTheGraphForTheMap) {
  // A fixed seed gives the same map in each run.
  Random::Source() = RandomGenerator(4);
  RunManager::Instance->MapN = 3;
  generator->CreateMap();
  ASSERT_TRUE(RunUntil([&] { return generator->IsInitialized; }));
  const auto castle = generator->_castleTransform->GetComponentInChildren<SpriteRenderer>();
  // Kept because ActivateMap sets the castle's alpha to 0, and the castle must later come back
  // with this value and not simply with 1.
  const float alpha = castle->color.a;

  generator->ActivateMap();
  EXPECT_EQ(castle->color.a, 0);
  // Ten frames on, the castle is still invisible though obstacles already stand, so the two don't
  // appear together.
  RunFrames(10);
  EXPECT_EQ(castle->color.a, 0);
  EXPECT_GT(option->Find("Obstacles")->ChildCount(), 3);
  ASSERT_TRUE(RunUntil([&] { return castle->color.a == alpha; }, 20));
  RunFrames();

  EXPECT_EQ(BuildingsMaster::Instance->GetAllBuildingNodes().size(),
            generator->buildingNodesFinal.size());
  const Vec2 view = generator->Geometry().ViewSize();
  // Rounded up, so a part of a node at the edge of the view is still covered by a whole one.
  EXPECT_EQ(graph->Width(), static_cast<int>(std::ceil(view.x / graph->NodeSize())));
  EXPECT_EQ(graph->Depth(), static_cast<int>(std::ceil(view.y / graph->NodeSize())));

  // Enemies can stand on every point of their paths inside the map.
  const auto paths = generator->GetWaypointsPathsList();
  for (const WaypointPath& path : *paths) {
    // Point 0 lies outside the map and the last two lie beyond the castle, so they are left out. A
    // path of 6 points is checked at 1, 2 and 3, the last of these being the castle's cell.
    for (size_t i = 1; i + 2 < path.size(); ++i) EXPECT_EQ(TagAt(path[i]), 1) << i;
  }
  for (const Vec2 node : generator->buildingNodesFinal) EXPECT_EQ(TagAt(node), 2);
  // The road runs on through the castle; its walls stand beside it.
  EXPECT_EQ(TagAt(generator->_castleTransform->Position() + Vec2(-1.2f, 0.8f)), 4);
  int obstacleNodes = 0;
  for (const auto& collider :
       option->Find("Obstacles")->GetComponentsInChildren<CircleCollider>()) {
    obstacleNodes += TagAt(collider->Position()) == 3;
  }
  // One tagged obstacle is enough here, as the centre of each collider isn't required to carry the
  // obstacle tag.
  EXPECT_GT(obstacleNodes, 0);
}

TEST_F(MapActivationTest, RoadNodesLieOnTheirCellsInMapsOfEverySize) {
  for (const MapsDB& row : DataContainer::Get().mapsData) {
    SCOPED_TRACE(fmt::format("{} x {}", row.MapWidth, row.MapHeight));
    TileCodeGrid grid(row.MapWidth, row.MapHeight, 0);
    const std::vector<Vec2Int> corners{{0, 0}, {row.MapWidth - 1, row.MapHeight - 1}};
    // Code 15 opens a cell on all four sides. With opposite corners, an offset or a wrong scale
    // would show at one end of the map at least.
    for (const Vec2Int cell : corners) grid(cell.x, cell.y) = 15;
    PathfindingGraphUpdate::Instance->CreateNewMapGraph(grid, nullptr);
    RunFrames();
    const MapGeometry geometry{row.MapWidth, row.MapHeight, generator->GetTileSize()};
    int road = 0;
    for (int x = 0; x < graph->Width(); ++x) {
      for (int y = 0; y < graph->Depth(); ++y) {
        if (graph->GetTag(x, y) != 1) continue;
        ++road;
        const Vec2 at = geometry.WorldToGrid(graph->Nodes().CenterOf({x, y}));
        const Vec2Int cell(glm::floor(at));
        // Road nodes must fall in the two marked cells and in no neighbour, whatever the map's
        // size does to the rounding of the graph.
        EXPECT_TRUE(cell == corners[0] || cell == corners[1]);
        // Node (nx, ny) of the cell's pattern has its centre at (nx + 0.5) / 10 across it.
        const Vec2 within = (at - Vec2(cell)) * 10.0f - Vec2(0.5f);
        // A node centre at 0.35 of the cell gives 0.35 * 10 - 0.5 = 3, a whole number; a graph
        // shifted by a fraction of a node would leave a remainder.
        EXPECT_NEAR(within.x, std::round(within.x), 1e-3f);
        EXPECT_NEAR(within.y, std::round(within.y), 1e-3f);
      }
    }
    // Each open cell holds 68 road nodes out of 10 x 10, so a node lost at the border of the map
    // would change the sum.
    EXPECT_EQ(road, 2 * 68);
  }
}

TEST_F(MapActivationTest, TagsTheCastleByItsPartsAndForgetsItAllWhenTheTransitionBegins) {
  // Positions of children are relative, so the walls lie at (6 - 12, 6) = (-6, 6), well away from
  // the castle's own trigger at (6, 6). That lets the checks tell the two apart: the trigger
  // leaves its ground untagged, while the walls get 4.
  const auto obstacles = Make(R"(
children:
  Castle:
    tag: Castle
    position: [6, 6]
    components: {BoxCollider: {isTrigger: true, size: [1, 1]}}
    children:
      Walls:
        position: [-12, 0]
        components: {BoxCollider: {size: [1, 1]}}
  Rock:
    position: [-6, -6]
    components: {CircleCollider: {radius: 0.5}}
)");
  TileCodeGrid grid(7, 4, 0);
  // Code 5 is a road from left to right, so the cell's centre is road.
  grid(3, 1) = 5;
  PathfindingGraphUpdate::Instance->CreateNewMapGraph(grid, obstacles);
  RunFrames();
  EXPECT_EQ(TagAt({6, 6}), 0);
  EXPECT_EQ(TagAt({-6, 6}), 4);
  EXPECT_EQ(TagAt({-6, -6}), 3);
  EXPECT_EQ(TagAt(MapGeometry{7, 4, 3}.CellCenter({3, 1})), 1);

  // Leaving the level takes the tags back to 0 but keeps the graph itself, as TagAt would
  // otherwise give -1.
  RunManager::Instance->OnStartTransitionPhase.Raise();
  RunFrames();
  EXPECT_EQ(TagAt({-6, 6}), 0);
  EXPECT_EQ(TagAt(MapGeometry{7, 4, 3}.CellCenter({3, 1})), 0);
}

}  // namespace
}  // namespace keepward
