/*
 * Maintains the tree of scene objects: ownership, activity, placement and components. A parent
 * owns its children and each child points back, so Append and Detach change both sides. When a
 * subtree joins, moves or is switched, the links and flags are settled first, and only then do
 * components get their callbacks. Placement is lazy: a change marks the subtree stale, and
 * WorldTransform computes the matrix when it is next read. An object without a scene belongs to a
 * template, so it is not indexed and its components are not synchronized.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include "engine/platform/Failure.h"
#include "engine/platform/Guarded.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectIndex.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace keepward {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  SceneObject& holder = parent ? *parent : World::Get<SceneManager>().HomeOfNewObjects();
  return holder.Receive(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
}

void SceneObject::SetTag(std::string value) {
  // The index must let go of the object while the old tag can still be read. Template objects are
  // not in it.
  if (scene) World::Get<ObjectIndex>().RemoveTag(*this);
  tag = std::move(value);
  if (scene) World::Get<ObjectIndex>().AddTag(*this);
}

void SceneObject::SetLayer(Layer value) {
  layer = value;
  InvalidateTransform();  // Whoever indexes the object by place also does so by layer.
}

Ref<Scene> SceneObject::GetScene() const { return scene; }

std::string SceneObject::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void SceneObject::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  // Under an inactive ancestor this changes nothing. The flag is kept and counts once the ancestor
  // becomes active.
  RefreshActivity();
  if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::RefreshActivity() {
  // Every flag is settled before the first callback, which may search or switch other objects.
  std::vector<Ref<ComponentBase>> affected;
  MarkActivity(affected);
  if (!activeInHierarchy) {
    for (const auto& component : affected) component->StopAllRoutines();
  }
  Synchronize(affected);
}

void SceneObject::Synchronize(const std::vector<Ref<ComponentBase>>& affected) {
  for (const auto& component : affected) component->Synchronize();
}

void SceneObject::MarkActivity(std::vector<Ref<ComponentBase>>& affected) {
  const bool active = activeSelf && !dying && parent && parent->activeInHierarchy;
  // A child's state depends only on its own flags and its parent's state, so an unchanged object
  // ends the walk. A scene root has no parent and would come out inactive here; Scene sets its
  // flag directly.
  if (active == activeInHierarchy) return;
  activeInHierarchy = active;
  for (const auto& component : components) affected.emplace_back(component.get());
  for (const auto& child : children) child->MarkActivity(affected);
}

void SceneObject::Attach(std::unique_ptr<ComponentBase> component) {
  ComponentBase& added = *components.emplace_back(std::move(component));
  added.BindTo(*this);
  ++componentsVersion;
  if (!scene) return;
  // Indexed before it wakes, so that its own callbacks can already find it.
  World::Get<ObjectIndex>().Add(added);
  added.Synchronize();
}

// Links the two objects and no more. Scene, index and activity are left to the caller, which can
// so finish a whole subtree before anything wakes.
SceneObject& SceneObject::Append(std::unique_ptr<SceneObject> child) {
  child->parent = this;
  child->InvalidateTransform();
  return *children.emplace_back(std::move(child));
}

Ref<SceneObject> SceneObject::Receive(std::unique_ptr<SceneObject> child) {
  if (!scene) throw Failure(fmt::format("{} belongs to a template, not to a scene", Path()));
  SceneObject& added = Append(std::move(child));
  added.ForSubtree([this](SceneObject& object) {
    object.scene = scene;
    World::Get<ObjectIndex>().Add(object);
  });
  added.RefreshActivity();
  NotifyChildrenChanged();
  return &added;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = parent->children;
  const auto place = siblings.begin() + SiblingIndex();
  // The pointer is moved out before the erase, which would otherwise destroy the object. Its scene
  // and flags stay as they were until the caller puts it somewhere.
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  parent = nullptr;
  return self;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement) {
  if (!scene || (newParent && (!newParent->scene || newParent->IsUnder(*this)))) {
    throw Failure(fmt::format("{} cannot be moved there", Path()));
  }
  SceneObject& holder = newParent ? *newParent : *scene->root;
  if (&holder == parent) return;

  // This must come before the move, because Position, Rotation and WorldScale still read through
  // the old parent.
  if (keepWorldPlacement) {
    const Vec2 outer = holder.WorldScale();
    const float turn = Rotation() - holder.Rotation();
    localPosition = holder.WorldTransform().Inverse().Point(Position());
    // A holder mirrored on one axis turns its children the other way. For a world angle of 90
    // under a holder at 30, the local angle is 60, or -60 if mirrored.
    localRotation = outer.x * outer.y < 0 ? -turn : turn;
    // With a zero on either axis there is nothing to divide by, and the old local scale stays.
    if (outer.x != 0 && outer.y != 0) localScale = WorldScale() / outer;
  }
  MoveUnder(holder);
}

void SceneObject::MoveUnder(SceneObject& newParent) {
  SceneObject& oldParent = *parent;
  newParent.Append(Detach());
  std::vector<Ref<ComponentBase>> moved;
  // The components are listed before RefreshActivity, whose callbacks may change the tree. That is
  // also why each Ref is tested again below.
  ForSubtree([&](SceneObject& object) {
    object.scene = newParent.scene;
    object.Collect(moved);
  });
  RefreshActivity();
  for (const auto& component : moved) {
    if (component && component->awake) Guarded([&] { component->OnParentChanged(); });
  }
  oldParent.NotifyChildrenChanged();
  newParent.NotifyChildrenChanged();
}

void SceneObject::NotifyChildrenChanged() {
  // By index, because a callback may add a component and so reallocate the list.
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i]->running) Guarded([&] { components[i]->OnChildrenChanged(); });
  }
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw Failure(fmt::format("{} has no child {}", Path(), index));
  }
  return children[index].get();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> list;
  list.reserve(children.size());
  for (const auto& child : children) list.emplace_back(child.get());
  return list;
}

// Takes one step of the path and lets `rest` follow the remainder. If two children are called Arm
// and only the second has a Hand, "Arm/Hand" still finds it, since a dead end moves on to the next
// match. A scene root can be passed through but not returned: from a top object "../Door" reaches
// a sibling, while ".." gives nothing.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const auto rest = [&](const SceneObject& next) -> Ref<SceneObject> {
    if (slash != std::string_view::npos) return next.Find(path.substr(slash + 1));
    return next.isSceneRoot ? nullptr : const_cast<SceneObject*>(&next);
  };

  if (step == ".") return rest(*this);
  if (step == "..") return parent ? rest(*parent) : nullptr;
  for (const auto& child : children) {
    if (child->name != step) continue;
    if (Ref<SceneObject> found = rest(*child)) return found;
  }
  return {};
}

int SceneObject::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(int index) {
  SceneObject* holder = parent;
  if (!holder) return;
  index = std::clamp(index, 0, holder->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  // The index counts places after the removal. Moving A to 2 in A, B, C leaves B, C and inserts at
  // the end. Detach clears `parent`, so it is set again.
  auto self = Detach();
  parent = holder;
  holder->children.insert(holder->children.begin() + index, std::move(self));
  holder->NotifyChildrenChanged();
}

void SceneObject::SetLocalPosition(Vec2 value) {
  if (std::exchange(localPosition, value) != value) InvalidateTransform();
}

void SceneObject::SetLocalRotation(float degrees) {
  if (std::exchange(localRotation, degrees) != degrees) InvalidateTransform();
}

void SceneObject::SetLocalScale(Vec2 value) {
  if (std::exchange(localScale, value) != value) InvalidateTransform();
}

float SceneObject::Rotation() const {
  if (!parent) return localRotation;
  const bool mirrored = parent->WorldTransform().Determinant() < 0;
  return parent->Rotation() + (mirrored ? -localRotation : localRotation);
}

Vec2 SceneObject::WorldScale() const {
  return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec2 value) {
  const bool nested = parent && !parent->isSceneRoot;
  SetLocalPosition(nested ? parent->WorldTransform().Inverse().Point(value) : value);
}

void SceneObject::SetRotation(float degrees) {
  const float turn = degrees - (parent ? parent->Rotation() : 0);
  // Undoes what Rotation adds up. To face 10 under a mirrored parent at 30, the turn is -20 and 20
  // is stored, which reads back as 30 - 20.
  SetLocalRotation(parent && parent->WorldTransform().Determinant() < 0 ? -turn : turn);
}

void SceneObject::InvalidateTransform() {
  // Everything under a stale transform is stale already.
  if (std::exchange(transformStale, true)) return;
  if (transformWatchers > 0) {
    for (const auto& component : components) {
      if (component->watchesTransform) component->OnTransformChanged();
    }
  }
  for (const auto& child : children) child->InvalidateTransform();
}

void SceneObject::RefreshTransform() const {
  const Affine local = Affine::From(localPosition, localRotation, localScale);
  worldTransform = parent ? parent->WorldTransform() * local : local;
  transformStale = false;
}

void Destroy(Ref<SceneObject> object) { World::Get<Lifecycle>().Doom(object); }
void Destroy(Ref<SceneObject> object, float delay) { World::Get<Lifecycle>().Doom(object, delay); }
void Destroy(Ref<ComponentBase> component) { World::Get<Lifecycle>().Doom(component); }

}  // namespace keepward
