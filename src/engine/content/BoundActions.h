#pragma once

#include <functional>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/scene/SceneObject.h"

namespace keepward {

class CloneMap;
class ContentReader;

/// Calls that a designer binds to a moment, as a field: one `{target: PATH, call: NAME, with:
/// ARGUMENT}` or a list of them. The target defaults to the component's own object. The name is a
/// registered action of one of its components, or "SetActive", or, with a target of the form
/// "PATH:Class", "SetEnabled". An action that takes an object of the scene is given its path.
class BoundActions {
 public:
  static BoundActions FromContent(const ContentNode& node, const ContentReader& reader);
  void RemapRefs(const CloneMap& clones);

  bool IsEmpty() const { return calls.empty(); }
  /// Makes the calls in order, skipping destroyed targets. One that throws does not stop the rest.
  void Invoke() const;

 private:
  /// One action: what it calls, on what, and with which object.
  struct Call {
    Ref<Object> target;
    std::function<void(Object&, const Ref<SceneObject>& argument)> make;
    /// An object of the scene handed to the call, remapped with the target when copied.
    Ref<SceneObject> argument;
  };
  static Call ReadCall(const ContentNode& node, const ContentReader& reader);

  std::vector<Call> calls;
};

}  // namespace keepward
