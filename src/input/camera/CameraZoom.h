#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Zooms the level's camera.
/// TODO: zoom by wheel, keys and pinch, within the limits of the map.
class CameraZoom final : public Component {
 public:
  /// Raised after the player changed the camera's size.
  Event<> OnZoomInOut;
};

}  // namespace keepward
