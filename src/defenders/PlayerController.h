#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Marks a unit as the hero.
/// TODO: turn the player's pointer into moves and interactions, and save the hero.
class PlayerController final : public Component {};

}  // namespace keepward
