#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Switches parts of a unit off when it dies or is removed, and others on when it is revived.
class HideOnDie final : public Component {
 private:
  void Awake() override;

  std::vector<Ref<SceneObject>> _objectToHide;
  std::vector<Ref<SceneObject>> _objectToUnhide;

  DESIGNER_FIELDS(HideOnDie, _objectToHide, _objectToUnhide)
};

}  // namespace keepward
