#include "core/scenes/SceneUtilities.h"

#include "core/util/CustomDebug.h"
#include "engine/scene/Find.h"

namespace keepward {

void SceneUtilities::DestroyAllObjects() {
  const auto objects = FindAllObjects();
  CustomDebug::Log("Destroying all {} active objects", objects.size());
  for (const Ref<SceneObject>& object : objects) {
    CustomDebug::Log("Destroying {}", object->Name());
    Destroy(object);
  }
}

}  // namespace keepward
