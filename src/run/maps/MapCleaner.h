#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class TileMap;

/// Empties a map option before it is generated again, or when another option is played.
class MapCleaner final : public Component {
 public:
  void ResetMap();
  /// Clears the road and puts the tile map back at the world origin.
  void ResetPathTilemap();
  void ResetBuildingNodes();
  /// The obstacles and the castle.
  void ResetObstacles();

  Ref<TileMap> pathTilemap;
  Ref<SceneObject> buildingNodesTransform;
  Ref<SceneObject> obstaclesTransform;

 private:
  DESIGNER_FIELDS(MapCleaner, pathTilemap, buildingNodesTransform, obstaclesTransform)
};

}  // namespace keepward
