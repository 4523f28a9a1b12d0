#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace keepward {

/// A behaviour of a scene object. Its callbacks are listed in `ComponentBase`. The constructor
/// also runs for templates, so it must not touch the world.
class Component : public ComponentBase {
 public:
  Vec2 Position() const { return Owner().Position(); }

  template <class T>
  Ref<T> GetComponent() const {
    return Owner().GetComponent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return Owner().GetComponents<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return Owner().GetComponentInChildren<T>(inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return Owner().GetComponentsInChildren<T>(inactive);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return Owner().GetComponentInParent<T>();
  }
};

/// The object that carries the component behind an interface, or nothing.
template <class Interface>
Ref<SceneObject> ObjectOf(const Ref<Interface>& part) {
  const auto* component = dynamic_cast<const ComponentBase*>(part.Get());
  return component ? component->GetObject() : nullptr;
}

}  // namespace keepward
