/*
 * Turns template names into files and their prototype objects, and passes every form of
 * `Instantiate` on to `Cloner::Instantiate`.
 */
#include "engine/content/Template.h"

#include "engine/content/Cloner.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Failure.h"

namespace keepward {

Template Template::Named(std::string_view name) {
  return Template(fmt::format("templates/{}.yaml", name));
}

Template Template::FromContent(const ContentNode& node, const ContentReader&) {
  if (node.IsNull()) return {};
  Template named = Named(node.AsText());
  // Only the file's existence is checked here; its contents are first needed in `Root`.
  if (!Content().Files().Exists(named.file)) node.Fail(fmt::format("no template '{}'", node.text));
  return named;
}

Ref<SceneObject> Template::Root() const {
  if (file.empty()) throw Failure("an empty Template was used");
  // The prototype is kept in a mutable member, so later calls on this object skip the lookup.
  if (!root) root = Content().Prototype(file);
  return root;
}

Ref<SceneObject> Instantiate(const Template& original, Ref<SceneObject> parent) {
  return Instantiate(original.Root(), parent);
}

Ref<SceneObject> Instantiate(const Template& original, Vec2 position, Ref<SceneObject> parent,
                             std::optional<float> rotation) {
  return Instantiate(original.Root(), position, parent, rotation);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
  // The empty position and rotation mean that the caller asked for neither; the overload below
  // passes a position and perhaps a rotation.
  return Cloner::Instantiate(*original, parent, {}, {});
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec2 position, Ref<SceneObject> parent,
                             std::optional<float> rotation) {
  return Cloner::Instantiate(*original, parent, position, rotation);
}

}  // namespace keepward
