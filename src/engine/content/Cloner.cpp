/*
 * Copies a subtree in two passes. The first builds the objects and components and notes in a
 * `CloneMap` which clone stands for which original; the second copies the components' fields with
 * that map. The map must be complete before the second pass, since a field may refer to something
 * further on in the tree.
 */
#include "engine/content/Cloner.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

namespace keepward {

std::unique_ptr<SceneObject> Cloner::Clone(const SceneObject& original) {
  CloneMap map;
  auto copy = CopyStructure(original, map);
  CopyFields(original, *copy, map);
  return copy;
}

Ref<SceneObject> Cloner::Instantiate(const SceneObject& original, Ref<SceneObject> parent,
                                     std::optional<Vec2> position, std::optional<float> rotation) {
  // Without a parent, the copy goes to the scene manager's home for new objects.
  SceneObject& holder = parent ? *parent : Scenes().HomeOfNewObjects();
  auto copy = Clone(original);
  // Set before the position and rotation, so that both are applied with the parent known. The
  // holder takes over the copy only when it is fully placed.
  copy->parent = &holder;
  if (position) copy->SetPosition(*position);
  if (rotation) copy->SetRotation(*rotation);
  return holder.Receive(std::move(copy));
}

std::unique_ptr<SceneObject> Cloner::CopyStructure(const SceneObject& original, CloneMap& map) {
  std::unique_ptr<SceneObject> copy(new SceneObject(original.name));
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->activeSelf = original.activeSelf;
  copy->localPosition = original.localPosition;
  copy->localRotation = original.localRotation;
  copy->localScale = original.localScale;
  map.clones[original.Handle().slot] = copy.get();

  for (const auto& component : original.components) {
    const ComponentBase& source = *component;
    // `typeid` of the reference gives the component's actual class, not `ComponentBase`.
    copy->Attach(Content().Types().Of(typeid(source)).createComponent());
    copy->components.back()->enabled = source.enabled;
    map.clones[source.Handle().slot] = copy->components.back().get();
  }
  for (const auto& child : original.children) copy->Append(CopyStructure(*child, map));
  return copy;
}

void Cloner::CopyFields(const SceneObject& original, SceneObject& copy, const CloneMap& map) {
  // Originals and copies are matched by index, which works because the first pass added components
  // and children in the same order.
  for (size_t i = 0; i < original.components.size(); ++i) {
    const ComponentBase& source = *original.components[i];
    Content().Types().Of(typeid(source)).copyFields(source, *copy.components[i], map);
  }
  for (size_t i = 0; i < original.children.size(); ++i) {
    CopyFields(*original.children[i], *copy.children[i], map);
  }
}

}  // namespace keepward
