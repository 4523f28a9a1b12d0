#include "engine/scene/Object.h"

#include <vector>

#include "engine/platform/Failure.h"
#include "engine/scene/Ref.h"

namespace keepward {
namespace {

/// The generation of each slot, and the slots that are free again.
struct Slots {
  std::vector<uint32_t> generations{0};  // Slot 0 stands for nothing.
  std::vector<uint32_t> vacant;
};

// Never freed, because static handles may be tested while the process exits.
Slots& AllSlots() {
  static Slots* slots = new Slots;
  return *slots;
}

}  // namespace

Object::Object() {
  Slots& slots = AllSlots();
  if (slots.vacant.empty()) {
    slots.vacant.push_back(slots.generations.size());
    slots.generations.push_back(1);
    ObjectId::generations = slots.generations.data();
  }
  objectId.slot = slots.vacant.back();
  objectId.generation = slots.generations[objectId.slot];
  slots.vacant.pop_back();
}

Object::~Object() {
  ++ObjectId::generations[objectId.slot];
  AllSlots().vacant.push_back(objectId.slot);
}

void ThrowDeadRef(ObjectId id) {
  throw Failure(id.slot == 0 ? "an empty Ref was used" : "a Ref to a destroyed object was used");
}

}  // namespace keepward
