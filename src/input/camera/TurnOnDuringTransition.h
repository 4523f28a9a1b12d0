#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Camera;

/// Switches its camera on for the walk between two maps, and off for the levels.
class TurnOnDuringTransition final : public Component {
 private:
  void Start() override;
  void SetCameraEnabled(bool enabled);

  Ref<Camera> goCamera;
};

}  // namespace keepward
