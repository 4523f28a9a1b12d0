#include "core/feedback/ControlHPBarSizeZoom.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Find.h"
#include "input/camera/CameraZoom.h"

namespace keepward {

void ControlHPBarSizeZoom::Awake() {
  _originalScale = Owner().LocalScale();
  _originalYPos = Owner().LocalPosition().y;
  cameraZoom = FindOfType<CameraZoom>();
  if (cameraZoom) cameraZoom->OnZoomInOut.Subscribe(this, &ControlHPBarSizeZoom::HandleZoom);
}

void ControlHPBarSizeZoom::Start() {
  // A unit that arrives after the last zoom needs the same size of bar as those before it.
  if (cameraZoom) HandleZoom();
}

float ControlHPBarSizeZoom::GetRightScaling(float orthographicSize) const {
  return 1 + scaleFactor * (orthographicSize / minZoom - 1);
}

void ControlHPBarSizeZoom::HandleZoom() {
  const float scaling = GetRightScaling(Camera::Main()->orthographicSize);
  Owner().SetLocalScale(_originalScale * scaling);
  Owner().SetLocalPosition(
      {Owner().LocalPosition().x, _originalYPos + (scaling - 1) * _originalScale.y});
}

}  // namespace keepward
