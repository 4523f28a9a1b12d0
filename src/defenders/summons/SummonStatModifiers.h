#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// What the hero's traits and relics add to a summon; its presence marks a unit as a summon.
/// TODO: the summons' share of the hero's stats and of their relics, as a stat modifier.
class SummonStatModifiers final : public Component {};

}  // namespace keepward
