#include "devtools/MapPreview.h"

#include "engine/graphics/Camera.h"
#include "input/camera/CameraController.h"
#include "input/camera/CameraZoom.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {

Routine MapPreview::Preview() {
  const Ref<ProceduralMapsGenerator> option = generator;
  co_await option->InitializeScene();
  if (const Ref<Camera> camera = Camera::Main()) {
    if (const auto level = camera->GetComponent<CameraController>()) {
      level->RecalculateMapBounds();
      if (const auto zoom = camera->GetComponent<CameraZoom>(); zoom && zoomAmount != 0) {
        zoom->ZoomCamera(zoomAmount);
      }
    } else {
      const MapGeometry geometry = option->Geometry();
      camera->GetObject()->SetPosition(geometry.ViewCenter());
      camera->orthographicSize = geometry.ViewSize().y / 2;
    }
  }
  option->ActivateMap();
}

}  // namespace keepward
