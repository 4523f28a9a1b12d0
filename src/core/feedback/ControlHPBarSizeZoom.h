#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class CameraZoom;

/// Grows a health bar upwards as the camera zooms out, so that it stays readable.
class ControlHPBarSizeZoom final : public Component {
 public:
  float GetRightScaling(float orthographicSize) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void HandleZoom();

  float scaleFactor = 0.6f;
  /// The orthographic size at which the bar has its authored size.
  float minZoom = 2.5f;

  Vec2 _originalScale{1};
  float _originalYPos = 0;
  Ref<CameraZoom> cameraZoom;

  DESIGNER_FIELDS(ControlHPBarSizeZoom, scaleFactor, minZoom)
};

}  // namespace keepward
