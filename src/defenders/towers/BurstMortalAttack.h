#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Marks a mortar's barrel that fires a burst of bomblets. It holds nothing and does nothing: the
/// burst itself is the barrel's `MortarAnimator` with several fractions of the attack period.
class BurstMortalAttack final : public Component {};

}  // namespace keepward
