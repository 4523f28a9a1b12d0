#pragma once

#include "core/stats/IStatsModifier.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Lets the curses of the map act on a unit's stats.
class DifficultyStatsMods final : public Component, public IStatsModifier {
 public:
  float GetAdditiveModifiers(Stat stat) const override;
  float GetPercentageModifiers(Stat stat) const override;

 private:
  void Awake() override;

  bool isEnemy = false;
};

}  // namespace keepward
