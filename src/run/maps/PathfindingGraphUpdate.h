#pragma once

#include "engine/scene/Component.h"
#include "run/maps/UtilsMapEncoding.h"

namespace keepward {

class Collider;
class PathGraph;

/// Fits the path graph to the played map and tags its nodes: 1 the enemies' road (from the map's
/// cells, not from colliders), 2 building nodes, 3 obstacles, 4 the castle.
class PathfindingGraphUpdate final : public Component {
 public:
  static constexpr int kRoadTag = 1;
  static constexpr int kBuildingTag = 2;
  static constexpr int kObstacleTag = 3;
  static constexpr int kCastleTag = 4;

  static inline Ref<PathfindingGraphUpdate> Instance;

  /// Called once the obstacles stand and the nodes are registered.
  void CreateNewMapGraph(const TileCodeGrid& tileGrid, Ref<SceneObject> obstaclesParent);
  /// Lays the graph out afresh, without tags.
  void RecalculateGraph();

  /// Where the graph's middle lies: the middle of the camera's view of the map, moved so that
  /// nodes line up with the map's cells.
  Vec2 GetMapCenterOffset(const MapGeometry& geometry, int width, int depth, float nodeSize) const;
  /// From the graph's lower-left corner to the map grid's, in nodes.
  Vec2Int GetMapCornerOffsetNodes(const MapGeometry& geometry, Vec2 graphCenter, int width,
                                  int depth, float nodeSize) const;

 private:
  void Awake() override;
  void Start() override;

  void SetUpGraph(PathGraph& graph);
  void AddObstacleTags(Ref<SceneObject> obstaclesParent);
  void AddBuildingTags();
  void AddPathTags(Ref<PathGraph> graph);
  void GetAllPathNodes(PathGraph& graph);
  void TagPathNodes(PathGraph& graph, const std::vector<Vec2Int>& nodes, int tileX, int tileY);
  void RecalculateGraphBuilding(const Collider& collider);
  void RecalculateGraphCastle(const Collider& collider);
  void RecalculateGraphObstacle(const Collider& collider);
  void QueueColliderTag(const Collider& collider, int tag);
  /// A tower changes nothing in the graph.
  void HandleNewBuildingPlaced() {}

  TileCodeGrid _tileGrid;
  MapGeometry _geometry;
  Vec2Int _cornerOffset{0};
};

}  // namespace keepward
