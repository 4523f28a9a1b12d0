/*
 * Keeps a list of the objects that survive a change of scene, filled by `KeepAcrossScenes` and
 * emptied when they are all destroyed.
 */
#include "core/scenes/DontDestroyOnLoadManager.h"

#include "core/util/CustomDebug.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"

namespace keepward {

void DontDestroyOnLoadManager::Awake() { BecomeUnique(Instance, this); }

void DontDestroyOnLoadManager::MarkAsDontDestroyOnLoad(Ref<SceneObject> object) {
  CustomDebug::Log("Keeping {} across scenes", object->Name());
  Scenes().KeepAcrossScenes(object);
  _dontDestroyOnLoadObjects.push_back(object);
}

void DontDestroyOnLoadManager::ClearDontDestroyOnLoadObjects() {
  CustomDebug::Log("Destroying the {} objects kept across scenes",
                   _dontDestroyOnLoadObjects.size());
  std::vector<Ref<SceneObject>> destroyed;
  // The list is emptied before the first object goes, so the loop walks a copy of its own.
  for (const Ref<SceneObject>& object : std::exchange(_dontDestroyOnLoadObjects, {})) {
    // An object registered twice is destroyed at its first entry and skipped at its second.
    if (!object || std::ranges::count(destroyed, object)) {
      Log::Warning("Found null object in DontDestroyOnLoad, skipping...");
    } else if (object != GetObject()) {
      CustomDebug::Log("Destroying the kept {}", object->Name());
      Destroy(object);
      destroyed.push_back(object);
    }
  }
  // The registry's own object is passed over in the loop and goes last, registered or not.
  Destroy(GetObject());
}

void KeepAcrossScenes(Ref<SceneObject> object) {
  // Looked up by type because `Instance` is set only in `Awake`, which may come after the
  // caller's.
  FindOfType<DontDestroyOnLoadManager>()->MarkAsDontDestroyOnLoad(object);
}

}  // namespace keepward
