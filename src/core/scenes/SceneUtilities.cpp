#include "core/scenes/SceneUtilities.h"

#include "core/scenes/SceneNames.h"
#include "core/util/CustomDebug.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace keepward {

void SceneUtilities::DestroyAllObjects() {
  const auto objects = FindAllObjects();
  CustomDebug::Log("Destroying all {} active objects", objects.size());
  for (const Ref<SceneObject>& object : objects) {
    CustomDebug::Log("Destroying {}", object->Name());
    Destroy(object);
  }
}

void SceneUtilities::LeaveForMainMenu() {
  DestroyAllObjects();
  // A question or a panel may have left the game paused, and the menu must not start so.
  Time::SetScale(1);
  Scenes().Load(SceneNames::kMainMenu);
}

}  // namespace keepward
