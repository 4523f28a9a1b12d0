#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

namespace keepward {

/// Everything in the loaded scenes, by concrete class and by tag, each in order of creation.
class ObjectIndex final : public System {
 public:
  using ClassTest = bool (*)(ComponentBase&);

  void Add(SceneObject& object);
  void Remove(SceneObject& object);
  void Add(ComponentBase& component);
  void Remove(ComponentBase& component);
  void AddTag(SceneObject& object);
  void RemoveTag(SceneObject& object);

  /// `isWanted` is asked about one component of each class.
  ComponentBase* First(ClassTest isWanted, Inactive inactive) const;
  std::vector<ComponentBase*> All(ClassTest isWanted, Inactive inactive) const;
  /// The oldest object with that tag.
  Ref<SceneObject> FirstTagged(std::string_view tag, Inactive inactive) const;

 private:
  std::vector<std::map<uint64_t, ComponentBase*>> byClass;
  std::map<std::string, std::map<uint64_t, SceneObject*>, std::less<>> byTag;
  uint64_t lastSerial = 0;
};

}  // namespace keepward
