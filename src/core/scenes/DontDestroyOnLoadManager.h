#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Remembers the objects that are kept across scenes, so that the end of a run can destroy them
/// all. It does not keep itself: it shares its object with a component that registers.
class DontDestroyOnLoadManager final : public Component {
 public:
  static inline Ref<DontDestroyOnLoadManager> Instance;

  void MarkAsDontDestroyOnLoad(Ref<SceneObject> object);
  /// Destroys every registered object, and the registry's own.
  void ClearDontDestroyOnLoadObjects();

 protected:
  void Awake() override;

 private:
  std::vector<Ref<SceneObject>> _dontDestroyOnLoadObjects;
};

/// Registers the object with the registry, which need not have woken yet.
void KeepAcrossScenes(Ref<SceneObject> object);

/// Makes a waking component the one `instance` of its kind, unless a live one was there first:
/// then it destroys the newcomer's object and answers false.
template <class T>
bool BecomeUnique(Ref<T>& instance, T* newcomer) {
  if (instance && instance != newcomer) {
    Destroy(newcomer->GetObject());
    return false;
  }
  instance = newcomer;
  return true;
}

}  // namespace keepward
