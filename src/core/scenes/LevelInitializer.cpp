/*
 * Starts a fresh level in a fixed order: the building nodes are tracked, the level manager begins,
 * and only then are listeners told.
 */
#include "core/scenes/LevelInitializer.h"

#include "core/util/CustomDebug.h"
#include "defenders/towers/BuildingsMaster.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "run/LevelManager.h"

namespace keepward {

void LevelInitializer::SaveState() { SaveStore::Save("IsInitialized", IsInitialized); }

// A restore brings back the flag alone and raises no event.
void LevelInitializer::LoadStateStart() { IsInitialized = SaveStore::Load("IsInitialized", false); }

void LevelInitializer::InitialiseLevel() {
  CustomDebug::Log("Starting a fresh level");
  BuildingsMaster::Instance->TrackAllBuildingNodes();
  FindOfType<LevelManager>()->InitialiseLevel();
  // Set before the event, so that listeners already find the level initialised.
  IsInitialized = true;
  OnLevelInitialized.Raise();
  CustomDebug::Log("The level has started");
}

}  // namespace keepward
