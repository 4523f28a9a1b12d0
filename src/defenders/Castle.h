#pragma once

#include "core/stats/IBaseStatsHolder.h"
#include "engine/scene/Component.h"

namespace keepward {

class HealthSystem;

/// The castle at the end of the paths, the base of its own stats: its hit points are the
/// `CastleHP` of the map being played, read when it starts. Its object, tagged "Castle", also
/// carries its `StatsSystem`, `HealthSystem` and the `StatModifiers` that castle traits reach.
class Castle final : public Component, public IBaseStatsHolder {
 public:
  /// The map's hit points for HP, and 0 for the rest.
  float GetBaseStat(Stat stat, int level) const override;
  int GetBaseStatNLevels(Stat stat) const override { return stat == Stat::HP ? 1 : 0; }

  /// Reads the hit points of the map being played.
  void SetCastleHP();

  /// Each time the castle takes damage.
  Event<> OnCastleDamaged;

 private:
  void Awake() override;
  void Start() override;

  Ref<HealthSystem> castleHealth;
  int castleHP = 0;
};

}  // namespace keepward
