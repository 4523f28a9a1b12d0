#pragma once

#include <optional>

#include "engine/scene/AsyncResult.h"
#include "engine/scene/Scene.h"
#include "engine/scene/System.h"

namespace keepward {

/// Loads and unloads the scenes of `content/scenes`. Changes happen at the end of a frame.
/// A world begins with one empty, nameless scene.
class SceneManager final : public System {
 public:
  SceneManager();

  /// Replaces all scenes, and cancels additive loads. Of several calls in a frame the last counts.
  /// Throws at once if the scene is missing or broken.
  void Load(std::string_view name);
  /// Adds a scene beside the others, two frame ends from now. `OnDone` is raised after its objects
  /// wake and before they start: the moment to make it the active scene. A cancelled load
  /// completes with nothing.
  AsyncResult<Ref<Scene>> LoadAdditive(std::string_view name);
  /// Completes with false if that scene is not loaded, or is the only one.
  AsyncResult<bool> Unload(std::string_view name);

  /// The scene that new objects without a parent join.
  Ref<Scene> Active() const { return active; }
  void SetActive(Ref<Scene> scene);
  Ref<Scene> Find(std::string_view name) const;
  std::vector<Ref<Scene>> Loaded() const;

  /// Moves the object to the top of the kept scene, which is never unloaded.
  void KeepAcrossScenes(Ref<SceneObject> object);
  Ref<Scene> Kept() const { return kept.get(); }

  /// Raised when a scene's objects are in place, before the first of them wakes: the moment to
  /// change their designer fields as the platform requires.
  Event<Ref<Scene>> OnScenePlaced;
  /// Raised after a scene's objects wake, before they start.
  Event<Ref<Scene>> OnSceneLoaded;

 private:
  friend class Cloner;
  friend class SceneObject;
  friend class World;

  /// A scene asked for, loaded with the other changes at the end of the frame.
  struct PendingLoad {
    std::string name;
    AsyncResult<Ref<Scene>> result;
    bool prepared = false;
  };
  /// A scene to be unloaded with the other changes at the end of the frame.
  struct PendingUnload {
    std::string name;
    AsyncResult<bool> result;
  };

  SceneObject& HomeOfNewObjects() const;
  void ApplyChanges();
  void Replace(const std::string& name);
  Ref<Scene> Open(const std::string& name);
  bool Close(Ref<Scene> scene);
  static void Empty(const std::vector<Ref<Scene>>& doomed);
  void DestroyEverything();

  std::unique_ptr<Scene> kept;
  std::vector<std::unique_ptr<Scene>> scenes;
  Ref<Scene> active;
  Ref<Scene> opening;
  std::optional<std::string> replacement;
  std::vector<PendingLoad> loads;
  std::vector<PendingUnload> unloads;
};

/// The current world's scenes.
SceneManager& Scenes();

}  // namespace keepward
