#pragma once

#include <cstdint>

namespace keepward {

/// Names one `Object` for ever: a slot, and which of that slot's tenants is meant.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
  bool operator==(const ObjectId&) const = default;

 private:
  friend class Object;
  static inline constinit uint32_t* generations = nullptr;
};

/// Anything that a `Ref` can point to and that can listen to an `Event`: scene objects,
/// components, definitions, systems. A plain `Object` serves as the lifetime of a subscription.
/// For the main thread only.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Handle() const { return objectId; }

 private:
  ObjectId objectId;
};

/// Whether the object is a `T`, a class derived from it, or implements it.
template <class T>
bool IsA(const Object& object) {
  return dynamic_cast<const T*>(&object) != nullptr;
}

/// An `IsA`, for code that is not a template.
using TypeTest = bool (*)(const Object&);

}  // namespace keepward
