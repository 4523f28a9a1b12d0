#pragma once

#include "core/stats/IStatsModifier.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Makes an enemy stronger while endless play lasts: a share more of each of a few stats. Enemies
/// read their stats again whenever they come out of their pool, so each squad of endless play
/// comes at full strength.
class EndlessModeEnemyBuffs final : public Component, public IStatsModifier {
 public:
  float GetAdditiveModifiers(Stat /*stat*/) const override { return 0; }
  float GetPercentageModifiers(Stat stat) const override;

  float buffValue = 0.5f;
  std::vector<Stat> buffStats{Stat::AttackPower, Stat::HP, Stat::MovementSpeed};

  DESIGNER_FIELDS(EndlessModeEnemyBuffs, buffValue, buffStats)
};

}  // namespace keepward
