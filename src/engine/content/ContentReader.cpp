/*
 * Follows the references that fields contain, starting from the object that owns the component.
 * `FindComponent` first has `FindObject` resolve the part before the colon, then picks among that
 * object's components. Definitions do not depend on the owner and go to the `DefinitionStore`.
 */
#include "engine/content/ContentReader.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/DefinitionStore.h"
#include "engine/platform/Failure.h"

namespace keepward {

Ref<SceneObject> ContentReader::FindObject(const ContentNode& path) const {
  if (!owner) path.Fail("only a component can refer to an object");
  std::string_view rest = path.AsText();
  rest = rest.substr(0, rest.find(':'));

  Ref<SceneObject> from = owner;
  if (rest.starts_with('/')) {
    rest.remove_prefix(1);
    // Climbs to the nearest object that is a top of the file which wrote the path, or to the root.
    // A path inherited from a template thus starts at that template's top, even deep inside a
    // scene. `tops` has to list every object passed on the way, since `at` throws otherwise.
    while (from->Parent() && !std::ranges::count(tops->at(from.Get())->topOf, path.location.file)) {
      from = from->Parent();
    }
  }
  const Ref<SceneObject> found = rest.empty() ? from : from->Find(rest);
  if (!found) path.Fail(fmt::format("no object '{}' as seen from {}", path.text, owner->Path()));
  return found;
}

Ref<ComponentBase> ContentReader::FindComponent(const ContentNode& path, TypeTest fits,
                                                const std::type_info& wanted) const {
  const Ref<SceneObject> object = FindObject(path);
  const size_t colon = path.text.find(':');
  const std::string named = colon == std::string::npos ? "" : path.text.substr(colon + 1);

  // Counts the fitting components by class. With two of class Door, "Door" and "Door#1" give the
  // first; for "Door#2" the count is 1 at the first and 2 at the second, which matches.
  std::unordered_map<std::string, int> seen;
  for (const auto& component : object->GetComponents<ComponentBase>()) {
    if (!fits(*component)) continue;
    if (named.empty()) return component;
    const std::string name = ShortTypeName(typeid(*component.Get()));
    if (named == name || named == fmt::format("{}#{}", name, ++seen[name])) return component;
  }
  path.Fail(fmt::format("{} has no {}", object->Path(),
                        named.empty() ? ShortTypeName(wanted) : "fitting " + named));
}

Ref<Definition> ContentReader::FindDefinition(const ContentNode& node, TypeTest fits,
                                              const std::type_info& wanted) const {
  DefinitionStore& store = Content().Definitions();
  if (node.IsMap()) return store.LoadNested(node, fits, wanted);

  Ref<Definition> found;
  // An error inside the definition's own file keeps its place; one without a place gets that of
  // the reference.
  CheckAt(node.location, [&] { found = store.Find(node.AsText(), fits); });
  if (!found) node.Fail(fmt::format("no {} named '{}'", ShortTypeName(wanted), node.text));
  return found;
}

}  // namespace keepward
