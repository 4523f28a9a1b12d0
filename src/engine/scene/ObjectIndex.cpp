#include "engine/scene/ObjectIndex.h"

namespace keepward {
namespace {

bool Counts(const SceneObject& object, Inactive inactive) {
  return inactive == Inactive::Include || object.IsActiveInHierarchy();
}

}  // namespace

void ObjectIndex::Add(SceneObject& object) {
  object.serial = ++lastSerial;
  AddTag(object);
  for (const auto& component : object.components) Add(*component);
}

void ObjectIndex::Remove(SceneObject& object) {
  RemoveTag(object);
  for (const auto& component : object.components) Remove(*component);
}

void ObjectIndex::Add(ComponentBase& component) {
  component.serial = ++lastSerial;
  if (component.classIndex >= byClass.size()) byClass.resize(component.classIndex + 1);
  auto& members = byClass[component.classIndex];
  members.emplace_hint(members.end(), component.serial, &component);
}

void ObjectIndex::Remove(ComponentBase& component) {
  byClass[component.classIndex].erase(component.serial);
}

void ObjectIndex::AddTag(SceneObject& object) {
  if (!object.tag.empty()) byTag[object.tag][object.serial] = &object;
}

void ObjectIndex::RemoveTag(SceneObject& object) {
  if (!object.tag.empty()) byTag[object.tag].erase(object.serial);
}

ComponentBase* ObjectIndex::First(ClassTest isWanted, Inactive inactive) const {
  ComponentBase* first = nullptr;
  for (const auto& members : byClass) {
    if (members.empty() || !isWanted(*members.begin()->second)) continue;
    for (const auto& [serial, component] : members) {
      if (!Counts(*component->owner, inactive)) continue;
      if (!first || serial < first->serial) first = component;
      break;
    }
  }
  return first;
}

std::vector<ComponentBase*> ObjectIndex::All(ClassTest isWanted, Inactive inactive) const {
  std::vector<ComponentBase*> found;
  for (const auto& members : byClass) {
    if (members.empty() || !isWanted(*members.begin()->second)) continue;
    for (const auto& [serial, component] : members) {
      if (Counts(*component->owner, inactive)) found.push_back(component);
    }
  }
  std::ranges::sort(found, {}, &ComponentBase::serial);
  return found;
}

std::vector<Ref<SceneObject>> ObjectIndex::Tagged(std::string_view tag, Inactive inactive,
                                                  size_t most) const {
  std::vector<Ref<SceneObject>> found;
  const auto members = byTag.find(tag);
  if (members == byTag.end()) return found;
  for (const auto& [serial, object] : members->second) {
    if (Counts(*object, inactive)) found.emplace_back(object);
    if (found.size() == most) break;
  }
  return found;
}

}  // namespace keepward
