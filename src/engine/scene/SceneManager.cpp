/*
 * Collects requests to load and unload scenes and carries them out together when the world ends a
 * frame. Load, LoadAdditive and Unload only queue a request, the loads after looking up the
 * template. ApplyChanges then serves unloads first, a replacement next and additive loads last.
 * Open clones a template under a new scene's root and wakes the copy, while Empty takes objects
 * down through Lifecycle. The kept scene stands outside the `scenes` list, so Loaded, Find and
 * Replace pass it by.
 */
#include "engine/scene/SceneManager.h"

#include "engine/content/Cloner.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Guarded.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectIndex.h"
#include "engine/scene/World.h"

namespace keepward {

SceneManager& Scenes() { return World::Get<SceneManager>(); }

SceneManager::SceneManager() : kept(std::make_unique<Scene>("Kept")) {
  active = scenes.emplace_back(std::make_unique<Scene>("")).get();
}

void SceneManager::Load(std::string_view name) {
  Content().SceneTemplate(name).Root();
  replacement = name;
}

AsyncResult<Ref<Scene>> SceneManager::LoadAdditive(std::string_view name) {
  // The lookup is there for its throw: a bad name fails at the caller, before anything is queued.
  Content().SceneTemplate(name).Root();
  return loads.emplace_back(PendingLoad{std::string(name)}).result;
}

AsyncResult<bool> SceneManager::Unload(std::string_view name) {
  return unloads.emplace_back(PendingUnload{std::string(name)}).result;
}

void SceneManager::SetActive(Ref<Scene> scene) {
  if (!scene || scene == Kept()) throw Failure("only a loaded scene can be the active one");
  active = scene;
}

Ref<Scene> SceneManager::Find(std::string_view name) const {
  for (const auto& scene : scenes) {
    if (scene->Name() == name) return scene.get();
  }
  return {};
}

std::vector<Ref<Scene>> SceneManager::Loaded() const {
  std::vector<Ref<Scene>> list;
  for (const auto& scene : scenes) list.emplace_back(scene.get());
  return list;
}

void SceneManager::KeepAcrossScenes(Ref<SceneObject> object) {
  object->SetParent(nullptr);
  // MoveUnder leaves the local placement alone. The object is a top object by now, and scene roots
  // start with an identity placement, so it stays where it was.
  if (object->scene != kept.get()) object->MoveUnder(*kept->root);
}

SceneObject& SceneManager::HomeOfNewObjects() const { return *(opening ? opening : active)->root; }

void SceneManager::ApplyChanges() {
  // The list is swapped out first, so a request made from a callback waits for the next frame end.
  // With A and B loaded, two unloads of A complete with true, then false.
  for (const PendingUnload& unload : std::exchange(unloads, {})) {
    unload.result.Complete(Close(Find(unload.name)));
  }

  if (const auto name = std::exchange(replacement, std::nullopt)) {
    for (const PendingLoad& load : std::exchange(loads, {})) load.result.Complete({});
    Guarded([&] { Replace(*name); });
    return;
  }

  for (PendingLoad& load : std::exchange(loads, {})) {
    if (std::exchange(load.prepared, true)) {
      Ref<Scene> scene;
      Guarded([&] { scene = Open(load.name); });
      load.result.Complete(scene);
    } else {
      // The last tenth is the waking, which comes all at once.
      load.result.SetProgress(0.9f);
      // This goes into the fresh list, not the one being walked, so its turn comes at the next
      // frame end.
      loads.push_back(std::move(load));
    }
  }
}

void SceneManager::Replace(const std::string& name) {
  Empty(Loaded());
  // Dropping the old scenes also empties the `active` Ref, so Open makes the new scene the active
  // one.
  scenes.clear();
  Open(name);
}

Ref<Scene> SceneManager::Open(const std::string& name) {
  const Ref<Scene> scene = scenes.emplace_back(std::make_unique<Scene>(name)).get();
  if (!active) active = scene;

  // All objects are in place before the first one wakes.
  const auto copy = Cloner::Clone(*Content().SceneTemplate(name).Root());
  for (auto& top : copy->children) {
    scene->root->Append(std::move(top)).ForSubtree([&](SceneObject& object) {
      object.scene = scene.Get();
      World::Get<ObjectIndex>().Add(object);
    });
  }
  OnScenePlaced.Raise(scene);
  std::vector<Ref<ComponentBase>> waking;
  for (const auto& top : scene->root->children) top->MarkActivity(waking);
  opening = scene;
  SceneObject::Synchronize(waking);
  opening = {};

  OnSceneLoaded.Raise(scene);
  return scene;
}

bool SceneManager::Close(Ref<Scene> scene) {
  if (!scene || scenes.size() == 1) return false;
  Empty({scene});
  std::erase_if(scenes, [&](const auto& each) { return scene == each.get(); });
  if (!active) active = scenes.front().get();
  return true;
}

void SceneManager::Empty(const std::vector<Ref<Scene>>& doomed) {
  // Again and again, since an object may create another as it is destroyed. Those stay asleep.
  for (bool any = true; any;) {
    any = false;
    for (const auto& scene : doomed) {
      // MarkActivity leaves an object inactive under an inactive parent, which is what keeps
      // newcomers asleep.
      scene->root->activeInHierarchy = false;
      for (const auto& object : scene->TopObjects()) {
        Destroy(object);
        any = true;
      }
    }
    World::Get<Lifecycle>().FlushDestroyed();
  }
}

void SceneManager::DestroyEverything() {
  auto all = Loaded();
  all.push_back(Kept());
  Empty(all);
}

}  // namespace keepward
