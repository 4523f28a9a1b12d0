/*
 * Generates one map, fits the camera to it and then activates it. `generator` must be set, as it
 * is used without a test.
 */
#include "devtools/MapPreview.h"

#include "engine/graphics/Camera.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {

Routine MapPreview::Preview() {
  const Ref<ProceduralMapsGenerator> option = generator;
  co_await option->InitializeScene();
  if (const Ref<Camera> camera = Camera::Main()) {
    const MapGeometry geometry = option->Geometry();
    camera->GetObject()->SetPosition(geometry.ViewCenter());
    // The size is half the view's height, so a view 20 units tall gives 10.
    camera->orthographicSize = geometry.ViewSize().y / 2;
  }
  option->ActivateMap();
}

}  // namespace keepward
