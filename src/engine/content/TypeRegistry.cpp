/*
 * Stores the classes and actions that content may name and looks them up. A class is held once,
 * under its C++ type, and a second map leads from its short name to that same entry. Actions share
 * a multimap, so several classes can each have one of the same name.
 */
#include "engine/content/TypeRegistry.h"

#include "engine/platform/Failure.h"

namespace keepward {

// Adding a class twice changes nothing, since both maps keep their first entry and the pointers
// agree. They differ only when another class already has the short name. The pointers in `byName`
// last because an unordered_map does not move its elements when it grows.
void TypeRegistry::Insert(const std::type_info& cppType, Type type) {
  type.name = ShortTypeName(cppType);
  const Type& stored = types.try_emplace(cppType, std::move(type)).first->second;
  if (byName.try_emplace(stored.name, &stored).first->second != &stored) {
    throw Failure("two classes are named " + stored.name);
  }
}

const TypeRegistry::Type* TypeRegistry::Find(std::string_view name) const {
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

const TypeRegistry::Type& TypeRegistry::Of(const std::type_info& type) const {
  const auto found = types.find(type);
  if (found == types.end()) throw Failure(ShortTypeName(type) + " is not a registered type");
  return found->second;
}

// Equal names keep the order in which they were added, so if a base class and a derived one both
// fit, the action added first is taken.
const NamedAction* TypeRegistry::FindAction(std::string_view name, ComponentBase& component) const {
  for (auto [each, end] = actions.equal_range(name); each != end; ++each) {
    if (each->second.fits(component)) return &each->second;
  }
  return nullptr;
}

std::vector<const NamedAction*> TypeRegistry::ActionsNamed(std::string_view name) const {
  std::vector<const NamedAction*> found;
  for (auto [each, end] = actions.equal_range(name); each != end; ++each) {
    found.push_back(&each->second);
  }
  return found;
}

// AddAction's `bind` dereferences a wanted argument right after this call, so it counts on Fail
// not returning.
void TypeRegistry::CheckArgument(const ContentNode* argument, const ContentNode& where,
                                 bool wanted) {
  if (wanted && !argument) where.Fail("this action needs an argument");
  if (!wanted && argument) where.Fail("this action takes no argument");
}

}  // namespace keepward
