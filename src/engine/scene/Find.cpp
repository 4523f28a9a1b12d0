/*
 * Searches by name walk the object trees of the loaded scenes and then of the kept objects, while
 * a search by tag is left to the index. Gather lays a tree out with parents first, and FindByName
 * tries the objects in that list as the start of its path.
 */
#include "engine/scene/Find.h"

#include "engine/scene/SceneManager.h"

namespace keepward {
namespace {

void Gather(const std::vector<Ref<SceneObject>>& objects, Inactive inactive,
            std::vector<Ref<SceneObject>>& found) {
  for (const auto& object : objects) {
    // This drops the whole subtree, as nothing below an inactive object is active in the
    // hierarchy.
    if (inactive == Inactive::Skip && !object->IsActiveInHierarchy()) continue;
    found.push_back(object);
    Gather(object->Children(), inactive, found);
  }
}

}  // namespace

Ref<SceneObject> FindWithTag(std::string_view tag, Inactive inactive) {
  return World::Get<ObjectIndex>().FirstTagged(tag, inactive);
}

Ref<SceneObject> FindByName(std::string_view path, Inactive inactive) {
  const size_t slash = path.find('/');
  for (const auto& object : FindAllObjects(inactive)) {
    if (object->Name() != path.substr(0, slash)) continue;
    // For "a/b/c" the slash is at 1, so an object named "a" is asked for "b/c".
    const auto found = slash == path.npos ? object : object->Find(path.substr(slash + 1));
    if (found && (inactive == Inactive::Include || found->IsActiveInHierarchy())) return found;
  }
  return {};
}

std::vector<Ref<SceneObject>> FindAllObjects(Inactive inactive) {
  std::vector<Ref<SceneObject>> found;
  for (const auto& scene : Scenes().Loaded()) Gather(scene->TopObjects(), inactive, found);
  Gather(Scenes().Kept()->TopObjects(), inactive, found);
  return found;
}

}  // namespace keepward
