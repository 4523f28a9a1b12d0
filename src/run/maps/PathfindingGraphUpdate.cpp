/*
 * Fits the navigation graph to a generated map and marks its nodes as road, building, castle or
 * obstacle. CreateNewMapGraph sizes and centres the graph, scans it, then requests the tags.
 * SetUpGraph leaves the geometry and corner offset that later turn tile positions into node
 * positions, so it must come first. Colliders are tagged through their bounds, while road nodes
 * come from the pattern of each tile code.
 */
#include "run/maps/PathfindingGraphUpdate.h"

#include "core/util/CustomDebug.h"
#include "defenders/towers/BuildingNode.h"
#include "defenders/towers/BuildingsMaster.h"
#include "engine/navigation/PathGraph.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Find.h"
#include "input/camera/CameraController.h"
#include "run/RunManager.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {

void PathfindingGraphUpdate::Awake() { Instance = this; }

void PathfindingGraphUpdate::Start() {
  if (BuildingsMaster::Instance) {
    BuildingsMaster::Instance->OnNewBuildingPlaced.Subscribe(
        this, [this](const BuildingsMaster::OnBuildingArgs&) { HandleNewBuildingPlaced(); });
  }
  if (RunManager::Instance) {
    RunManager::Instance->OnStartTransitionPhase.Subscribe(
        this, &PathfindingGraphUpdate::RecalculateGraph);
  }
}

void PathfindingGraphUpdate::CreateNewMapGraph(const TileCodeGrid& tileGrid,
                                               Ref<SceneObject> obstaclesParent) {
  // Kept as a copy because the road is tagged in a queued work item, which may run after the
  // caller's grid is gone.
  _tileGrid = tileGrid;
  const Ref<PathGraph> graph = PathGraph::Active();
  if (!graph) {
    CustomDebug::LogBug("There is no path graph to fit to the map");
    return;
  }
  // The scan has to follow the new size and centre, and the tags have to follow the scan, as they
  // mark the nodes of the resized graph.
  SetUpGraph(*graph);
  RecalculateGraph();
  if (obstaclesParent) AddObstacleTags(obstaclesParent);
  AddBuildingTags();
  AddPathTags(graph);
}

void PathfindingGraphUpdate::RecalculateGraph() {
  if (const Ref<PathGraph> graph = PathGraph::Active()) graph->Scan();
}

Vec2 PathfindingGraphUpdate::GetMapCenterOffset(const MapGeometry& geometry, int width, int depth,
                                                float nodeSize) const {
  // The camera's middle, nudged so that the map grid's corner falls on a node boundary: the road
  // nodes then lie exactly under the drawn tiles, whatever the map's size.
  const Vec2 wanted = CameraController::Instance ? CameraController::Instance->GetMapCenterOffset()
                                                 : geometry.ViewCenter();
  const Vec2 half = Vec2(static_cast<float>(width), static_cast<float>(depth)) * nodeSize / 2.0f;
  const Vec2 corner = GetMapCornerOffsetNodes(geometry, wanted, width, depth, nodeSize);
  // Steps back from the grid's corner by whole nodes. With nodes of 0.1, a width of 100, the
  // grid's corner at -3.5 and a wanted centre of 0.03, the corner lies 14.7 nodes in, rounded to
  // 15, and the centre becomes -3.5 - 1.5 + 5 = 0. The nudge is at most about half a node each
  // way.
  return geometry.GridToWorld(Vec2(0)) - Vec2(corner) * nodeSize + half;
}

// Counts the nodes from the graph's lower left corner to the map grid's. For a centre that is
// already aligned, the rounding merely removes float error.
Vec2Int PathfindingGraphUpdate::GetMapCornerOffsetNodes(const MapGeometry& geometry,
                                                        Vec2 graphCenter, int width, int depth,
                                                        float nodeSize) const {
  const Vec2 half = Vec2(static_cast<float>(width), static_cast<float>(depth)) * nodeSize / 2.0f;
  const Vec2 offset = (geometry.GridToWorld(Vec2(0)) - (graphCenter - half)) / nodeSize;
  return {RoundHalfToEven(offset.x), RoundHalfToEven(offset.y)};
}

void PathfindingGraphUpdate::SetUpGraph(PathGraph& graph) {
  const int act = RunManager::Instance ? RunManager::Instance->Act : 1;
  const int mapN = RunManager::Instance ? RunManager::Instance->MapN : 1;
  const Ref<ProceduralMapsGenerator> generator = FindOfType<ProceduralMapsGenerator>();
  // The played option's grid, with the tile size of the generators.
  _geometry = {_tileGrid.Width(), _tileGrid.Height(), generator ? generator->GetTileSize() : 1};

  const Vec2 size = CameraController::Instance ? CameraController::Instance->GetMapDimensions()
                                               : _geometry.ViewSize();
  const float ns = graph.NodeSize();
  // Rounded up so that the graph covers the whole view: 12.34 units at 0.1 a node need 124 nodes,
  // not 123.
  const int width = static_cast<int>(std::ceil(size.x / ns));
  const int depth = static_cast<int>(std::ceil(size.y / ns));
  CustomDebug::Log("Map: {}-{} - Width: {} - Depth: {}", act, mapN, width, depth);
  CustomDebug::Log("Map Details: {}x{} - TileSize: {} NodeSize: {}", size.x, size.y,
                   _geometry.tileSize, ns);
  // A mismatch is reported but does not stop the set-up; the tolerance keeps float error from
  // setting it off.
  if (std::abs(_geometry.tileSize - ns * UtilsMapEncoding::kNodesPerTile) > 1e-4f) {
    Log::Warning("The path graph's nodes are {} wide, but the road's pattern needs a tenth of {}",
                 ns, _geometry.tileSize);
  }

  const Vec2 center = GetMapCenterOffset(_geometry, width, depth, ns);
  // Measured from the aligned centre rather than the wanted one, so that the offset used for
  // tagging agrees with the centre given to the graph below.
  _cornerOffset = GetMapCornerOffsetNodes(_geometry, center, width, depth, ns);
  graph.SetDimensions(width, depth, ns);
  graph.SetCenter(center);
}

void PathfindingGraphUpdate::AddObstacleTags(Ref<SceneObject> obstaclesParent) {
  for (const Ref<Collider>& collider : obstaclesParent->GetComponentsInChildren<Collider>()) {
    const SceneObject& object = *collider->GetObject();
    // The castle's own trigger is where enemies hit it, not ground.
    if (object.Tag() == "Castle") continue;
    // Looks one level up, so the castle's colliders must sit on its direct children. One nested
    // deeper would be tagged as an obstacle.
    if (object.Parent() && object.Parent()->Tag() == "Castle") {
      RecalculateGraphCastle(*collider);
    } else {
      RecalculateGraphObstacle(*collider);
    }
  }
}

void PathfindingGraphUpdate::AddBuildingTags() {
  if (!BuildingsMaster::Instance) return;
  for (const Ref<BuildingNode>& node : BuildingsMaster::Instance->GetAllBuildingNodes()) {
    CustomDebug::Log("Building: {}", node->GetObject()->Name());
    const Ref<SceneObject> colliders = node->GetObject()->Find("Colliders");
    if (!colliders) continue;
    // One collider stands for the whole plot: the first found under "Colliders". A node without
    // that child gets no building tag.
    if (const Ref<Collider> footprint = colliders->GetComponentInChildren<Collider>()) {
      RecalculateGraphBuilding(*footprint);
    }
  }
}

void PathfindingGraphUpdate::AddPathTags(Ref<PathGraph> graph) {
  graph->QueueWorkItem(this, [this, graph] {
    // Tested again when the work runs, since the graph may have gone since it was queued.
    if (graph) GetAllPathNodes(*graph);
  });
}

void PathfindingGraphUpdate::GetAllPathNodes(PathGraph& graph) {
  for (int x = 0; x < _tileGrid.Width(); ++x) {
    for (int y = 0; y < _tileGrid.Height(); ++y) {
      const TileCode code = _tileGrid(x, y);
      // Codes of 0 or below carry no road pattern and are passed over.
      if (code > 0) TagPathNodes(graph, UtilsMapEncoding::GetNodesTile(code), x, y);
    }
  }
}

void PathfindingGraphUpdate::TagPathNodes(PathGraph& graph, const std::vector<Vec2Int>& nodes,
                                          int tileX, int tileY) {
  constexpr int n = UtilsMapEncoding::kNodesPerTile;
  for (const Vec2Int node : nodes) {
    // From node within the tile to node within the graph. If a tile has 10 nodes a side, node (3,
    // 4) of tile (2, 1) with a corner offset of (15, 20) lands on (38, 34).
    const Vec2Int at = node + Vec2Int(n * tileX, n * tileY) + _cornerOffset;
    // Checked node by node, so a tile that sticks out of the graph still has its inner part
    // tagged.
    if (at.x < 0 || at.y < 0 || at.x >= graph.Width() || at.y >= graph.Depth()) {
      CustomDebug::Log("Out of bounds: {} - {}", at.x, at.y);
      continue;
    }
    graph.SetTag(at.x, at.y, kRoadTag);
  }
}

void PathfindingGraphUpdate::QueueColliderTag(const Collider& collider, int tag) {
  // The tag covers the collider's bounds, not its exact outline. Without an active graph the
  // request is dropped.
  if (const Ref<PathGraph> graph = PathGraph::Active())
    graph->QueueTagUpdate(collider.Bounds(), tag);
}

void PathfindingGraphUpdate::RecalculateGraphBuilding(const Collider& collider) {
  QueueColliderTag(collider, kBuildingTag);
}

void PathfindingGraphUpdate::RecalculateGraphCastle(const Collider& collider) {
  QueueColliderTag(collider, kCastleTag);
}

void PathfindingGraphUpdate::RecalculateGraphObstacle(const Collider& collider) {
  QueueColliderTag(collider, kObstacleTag);
}

}  // namespace keepward
