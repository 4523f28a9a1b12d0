#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Camera;

/// Films one map option for its card on the map choice screen. It is on only between two maps,
/// when it frames a map of the coming map's size, at three units a cell, around the option it is
/// sent to.
class PreviewMapCamera final : public Component {
 public:
  /// Over that option's middle, at its own depth.
  void MoveCamera(Vec2 mapCenterPosition);

  Ref<Camera> previewMapCamera;

 private:
  void Start() override;
  void HandleStartTransitionPhase();
  void SetCameraEnabled(bool enabled);
};

}  // namespace keepward
