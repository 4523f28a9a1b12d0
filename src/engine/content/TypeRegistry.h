#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "engine/content/FieldCodec.h"

namespace keepward {

/// A method that content can call by name, from a button or an animation event.
struct NamedAction {
  using Call = std::function<void(ComponentBase&)>;

  /// Whether the component is of the method's class, or of one derived from it.
  bool (*fits)(ComponentBase&);
  /// Reads the argument, which is null if none was given, and returns the call ready to be made.
  std::function<Call(const ContentNode* argument, const ContentNode& where)> bind;
  /// Set for a method that takes an object of the scene, which the caller reads and keeps, so that
  /// a copy of the scene calls it with the copy's own object.
  std::function<void(ComponentBase&, const Ref<SceneObject>&)> callWithObject;
};

/// The components, definitions and actions that content may name, under their C++ names.
class TypeRegistry {
 public:
  /// How to make, read and copy one class that content may name.
  struct Type {
    std::string name;
    std::unique_ptr<ComponentBase> (*createComponent)() = nullptr;
    std::unique_ptr<Definition> (*createDefinition)() = nullptr;
    void (*readField)(Object&, const ContentNode& entry, const ContentReader&) = nullptr;
    void (*copyFields)(const Object& from, Object& to, const CloneMap&) = nullptr;
  };

  /// Components and definitions.
  template <class... T>
  void Add() {
    (AddOne<T>(), ...);
  }

  /// A public method with no parameter, or with one of a kind that a designer field can have.
  template <class T, class Result, class... Parameter>
  void AddAction(std::string name, Result (T::*method)(Parameter...)) {
    static_assert(sizeof...(Parameter) <= 1);
    const auto fits = [](ComponentBase& component) { return bool(component.Cast<T>()); };
    const auto bind = [method](const ContentNode* argument, const ContentNode& where) {
      CheckArgument(argument, where, sizeof...(Parameter) == 1);
      return NamedAction::Call(
          [method, ... value = ReadAs<std::decay_t<Parameter>>(*argument)](
              ComponentBase& component) { (*component.Cast<T>().*method)(value...); });
    };
    NamedAction action{fits, bind};
    if constexpr ((std::same_as<std::decay_t<Parameter>, Ref<SceneObject>> && ... &&
                   (sizeof...(Parameter) == 1))) {
      action.callWithObject = [method](ComponentBase& component, const Ref<SceneObject>& object) {
        (*component.Cast<T>().*method)(object);
      };
    }
    actions.emplace(std::move(name), std::move(action));
  }

  const Type* Find(std::string_view name) const;
  /// Every class that content may name, in the order of their names.
  std::vector<const Type*> All() const {
    std::vector<const Type*> all;
    for (const auto& [name, type] : byName) all.push_back(type);
    return all;
  }
  /// Throws if the class was never added.
  const Type& Of(const std::type_info& type) const;
  /// The component's action of that name, or null.
  const NamedAction* FindAction(std::string_view name, ComponentBase& component) const;
  /// The actions of that name, of whatever class.
  std::vector<const NamedAction*> ActionsNamed(std::string_view name) const;

 private:
  template <class T>
  void AddOne() {
    Type type;
    type.readField = [](Object& object, const ContentNode& entry, const ContentReader& reader) {
      ReadNamedField(static_cast<T&>(object), entry, reader);
    };
    if constexpr (std::derived_from<T, Definition>) {
      type.createDefinition = [] { return std::unique_ptr<Definition>(new T()); };
    } else {
      type.createComponent = [] { return std::unique_ptr<ComponentBase>(new T()); };
      type.copyFields = [](const Object& from, Object& to, const CloneMap& clones) {
        ForEachField<T>([&](std::string_view, auto member) {
          static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
          RemapField(static_cast<T&>(to).*member, clones);
        });
      };
    }
    Insert(typeid(T), std::move(type));
  }
  void Insert(const std::type_info& cppType, Type type);
  static void CheckArgument(const ContentNode* argument, const ContentNode& where, bool wanted);

  std::unordered_map<std::type_index, Type> types;
  std::map<std::string, const Type*, std::less<>> byName;
  std::multimap<std::string, NamedAction, std::less<>> actions;
};

}  // namespace keepward
