#pragma once

#include "engine/scene/ObjectIndex.h"
#include "engine/scene/World.h"

// Searches over all loaded scenes and the kept objects. Results come in order of creation. A
// disabled component on an active object is found.

namespace keepward {

template <class T>
Ref<T> FindOfType(Inactive inactive = Inactive::Skip) {
  const auto isWanted = [](ComponentBase& component) { return bool(component.Cast<T>()); };
  ComponentBase* found = World::Get<ObjectIndex>().First(isWanted, inactive);
  return found ? found->Cast<T>() : nullptr;
}

template <class T>
std::vector<Ref<T>> FindAllOfType(Inactive inactive = Inactive::Skip) {
  const auto isWanted = [](ComponentBase& component) { return bool(component.Cast<T>()); };
  std::vector<Ref<T>> found;
  for (ComponentBase* component : World::Get<ObjectIndex>().All(isWanted, inactive)) {
    found.push_back(component->Cast<T>());
  }
  return found;
}

Ref<SceneObject> FindWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);

/// An object at any depth by its name, or by an "a/b" path that starts at any depth. Unlike the
/// searches above, it walks the scenes.
Ref<SceneObject> FindByName(std::string_view path, Inactive inactive = Inactive::Skip);

/// Every object, parents before their children.
std::vector<Ref<SceneObject>> FindAllObjects(Inactive inactive = Inactive::Skip);

}  // namespace keepward
