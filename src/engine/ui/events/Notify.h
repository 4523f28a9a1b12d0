#pragma once

#include "engine/platform/Guarded.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Whether the handler's component is there, active and enabled.
template <class Handler>
bool IsListening(const Ref<Handler>& handler) {
  const Ref<ComponentBase> component = handler.template As<ComponentBase>();
  return component && component->IsActiveAndEnabled();
}

template <class Handler>
bool Handles(const SceneObject& object) {
  return std::ranges::any_of(object.GetComponents<Handler>(), IsListening<Handler>);
}

/// The nearest object, from `start` upwards, with a listening component for that notice.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> start) {
  for (Ref<SceneObject> object = start; object; object = object->Parent()) {
    if (Handles<Handler>(*object)) return object;
  }
  return {};
}

/// Gives a notice to every listening component of the object, if there is an object:
/// `Notify(button, &ISubmitHandler::OnSubmit)`.
template <class Handler, class... Parameters, class... Args>
void Notify(Ref<SceneObject> object, void (Handler::*notice)(Parameters...), const Args&... args) {
  if (!object) return;
  for (const Ref<Handler>& handler : object->GetComponents<Handler>()) {
    if (IsListening(handler)) Guarded([&] { (handler.Get()->*notice)(args...); });
  }
}

/// Gives a notice to the nearest object, from `start` upwards, that handles it; returns that one.
template <class Handler, class... Parameters, class... Args>
Ref<SceneObject> NotifyNearest(Ref<SceneObject> start, void (Handler::*notice)(Parameters...),
                               const Args&... args) {
  const Ref<SceneObject> object = FindHandler<Handler>(start);
  Notify(object, notice, args...);
  return object;
}

}  // namespace keepward
