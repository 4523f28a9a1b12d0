/*
 * Walks the listed objects in order, waits for each one's own initialisation and reports the share
 * of steps done. Normally the loader runs the routine and listens to the progress; a scene opened
 * directly runs it from `Start`. Either way it ends by starting a fresh level or restoring a saved
 * one.
 */
#include "core/scenes/SceneInitializationManager.h"

#include "core/contracts/IInitializable.h"
#include "core/saving/SaveManager.h"
#include "core/scenes/DontDestroyOnLoadManager.h"
#include "core/scenes/LevelInitializer.h"
#include "core/scenes/Loader.h"
#include "core/scenes/SceneUtilities.h"
#include "core/util/CustomDebug.h"
#include "engine/devices/Devices.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scene.h"
#include "run/RunManager.h"

namespace keepward {

void SceneInitializationManager::Awake() { BecomeUnique(Instance, this); }

void SceneInitializationManager::Start() {
  // While the loader is at work it runs the routine itself, and a second run would initialise
  // everything twice. A duplicate that lost to the earlier `Instance` must not run it either.
  if (Loader::IsLoading() || Instance != this) return;
  CustomDebug::Log("{} was opened without the loading screen", Owner().GetScene()->Name());
  StartRoutine(InitializeScene(CalculateTotalInitializationSteps()));
}

void SceneInitializationManager::Update() {
  if (World::IsEditor() && World::Get<Devices>().WasKeyPressed(Key::I)) {
    // Repeats the whole routine, the start or restore of the level included; the 1 serves only as
    // the divisor for the progress.
    StartRoutine(InitializeScene(1));
  }
}

int SceneInitializationManager::CalculateTotalInitializationSteps() const {
  int total = 0;
  for (const Ref<SceneObject>& object : initializationOrder) {
    if (!object) continue;
    const auto initializable = object->GetComponent<IInitializable>();
    // Must count as `InitializeScene` advances, or the bar would not end at 1. An object with 4
    // steps of its own, a plain one and a null give 5 + 1 + 0 = 6, reported as 4/6, 5/6 and 6/6.
    total += 1 + (initializable ? initializable->CalculateTotalInitializationSteps() : 0);
  }
  return total;
}

Routine SceneInitializationManager::InitializeScene(int totalSteps) {
  int completed = 0;
  const auto advance = [&](int steps) {
    completed += steps;
    // Both counts are cast because dividing integers would give 0 until the last step. With no
    // live object in the list the total is 0, but then nothing advances and nothing is divided.
    onProgressUpdate.Raise({static_cast<float>(completed) / static_cast<float>(totalSteps)});
  };

  co_await NextFrame();
  CustomDebug::Log("Initialising the scene (0/{})", totalSteps);
  for (const Ref<SceneObject>& object : initializationOrder) {
    if (!object) continue;
    CustomDebug::Log("Initialising {} ({}/{})", object->Name(), completed, totalSteps);
    if (const auto initializable = object->GetComponent<IInitializable>()) {
      co_await StartRoutine(initializable->InitializeScene());
      advance(initializable->CalculateTotalInitializationSteps());
    }
    // Gives the bar a frame to be drawn between objects, even those with nothing to initialise.
    co_await NextFrame();
    advance(1);
  }
  StartOrRestoreLevel();
}

void SceneInitializationManager::StartOrRestoreLevel() {
  // A unique map never restores, whatever the save slot holds.
  const bool isUniqueMap = RunManager::Instance && RunManager::Instance->IsUniqueMap;
  const auto saves = SaveManager::Instance;
  // Without a coordinator there is nothing to restore. A slot whose file was damaged is not a
  // free one, though it looks so once the file is kept aside.
  if (!isUniqueMap && saves && (!saves->IsNewLoad() || saves->IsSlotDamaged())) {
    // The player is told in the main menu; the half-restored level must not go on.
    if (!saves->Load()) SceneUtilities::LeaveForMainMenu();
  } else if (const auto initializer = FindOfType<LevelInitializer>()) {
    initializer->InitialiseLevel();
  }
}

}  // namespace keepward
