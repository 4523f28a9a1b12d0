#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/scene/ComponentBase.h"
#include "engine/scene/Layer.h"

namespace keepward {

class Scene;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A node of a scene: a name, a place, components and children.
class SceneObject final : public Object {
 public:
  /// A new, empty object under `parent`, or at the top of the active scene.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
  ~SceneObject() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value);
  Layer GetLayer() const { return layer; }
  void SetLayer(Layer value);
  /// Nothing for the objects of a template.
  Ref<Scene> GetScene() const;
  /// "Root/Child/This", for messages.
  std::string Path() const;
  /// Counts up in order of creation, which for content is authored order.
  uint64_t Serial() const { return serial; }

  /// The object's own flag.
  bool IsActiveSelf() const { return activeSelf; }
  /// Whether it and all its ancestors are active.
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);
  /// Whether it was itself handed to `Destroy` in this frame. The interface no longer shows it, or
  /// a list that is emptied and refilled would show both contents for a frame.
  bool IsDoomed() const { return doomed; }

  // Hierarchy

  Ref<SceneObject> Parent() const { return parent && !parent->isSceneRoot ? parent : nullptr; }
  /// Becomes the last child of `newParent`, or with none a top object of its scene.
  void SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement = true);
  /// Also true for the object itself.
  bool IsUnder(const SceneObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws if there is no such child.
  Ref<SceneObject> Child(int index) const;
  /// A copy of the list, so the hierarchy may change while it is walked.
  std::vector<Ref<SceneObject>> Children() const;
  /// A child by name or a descendant by "a/b" path, active or not. ".." is the parent.
  Ref<SceneObject> Find(std::string_view path) const;
  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);

  // Placement: y points up, and angles are degrees anticlockwise.

  Vec2 LocalPosition() const { return localPosition; }
  float LocalRotation() const { return localRotation; }
  Vec2 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec2 value);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 value);

  const Affine& WorldTransform() const {
    if (transformStale) RefreshTransform();
    return worldTransform;
  }
  Vec2 Position() const { return WorldTransform().origin; }
  /// The sum of the rotations down to here; one under a mirrored parent counts the other way.
  float Rotation() const;
  /// The product of the scales down to here.
  Vec2 WorldScale() const;
  void SetPosition(Vec2 value);
  void SetRotation(float degrees);

  // Components. `T` may be a base class or an interface. Searches go through an object's
  // components in order, and start with the object itself, whether it is active or not.

  /// It wakes at once if the object is active.
  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> ref = component.get();
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components) {
      if (Ref<T> found = component->template Cast<T>()) return found;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  /// Depth first.
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    if (Ref<T> found = GetComponent<T>()) return found;
    for (const auto& child : children) {
      if (!child->activeSelf && inactive == Inactive::Skip) continue;
      if (Ref<T> found = child->GetComponentInChildren<T>(inactive)) return found;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    CollectDownwards(found, inactive);
    return found;
  }
  /// The nearest, active or not.
  template <class T>
  Ref<T> GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent) {
      if (Ref<T> found = object->GetComponent<T>()) return found;
    }
    return {};
  }
  /// Changes whenever this object gains or loses a component, so a list of them can be cached.
  uint32_t ComponentsVersion() const { return componentsVersion; }

 private:
  friend class Cloner;
  friend class ComponentBase;
  friend class Lifecycle;
  friend class ObjectIndex;
  friend class Scene;
  friend class SceneManager;
  friend class TemplateBuilder;

  explicit SceneObject(std::string name);

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (Ref<T> match = component->template Cast<T>()) found.push_back(match);
    }
  }
  template <class T>
  void CollectDownwards(std::vector<Ref<T>>& found, Inactive inactive) const {
    Collect(found);
    for (const auto& child : children) {
      if (child->activeSelf || inactive == Inactive::Include) {
        child->CollectDownwards(found, inactive);
      }
    }
  }
  /// Visits the object and then its descendants, depth first.
  template <class Visitor>
  void ForSubtree(Visitor&& visit) {
    visit(*this);
    for (const auto& child : children) child->ForSubtree(visit);
  }

  void Attach(std::unique_ptr<ComponentBase> component);
  /// Makes a new subtree a live part of this object's scene, and wakes it.
  Ref<SceneObject> Receive(std::unique_ptr<SceneObject> child);
  SceneObject& Append(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  void MoveUnder(SceneObject& newParent);
  void RefreshActivity();
  void MarkActivity(std::vector<Ref<ComponentBase>>& affected);
  static void Synchronize(const std::vector<Ref<ComponentBase>>& affected);
  void NotifyChildrenChanged();
  void InvalidateTransform();
  void RefreshTransform() const;

  mutable Affine worldTransform;
  mutable bool transformStale = true;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool isSceneRoot = false;
  bool doomed = false;
  bool dying = false;
  Layer layer;
  uint16_t transformWatchers = 0;
  SceneObject* parent = nullptr;
  Vec2 localPosition{0};
  Vec2 localScale{1};
  float localRotation = 0;
  uint32_t componentsVersion = 0;
  std::vector<std::unique_ptr<ComponentBase>> components;
  std::vector<std::unique_ptr<SceneObject>> children;
  Scene* scene = nullptr;
  uint64_t serial = 0;
  std::string name;
  std::string tag;
};

/// Destroys the object with its descendants at the end of the frame. Until then it works as
/// before. Asking twice, or for nothing, is harmless.
void Destroy(Ref<SceneObject> object);
/// The same, after that much game time.
void Destroy(Ref<SceneObject> object, float delay);
/// Destroys only the component.
void Destroy(Ref<ComponentBase> component);

}  // namespace keepward
