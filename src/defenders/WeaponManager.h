#pragma once

#include "core/stats/IStatsModifier.h"
#include "engine/scene/Component.h"

namespace keepward {

/// The hero's two weapons, and what the one in hand adds to its stats.
/// TODO: the weapons; until then the hero is bare-handed.
class WeaponManager final : public Component, public IStatsModifier {
 public:
  float GetAdditiveModifiers(Stat) const override { return 0; }
  float GetPercentageModifiers(Stat) const override { return 0; }
};

}  // namespace keepward
