#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

#include "engine/scene/Object.h"

namespace keepward {

[[noreturn]] void ThrowDeadRef(ObjectId id);

/// A handle to an `Object`, or to an interface that one implements. It tests false once the
/// object is destroyed, and throws a `Failure` if it is used then. `T` may be incomplete where the
/// handle is only stored.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object) : pointer(object) {
    if (!object) return;
    if constexpr (std::derived_from<U, Object>) {
      id = static_cast<const Object*>(object)->Handle();
    } else {
      id = dynamic_cast<const Object&>(*object).Handle();
    }
  }

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : pointer(other.Get()), id(other.Handle()) {}

  /// For a caller that already knows whose `part` it is.
  Ref(T* part, ObjectId whose) : pointer(part), id(whose) {}

  explicit operator bool() const { return id.IsAlive(); }
  T* operator->() const {
    if (!id.IsAlive()) ThrowDeadRef(id);
    return pointer;
  }
  T& operator*() const { return *operator->(); }

  /// The object, or null. Do not keep the pointer beyond the current call.
  T* Get() const { return id.IsAlive() ? pointer : nullptr; }
  ObjectId Handle() const { return id; }

  /// The same object as another type or interface, or nothing if it is not one.
  template <class U>
  Ref<U> As() const {
    U* cast = dynamic_cast<U*>(Get());
    return cast ? Ref<U>(cast, id) : Ref<U>();
  }

  /// Handles to one object are equal whatever their types.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return id == other.Handle();
  }
  bool operator==(const Object* other) const { return other ? id == other->Handle() : !*this; }

 private:
  T* pointer = nullptr;
  ObjectId id;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace keepward

/// Lets a `Ref` key an unordered container.
template <class T>
struct std::hash<keepward::Ref<T>> {
  size_t operator()(const keepward::Ref<T>& ref) const { return ref.Handle().slot; }
};
