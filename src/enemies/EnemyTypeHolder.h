#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Marks a unit as an enemy.
/// TODO: name the enemy's type.
class EnemyTypeHolder final : public Component {};

}  // namespace keepward
