#pragma once

#include <optional>
#include <unordered_map>

#include "engine/scene/SceneObject.h"

namespace keepward {

/// Which clone stands for which original.
class CloneMap {
 public:
  /// The clone of what `ref` names, or `ref` itself if that lies outside the cloned subtree.
  template <class T>
  Ref<T> Remap(const Ref<T>& ref) const {
    const auto found = ref ? clones.find(ref.Handle().slot) : clones.end();
    if (found == clones.end()) return ref;
    return {dynamic_cast<T*>(found->second), found->second->Handle()};
  }

 private:
  friend class Cloner;
  std::unordered_map<uint32_t, Object*> clones;
};

/// Copies subtrees: their objects, their components and those components' designer fields.
class Cloner {
 public:
  /// The copy belongs to no scene yet.
  static std::unique_ptr<SceneObject> Clone(const SceneObject& original);
  static Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent,
                                      std::optional<Vec2> position, std::optional<float> rotation);

 private:
  static std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original, CloneMap& map);
  static void CopyFields(const SceneObject& original, SceneObject& copy, const CloneMap& map);
};

}  // namespace keepward
