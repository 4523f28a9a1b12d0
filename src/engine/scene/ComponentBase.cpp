/*
 * Turns a component's flags and its object's activity into wake, enable and disable callbacks, and
 * keeps the routines it starts. BindTo must come first, since Synchronize and StartRoutine read
 * the owner. Synchronize compares what should run with what runs, so a repeated call changes
 * nothing.
 */
#include "engine/scene/ComponentBase.h"

#include <typeindex>
#include <unordered_map>

#include "engine/platform/Failure.h"
#include "engine/platform/Guarded.h"
#include "engine/platform/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace keepward {

void ComponentBase::BindTo(SceneObject& object) {
  static std::unordered_map<std::type_index, uint16_t> classes;
  // The first class met gets 0, the next 1; a known class keeps its number.
  classIndex = classes.try_emplace(typeid(*this), classes.size()).first->second;
  owner = &object;
  ownerId = object.Handle();
}

void ComponentBase::SetEnabled(bool value) {
  enabled = value;
  if (awake) Synchronize();
}

void ComponentBase::Synchronize() {
  // SetEnabled(false) inside Awake ends here; the outer call then reads the flag and skips
  // OnEnable.
  if (waking) return;
  if (!awake && !dying && owner->IsActiveInHierarchy()) {
    awake = waking = true;
    Guarded([this] { Awake(); });
    waking = false;
  }

  const bool shouldRun = enabled && !dying && owner->IsActiveInHierarchy();
  if (shouldRun == running) return;
  running = shouldRun;
  if (shouldRun) {
    World::Get<Lifecycle>().Schedule(*this);
    Guarded([this] { OnEnable(); });
  } else {
    Guarded([this] { OnDisable(); });
  }
}

void ComponentBase::WatchTransform(bool watch) {
  if (watch == watchesTransform) return;
  watchesTransform = watch;
  owner->transformWatchers += watch ? 1 : -1;
}

RoutineHandle ComponentBase::StartRoutine(Routine routine) {
  if (dying || !owner->IsActiveInHierarchy()) {
    Log::Warning("{} cannot start a routine: {} is inactive", ShortTypeName(typeid(*this)),
                 owner->Path());
    return {};
  }
  std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  RoutineHandle handle = World::Get<RoutineScheduler>().Adopt(std::move(routine));
  // Listed before it begins, so that StopAllRoutines finds it even from its first step.
  routines.push_back(handle);
  RoutineScheduler::Begin(handle);
  return handle;
}

void ComponentBase::StopAllRoutines() {
  // Emptying the member first keeps the walked list unchanged.
  for (const RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

}  // namespace keepward
