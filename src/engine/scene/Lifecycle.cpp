/*
 * Runs component callbacks phase by phase, and destroys in two steps: first telling, then freeing.
 * An enabled component waits in `unstarted` until its Start, which also enlists it for its ticks;
 * one that has started before is enlisted directly. Doom only queues, and FlushDestroyed does the
 * work later. The queues hold Refs, so whatever died in the meantime tests false and is passed
 * over.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/platform/Failure.h"
#include "engine/platform/Guarded.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"

namespace keepward {

void Lifecycle::Schedule(ComponentBase& component) {
  if (component.started) {
    Enlist(component);
  } else {
    unstarted.push_back({component.serial, &component});
  }
}

void Lifecycle::Enlist(ComponentBase& component) {
  for (TickList* list : {&fixedUpdates, &updates, &lateUpdates}) {
    // `listedTicks` keeps a component from being listed twice, as when it is disabled and enabled
    // again before the list next runs.
    if (!(component.wantedTicks & ~component.listedTicks & list->tick)) continue;
    component.listedTicks |= list->tick;
    // Not put into `entries` directly, because RunTicks may be walking that vector when a callback
    // enables something.
    list->joining.push_back({component.serial, &component});
  }
}

void Lifecycle::Run(Phase phase) {
  if (phase == Phase::Start) RunStarts();
  if (phase == Phase::FixedStep) RunTicks(fixedUpdates);
  if (phase == Phase::Update) RunTicks(updates);
  if (phase == Phase::LateUpdate) RunTicks(lateUpdates);
}

void Lifecycle::RunStarts() {
  // A Start may enable further components. They land in the emptied `unstarted` and get their turn
  // in another round of this same phase.
  while (!unstarted.empty()) {
    std::vector<Entry> batch = std::exchange(unstarted, {});
    std::sort(batch.begin(), batch.end());
    for (const Entry& entry : batch) {
      ComponentBase* component = entry.component.Get();
      if (!component || !component->running || component->started) continue;
      // Marked before the call, so that a component re-enabled during its own Start is enlisted
      // rather than started again.
      component->started = true;
      Enlist(*component);
      Guarded([&] { component->Start(); });
    }
  }
}

void Lifecycle::RunTicks(TickList& list) {
  auto& entries = list.entries;
  if (!list.joining.empty()) {
    // `entries` is already in order, so only the newcomers need sorting: 2, 5, 9 joined by 7, 3
    // merges to 2, 3, 5, 7, 9.
    std::sort(list.joining.begin(), list.joining.end());
    const auto firstNew = entries.insert(entries.end(), list.joining.begin(), list.joining.end());
    std::inplace_merge(entries.begin(), firstNew, entries.end());
    list.joining.clear();
  }

  size_t kept = 0;
  for (const Entry& entry : entries) {
    ComponentBase* component = entry.component.Get();
    if (!component) continue;
    if (component->running) Guarded([&] { (component->*list.callback)(); });
    // Tested again because the callback may have disabled its own component. `kept` never runs
    // ahead of the entry being read, so the list can be compacted in place.
    if (component->running && (component->wantedTicks & list.tick)) {
      entries[kept++] = entry;
    } else {
      // Without this, Enlist would take the component for listed and it would miss its ticks once
      // enabled again.
      component->listedTicks &= ~list.tick;
    }
  }
  entries.resize(kept);
}

void Lifecycle::Doom(Ref<SceneObject> object, float delay) {
  if (!object) return;
  if (!object->scene) throw Failure("a template cannot be destroyed: " + object->Path());
  if (delay > 0) {
    delayed.push_back({object, Time::Now() + delay});
  } else if (!std::exchange(object->doomed, true)) {
    doomedObjects.push_back(object);
    if (object->parent) object->parent->NotifyChildrenChanged();
  }
}

void Lifecycle::Doom(Ref<ComponentBase> component) { doomedComponents.push_back(component); }

void Lifecycle::FlushDestroyed() {
  std::erase_if(delayed, [this](const Delayed& entry) {
    // An entry that is not yet due leaves early only if its object is already gone.
    if (entry.when > Time::Now()) return !entry.object;
    doomedObjects.push_back(entry.object);
    return true;
  });

  // An OnDestroy may doom more, which goes into the emptied queues and is handled in another round
  // before this returns.
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    const auto objects = std::exchange(doomedObjects, {});
    const auto components = std::exchange(doomedComponents, {});

    // Everything is told before anything is freed, so the dying may still use one another.
    auto dying = components;
    std::vector<Ref<ComponentBase>> deactivated;
    for (const auto& object : objects) {
      // An object below one handled earlier is dying already, and is freed along with that
      // ancestor.
      if (!object || object->dying) continue;
      object->ForSubtree([&](SceneObject& part) {
        part.dying = true;
        part.Collect(dying);
      });
      object->MarkActivity(deactivated);
    }
    Retire(dying);

    // Components go before objects, because Free reaches the owner through the component. One that
    // is queued twice tests false the second time.
    for (const auto& component : components) {
      if (component) Free(*component);
    }
    for (const auto& object : objects) {
      if (object) Free(*object);
    }
  }
}

// Two passes, so that the whole group is marked and its routines are stopped before the first
// OnDestroy runs. The `dying` test keeps a component that was listed both by itself and through
// its object from being told twice.
void Lifecycle::Retire(const std::vector<Ref<ComponentBase>>& components) {
  std::vector<ComponentBase*> retired;
  for (const auto& component : components) {
    if (!component || component->dying) continue;
    component->dying = true;
    component->StopAllRoutines();
    component->Synchronize();
    retired.push_back(component.Get());
  }
  for (ComponentBase* component : retired) {
    if (component->awake) Guarded([&] { component->OnDestroy(); });
  }
}

void Lifecycle::Free(ComponentBase& component) {
  SceneObject& owner = *component.owner;
  component.WatchTransform(false);
  // The index finds its entry by the component's class and serial, so this must come before the
  // owner lets go of the component.
  World::Get<ObjectIndex>().Remove(component);
  ++owner.componentsVersion;
  std::erase_if(owner.components, [&](const auto& each) { return each.get() == &component; });
}

void Lifecycle::Free(SceneObject& object) {
  // A farewell may have moved something in here; it is owed its own.
  Retire(object.GetComponentsInChildren<ComponentBase>(Inactive::Include));
  object.ForSubtree([](SceneObject& part) { World::Get<ObjectIndex>().Remove(part); });
  // Fetched while the object is still attached, since the parent is told only after the object is
  // gone.
  SceneObject& parent = *object.parent;
  object.Detach().reset();
  parent.NotifyChildrenChanged();
}

// Disabled components are told too, as long as their object is active in the hierarchy.
void Lifecycle::NotifyPause(bool paused) {
  for (const auto& component : FindAllOfType<ComponentBase>()) {
    Guarded([&] { component->OnApplicationPause(paused); });
  }
}

void Lifecycle::NotifyQuit() {
  for (const auto& component : FindAllOfType<ComponentBase>()) {
    Guarded([&] { component->OnApplicationQuit(); });
  }
}

}  // namespace keepward
