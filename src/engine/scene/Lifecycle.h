#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

namespace keepward {

/// Starts and updates the components in authored order, and carries out destruction.
class Lifecycle final : public System {
 public:
  Lifecycle() : System({Phase::Start, Phase::FixedStep, Phase::Update, Phase::LateUpdate}) {}

  /// Takes on a component that was just enabled. A disabled one drops out by itself.
  void Schedule(ComponentBase& component);

  void Doom(Ref<SceneObject> object, float delay = 0);
  void Doom(Ref<ComponentBase> component);
  void FlushDestroyed();

  static void NotifyPause(bool paused);
  static void NotifyQuit();

 private:
  /// A component, by the order in which it was created.
  struct Entry {
    uint64_t serial;
    Ref<ComponentBase> component;
    bool operator<(const Entry& other) const { return serial < other.serial; }
  };
  /// The components that one callback is due to, and those that join them before it next runs.
  struct TickList {
    uint8_t tick;
    void (ComponentBase::*callback)();
    std::vector<Entry> entries;
    std::vector<Entry> joining;
  };
  /// An object whose destruction waits for its time.
  struct Delayed {
    Ref<SceneObject> object;
    float when;
  };

  void Run(Phase phase) override;
  void RunStarts();
  void Enlist(ComponentBase& component);
  static void RunTicks(TickList& list);
  static void Retire(const std::vector<Ref<ComponentBase>>& components);
  static void Free(ComponentBase& component);
  static void Free(SceneObject& object);

  std::vector<Entry> unstarted;
  TickList fixedUpdates{ComponentBase::kFixedUpdate, &ComponentBase::FixedUpdate};
  TickList updates{ComponentBase::kUpdate, &ComponentBase::Update};
  TickList lateUpdates{ComponentBase::kLateUpdate, &ComponentBase::LateUpdate};
  std::vector<Ref<SceneObject>> doomedObjects;
  std::vector<Ref<ComponentBase>> doomedComponents;
  std::vector<Delayed> delayed;
};

}  // namespace keepward
