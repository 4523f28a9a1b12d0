/*
 * Answers searches by type and by tag from maps that are keyed by serial, without walking the
 * scenes. Objects and components draw their serials from one rising counter, so the order of a map
 * is the order of creation. A type search first settles which classes qualify, using remembered
 * verdicts, and then visits only their maps. The maps hold plain pointers, so an entry must be
 * removed before what it points to is freed.
 */
#include "engine/scene/ObjectIndex.h"

#include "engine/scene/World.h"

namespace keepward {
namespace {

bool Counts(const SceneObject& object, Inactive inactive) {
  return inactive == Inactive::Include || object.IsActiveInHierarchy();
}

/// What each test answered of each class. The answer is of the class, never of one component, so
/// it is asked only once: a search by type then costs a glance at each class instead of a cast.
struct Verdicts final : System {
  enum Verdict : int8_t { Unknown, Wanted, Unwanted };
  // The test's function pointer is the key, and its verdicts run parallel to `byClass`.
  std::map<ObjectIndex::ClassTest, std::vector<Verdict>> byTest;
};

/// The classes of `byClass` that the test wants, in order.
std::vector<size_t> WantedClasses(ObjectIndex::ClassTest isWanted,
                                  const std::vector<std::map<uint64_t, ComponentBase*>>& byClass) {
  auto& verdicts = World::Get<Verdicts>().byTest[isWanted];
  // `byClass` may have grown since this test was last used; earlier verdicts stay and the added
  // classes begin as Unknown.
  if (verdicts.size() < byClass.size()) verdicts.resize(byClass.size(), Verdicts::Unknown);
  std::vector<size_t> wanted;
  for (size_t index = 0; index < byClass.size(); ++index) {
    Verdicts::Verdict& verdict = verdicts[index];
    // A class without members keeps its verdict, even Unknown, until a later search finds a member
    // to ask.
    if (verdict == Verdicts::Unwanted || byClass[index].empty()) continue;
    // Only a member can be asked.
    if (verdict == Verdicts::Unknown) {
      verdict = isWanted(*byClass[index].begin()->second) ? Verdicts::Wanted : Verdicts::Unwanted;
    }
    if (verdict == Verdicts::Wanted) wanted.push_back(index);
  }
  return wanted;
}

}  // namespace

void ObjectIndex::Add(SceneObject& object) {
  // The serial must be set before AddTag, which uses it as the key. The components follow with
  // higher serials than their object.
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
  // The serial is the highest so far, so the hint at the end spares the map a search.
  members.emplace_hint(members.end(), component.serial, &component);
}

void ObjectIndex::Remove(ComponentBase& component) {
  byClass[component.classIndex].erase(component.serial);
}

void ObjectIndex::AddTag(SceneObject& object) {
  if (!object.tag.empty()) byTag[object.tag][object.serial] = &object;
}

// Looks under the present tag, so to change a tag, call this before the change and AddTag after
// it.
void ObjectIndex::RemoveTag(SceneObject& object) {
  if (!object.tag.empty()) byTag[object.tag].erase(object.serial);
}

ComponentBase* ObjectIndex::First(ClassTest isWanted, Inactive inactive) const {
  ComponentBase* first = nullptr;
  for (const size_t index : WantedClasses(isWanted, byClass)) {
    for (const auto& [serial, component] : byClass[index]) {
      if (!Counts(*component->owner, inactive)) continue;
      // The first member that counts is the oldest of its class, so one candidate per class is
      // enough. With serials 2 and 7 in one class, 4 and 9 in another, and 2 skipped as inactive,
      // 7 and 4 compete and 4 wins.
      if (!first || serial < first->serial) first = component;
      break;
    }
  }
  return first;
}

std::vector<ComponentBase*> ObjectIndex::All(ClassTest isWanted, Inactive inactive) const {
  std::vector<ComponentBase*> found;
  for (const size_t index : WantedClasses(isWanted, byClass)) {
    for (const auto& [serial, component] : byClass[index]) {
      if (Counts(*component->owner, inactive)) found.push_back(component);
    }
  }
  // Until here the results are grouped by class, and sorted only within each group.
  std::ranges::sort(found, {}, &ComponentBase::serial);
  return found;
}

Ref<SceneObject> ObjectIndex::FirstTagged(std::string_view tag, Inactive inactive) const {
  // Unlike operator[], find adds no empty entry for an unknown tag.
  const auto members = byTag.find(tag);
  if (members == byTag.end()) return nullptr;
  for (const auto& [serial, object] : members->second) {
    if (Counts(*object, inactive)) return object;
  }
  return nullptr;
}

}  // namespace keepward
