#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// A plot beside the road where a tower may be built. Its child "Colliders" holds its footprint.
/// TODO: hovering, opening the tower menu, and showing its tower.
class BuildingNode final : public Component {};

}  // namespace keepward
