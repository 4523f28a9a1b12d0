/*
 * Turns the calls written in content into closures and makes them later. `ReadCall` settles the
 * target, the action and its argument while the content is read, so `Invoke` looks nothing up by
 * name. Targets and object arguments are kept beside the closure rather than inside it, where
 * `RemapRefs` can point them at clones.
 */
#include "engine/content/BoundActions.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/Guarded.h"

namespace keepward {

BoundActions BoundActions::FromContent(const ContentNode& node, const ContentReader& reader) {
  BoundActions actions;
  if (node.IsMap()) {
    actions.calls.push_back(ReadCall(node, reader));
  } else {
    for (const ContentNode& item : node.AsList()) actions.calls.push_back(ReadCall(item, reader));
  }
  return actions;
}

BoundActions::Call BoundActions::ReadCall(const ContentNode& node, const ContentReader& reader) {
  node.AllowOnly({"target", "call", "with"});
  // Stands in for a missing target. It carries the node's location, so an error about it still
  // points at the call.
  const ContentNode self{ContentNode::Kind::Scalar, {}, ".", {}, node.location};
  const ContentNode& path = node.Find("target") ? node.At("target") : self;
  const Ref<SceneObject> object = reader.FindObject(path);
  const std::string& name = node.At("call").AsText();

  auto candidates = object->GetComponents<ComponentBase>();
  // A colon names one component, which narrows the search below to that one and is the only form
  // that allows `SetEnabled`.
  if (path.text.find(':') != std::string::npos) {
    candidates = {ReadAs<Ref<ComponentBase>>(path, reader)};
    if (name == "SetEnabled") {
      return {candidates[0],
              [on = node.At("with").AsBool()](Object& target, const Ref<SceneObject>&) {
                static_cast<ComponentBase&>(target).SetEnabled(on);
              }};
    }
  }
  // Goes to the object itself, even if the target named one of its components.
  if (name == "SetActive") {
    return {object, [on = node.At("with").AsBool()](Object& target, const Ref<SceneObject>&) {
              static_cast<SceneObject&>(target).SetActive(on);
            }};
  }
  // The first component with an action of that name takes the call, so their order matters when
  // several have it.
  for (const auto& component : candidates) {
    if (const NamedAction* action = Content().Types().FindAction(name, *component)) {
      if (action->callWithObject && node.Find("with")) {
        // The argument comes in as a parameter because a captured one would still name the
        // original's object after cloning.
        return {component,
                [call = action->callWithObject](Object& target, const Ref<SceneObject>& argument) {
                  call(static_cast<ComponentBase&>(target), argument);
                },
                reader.FindObject(node.At("with"))};
      }
      // Also used when an action that can take an object has no `with`; `bind` is then given null.
      return {component, [call = action->bind(node.Find("with"), node)](Object& target,
                                                                        const Ref<SceneObject>&) {
                call(static_cast<ComponentBase&>(target));
              }};
    }
  }
  node.Fail(fmt::format("nothing on {} has the action '{}'", object->Path(), name));
}

void BoundActions::RemapRefs(const CloneMap& clones) {
  for (Call& call : calls) {
    call.target = clones.Remap(call.target);
    call.argument = clones.Remap(call.argument);
  }
}

void BoundActions::Invoke() const {
  // A copy, because a call may rebind the field that holds them.
  for (const Call& call : std::vector(calls)) {
    // Tested as each call's turn comes, since an earlier call may have destroyed the target.
    if (call.target) Guarded([&] { call.make(*call.target, call.argument); });
  }
}

}  // namespace keepward
