#pragma once

#include <climits>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace keepward {

class SceneObject;

/// The life of a component: its callbacks, its enabled flag and its routines. Derive from
/// `Component`, which adds the shortcuts that need a complete `SceneObject`.
class ComponentBase : public Object {
 public:
  Ref<SceneObject> GetObject() const { return {owner, ownerId}; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// True from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return running; }
  /// Counts up in order of creation, which for content is authored order.
  uint64_t Serial() const { return serial; }

  /// Runs the routine up to its first wait. It goes on while the component is disabled, and is
  /// cut off when the object is deactivated or destroyed. On an inactive object nothing starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// This component as a `T`, or nothing. Much quicker than a `dynamic_cast`.
  template <class T>
  Ref<T> Cast() {
    // Where the T lies in each concrete class, learnt from the first one met.
    static constinit std::vector<int> offsets;
    if (classIndex >= offsets.size()) offsets.resize(classIndex + 1, kUnknown);
    int& offset = offsets[classIndex];
    char* bytes = reinterpret_cast<char*>(this);
    if (offset == kUnknown) {
      const T* part = dynamic_cast<const T*>(this);
      offset = part ? static_cast<int>(reinterpret_cast<const char*>(part) - bytes) : kUnrelated;
    }
    if (offset == kUnrelated) return {};
    return {reinterpret_cast<T*>(bytes + offset), Handle()};
  }

 protected:
  /// Once, when the object first becomes active, even if the component is disabled. Everything in
  /// the same scene or template already exists and has its fields.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the component's first update.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only if it woke.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  /// The object or one of its ancestors got another parent.
  virtual void OnParentChanged() {}
  /// A child came, was doomed, went, changed places or was switched on or off.
  virtual void OnChildrenChanged() {}
  /// After `WatchTransform(true)`: the world transform or the layer changed since the transform
  /// was last read. Only take note here; reading it later brings the next notice.
  virtual void OnTransformChanged() noexcept {}
  void WatchTransform(bool watch);

  /// Called on loaded content once all its fields are set. Throw to reject it with a message.
  virtual void CheckContent() const {}

  /// The object, without the cost of a handle.
  SceneObject& Owner() const { return *owner; }

 private:
  friend class Cloner;
  friend class Lifecycle;
  friend class ObjectIndex;
  friend class SceneObject;
  friend class TemplateBuilder;

  enum Tick : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
  static constexpr int kUnknown = INT_MAX;
  static constexpr int kUnrelated = INT_MIN;

  // Override these freely. They are private so that no override calls them: being reached is how
  // the engine learns that a component needs no such call, and it then costs nothing.
  virtual void FixedUpdate() { wantedTicks &= ~kFixedUpdate; }
  virtual void Update() { wantedTicks &= ~kUpdate; }
  virtual void LateUpdate() { wantedTicks &= ~kLateUpdate; }

  void BindTo(SceneObject& object);
  /// Makes whichever of the wake, enable and disable calls are due.
  void Synchronize();

  SceneObject* owner = nullptr;
  ObjectId ownerId;
  uint16_t classIndex = 0;
  uint8_t wantedTicks = kFixedUpdate | kUpdate | kLateUpdate;
  uint8_t listedTicks = 0;
  bool enabled : 1 = true;
  bool running : 1 = false;
  bool awake : 1 = false;
  bool waking : 1 = false;
  bool started : 1 = false;
  bool dying : 1 = false;
  bool watchesTransform : 1 = false;
  uint64_t serial = 0;
  std::vector<RoutineHandle> routines;
};

}  // namespace keepward
