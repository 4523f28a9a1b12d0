#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// The level's camera, which is also where the player hears from.
/// TODO: frame the map, follow the hero, and scroll at the screen's edges and by dragging.
class CameraController final : public Component {};

}  // namespace keepward
