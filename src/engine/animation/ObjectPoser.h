#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"

namespace keepward {

/// Poses the plain scene objects that a controller's clips name. It touches only what some clip
/// has keys for, and a clip without such keys shows what the object had at first.
class ObjectPoser {
 public:
  ObjectPoser();
  ~ObjectPoser();

  void Apply(SceneObject& top, const AnimatorController& controller, const Playhead& playhead);
  /// Puts the objects back as they were, and forgets them.
  void Release();

 private:
  struct Part;

  void Bind(SceneObject& top, const AnimatorController& controller);

  std::vector<Part> parts;
  bool bound = false;
};

}  // namespace keepward
