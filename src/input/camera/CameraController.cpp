#include "input/camera/CameraController.h"

namespace keepward {

/// TODO: measure the current map; until then every point counts as inside.
bool CameraController::IsPositionInsideBounds(Vec2) const { return true; }

}  // namespace keepward
