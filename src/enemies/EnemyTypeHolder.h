#pragma once

#include "enemies/data/EnemyTypeSO.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Names the kind of the enemy on whose template it sits; the unit's other parts read it here.
class EnemyTypeHolder final : public Component, public IBaseStatsHolder {
 public:
  // The unit's `StatsSystem` finds its base stats here.
  float GetBaseStat(Stat stat, int level) const override {
    return enemyType->GetBaseStat(stat, level);
  }
  int GetBaseStatNLevels(Stat stat) const override { return enemyType->GetBaseStatNLevels(stat); }

  Ref<EnemyTypeSO> enemyType;

 private:
  void CheckContent() const override;

  DESIGNER_FIELDS(EnemyTypeHolder, enemyType)
};

}  // namespace keepward
