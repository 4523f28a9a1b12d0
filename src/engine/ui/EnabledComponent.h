#pragma once

#include "engine/scene/SceneObject.h"

namespace keepward {

/// The object's `T` unless that is switched off. The object itself need not be active.
template <class T>
Ref<T> EnabledComponent(const SceneObject& object) {
  const Ref<T> component = object.GetComponent<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace keepward
