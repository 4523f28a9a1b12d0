#include "devtools/DeveloperSceneGuard.h"

#include <vector>

#include "core/scenes/SceneNames.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace keepward {

// Without --developer nothing of the scene may go on: whatever woke before this guard is switched
// off before it starts (a level would count a game begun) and destroyed, kept objects too, so
// that the main menu opens as it does at launch.
void DeveloperSceneGuard::Awake() {
  if (!World::IsEditor()) {
    Log::Info("This scene is for developers; start the game with --developer to enter it");
    std::vector<Ref<SceneObject>> objects = Scenes().Kept()->TopObjects();
    for (const auto& scene : Scenes().Loaded()) {
      const auto& top = scene->TopObjects();
      objects.insert(objects.end(), top.begin(), top.end());
    }
    for (const Ref<SceneObject>& object : objects) {
      object->SetActive(false);
      Destroy(object);
    }
    Scenes().Load(SceneNames::kMainMenu);
    return;
  }
  for (const Ref<SceneObject>& object : developerObjects) {
    if (object) object->SetActive(true);
  }
}

}  // namespace keepward
