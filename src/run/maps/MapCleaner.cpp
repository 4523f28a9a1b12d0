/*
 * Strips a map option of its road, building nodes and obstacles. The three steps are independent:
 * one whose reference is unassigned logs a bug and returns, and the others still run.
 */
#include "run/maps/MapCleaner.h"

#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "engine/graphics/TileMap.h"

namespace keepward {

void MapCleaner::ResetMap() {
  ResetPathTilemap();
  ResetBuildingNodes();
  ResetObstacles();
}

void MapCleaner::ResetPathTilemap() {
  if (!pathTilemap) {
    CustomDebug::LogBug("Tilemap is not assigned!");
    return;
  }
  pathTilemap->ClearAllTiles();
  // Clearing removes the tiles but not an offset given to the object, which would displace the
  // next road.
  pathTilemap->GetObject()->SetPosition(Vec2(0));
}

void MapCleaner::ResetBuildingNodes() {
  if (!buildingNodesTransform) {
    CustomDebug::LogBug("BuildingNodesTransform is not assigned!");
    return;
  }
  Helpers::DeleteChildren(buildingNodesTransform);
}

void MapCleaner::ResetObstacles() {
  if (!obstaclesTransform) {
    CustomDebug::LogBug("ObstaclesTransform is not assigned!");
    return;
  }
  Helpers::DeleteChildren(obstaclesTransform);
}

}  // namespace keepward
