#pragma once

#include "engine/scene/SceneObject.h"

namespace keepward {

/// A loaded scene. It owns its objects.
class Scene final : public Object {
 public:
  explicit Scene(std::string name) : root(new SceneObject(std::move(name))) {
    root->scene = this;
    root->isSceneRoot = root->activeInHierarchy = true;
  }

  const std::string& Name() const { return root->Name(); }
  std::vector<Ref<SceneObject>> TopObjects() const { return root->Children(); }

 private:
  friend class SceneManager;
  friend class SceneObject;

  /// The hidden parent of the top objects.
  std::unique_ptr<SceneObject> root;
};

}  // namespace keepward
