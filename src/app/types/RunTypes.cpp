#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"
#include "run/DifficultyManager.h"
#include "run/LevelManager.h"
#include "run/LevelScoreTracker.h"
#include "run/RunDamageTracker.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"
#include "run/TrackCollectionables.h"

namespace keepward {

void RegisterRunTypes(TypeRegistry& types) {
  types.Add<RunManager, DifficultyManager, RunDamageTracker>();
  types.Add<LevelManager, StartRunDecisions>();
  types.Add<LevelScoreTracker, TrackCollectionables>();
}

}  // namespace keepward
