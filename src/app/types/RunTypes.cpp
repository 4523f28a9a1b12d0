/*
 * Registers the classes for a run: its managers, maps, scores, data tracking and logging. It
 * passes lists of types to the caller's registry and names no actions. Nothing is constructed on
 * these lines, so their order does not describe the order in which a run starts.
 */
#include "abilities/data/SkillSO.h"
#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TileMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "run/DifficultyManager.h"
#include "run/EndlessModeEnemyBuffs.h"
#include "run/EndlessModeManager.h"
#include "run/LevelManager.h"
#include "run/MapCurses.h"
#include "run/PhaseTransitionsManager.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"
#include "run/TrackCollectionables.h"
#include "run/data/MapListSO.h"
#include "run/maps/GenerateTransitionScreen.h"
#include "run/maps/MapCleaner.h"
#include "run/maps/ObstacleManager.h"
#include "run/maps/PathVisibilityController.h"
#include "run/maps/PathfindingGraphUpdate.h"
#include "run/maps/PreviewMapCamera.h"
#include "run/maps/ProceduralMapsGenerator.h"
#include "run/reports/DataTracker.h"
#include "run/reports/RemoteLogger.h"
#include "run/reports/RemoteLoggerPeriodic.h"
#include "run/scores/LevelScoreTracker.h"
#include "run/scores/MasteryManager.h"
#include "run/scores/RunDamageTracker.h"
#include "run/scores/RunScoreTracker.h"

namespace keepward {

// SpriteRenderer, TileMap, Image and Button are included but not added here; the graphics, canvas
// and widget functions list them.
void RegisterRunTypes(TypeRegistry& types) {
  types.Add<RunManager, DifficultyManager, RunDamageTracker>();
  types.Add<LevelManager, StartRunDecisions>();
  types.Add<ProceduralMapsGenerator, MapCleaner, MapCurses, ObstacleManager>();
  types.Add<PathfindingGraphUpdate, PathVisibilityController>();
  // MapSO and MapTilesPathSO have no headers of their own name, so they reach this list through
  // other includes.
  types.Add<MapSO, MapListSO, MapTilesPathSO>();
  types.Add<LevelScoreTracker, RunScoreTracker, TrackCollectionables, MasteryManager>();
  types.Add<DataTracker, EndlessModeManager, EndlessModeEnemyBuffs, PhaseTransitionsManager>();
  types.Add<GenerateTransitionScreen, PreviewMapCamera>();
  // RemoteLoggerPeriodic is a class of its own, so listing RemoteLogger would not cover it.
  types.Add<RemoteLogger, RemoteLoggerPeriodic>();
}

}  // namespace keepward
