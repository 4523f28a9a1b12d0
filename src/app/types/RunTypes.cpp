#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TileMap.h"
#include "run/DifficultyManager.h"
#include "run/LevelManager.h"
#include "run/MapCurses.h"
#include "run/RunDamageTracker.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"
#include "run/data/MapListSO.h"
#include "run/maps/MapCleaner.h"
#include "run/maps/ObstacleManager.h"
#include "run/maps/PathVisibilityController.h"
#include "run/maps/PathfindingGraphUpdate.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {

void RegisterRunTypes(TypeRegistry& types) {
  types.Add<RunManager, DifficultyManager, RunDamageTracker>();
  types.Add<LevelManager, StartRunDecisions>();
  types.Add<ProceduralMapsGenerator, MapCleaner, MapCurses, ObstacleManager>();
  types.Add<PathfindingGraphUpdate, PathVisibilityController>();
  types.Add<MapSO, MapListSO, MapTilesPathSO>();
}

}  // namespace keepward
