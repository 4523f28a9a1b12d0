#include "devtools/DeveloperSceneGuard.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace keepward {

void DeveloperSceneGuard::Awake() {
  if (!World::IsEditor()) {
    Log::Info("This scene is for developers; start the game with --developer to enter it");
    Scenes().Load("MainMenu");
    return;
  }
  for (const Ref<SceneObject>& object : developerObjects) {
    if (object) object->SetActive(true);
  }
}

}  // namespace keepward
