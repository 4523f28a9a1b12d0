#pragma once

#include <typeinfo>
#include <unordered_map>

#include "engine/content/Definition.h"
#include "engine/scene/SceneObject.h"

namespace keepward {

/// Resolves the references in one component's, or one definition's, fields.
///
/// An object is named by a path: from the component's own object ("Body/Head", ".", "../Bar"), or,
/// after a leading "/", from the top of the file that the path is written in. A component is named
/// by its object's path, followed by ":Class" or ":Class#2" where the object has several that fit.
class ContentReader {
 public:
  using FileTops = std::unordered_map<const SceneObject*, const ContentNode*>;

  /// For what lies outside any scene or template.
  ContentReader() = default;
  ContentReader(SceneObject& owner, const FileTops& tops) : owner(&owner), tops(&tops) {}

  Ref<SceneObject> FindObject(const ContentNode& path) const;
  Ref<ComponentBase> FindComponent(const ContentNode& path, TypeTest fits,
                                   const std::type_info& wanted) const;
  /// By the end of its file's path ("Goblin", "enemies/Goblin"), or written in place as a map.
  Ref<Definition> FindDefinition(const ContentNode& node, TypeTest fits,
                                 const std::type_info& wanted) const;

 private:
  SceneObject* owner = nullptr;
  const FileTops* tops = nullptr;
};

/// Runs a check, and gives any complaint that lacks a place this one.
template <class Check>
void CheckAt(const ContentLocation& where, Check&& check) {
  try {
    check();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& complaint) {
    throw ContentError(where, complaint.what());
  }
}

}  // namespace keepward
