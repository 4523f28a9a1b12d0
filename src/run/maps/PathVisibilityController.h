#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Shows the pieces of a drawn path where a board picture is clear, and hides them where it is
/// painted over.
class PathVisibilityController final : public Component {
 public:
  void UpdatePathVisibility();

  std::vector<Ref<SceneObject>> pathSections;
  Sprite boardTexture;
  Ref<SceneObject> boardTransform;

 private:
  void Start() override { UpdatePathVisibility(); }

  DESIGNER_FIELDS(PathVisibilityController, pathSections, boardTexture, boardTransform)
};

}  // namespace keepward
