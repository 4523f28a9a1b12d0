#pragma once

#include "enemies/attacks/EnemyCircleCastAttack.h"

namespace keepward {

/// A heavy blow that hurts its target alone when it lands, and, when it misses, shakes the ground
/// all round the unit as far as its reach.
class OgreAttack final : public EnemyCircleCastAttack {
 public:
  void ProcessAttack(DamageType damageType) override;
  using EnemyCircleCastAttack::ProcessAttack;

 protected:
  void StatsSystem_OnStatsChanged() override;
  void PositionRotateSFX(Ref<SceneObject> effect) override;
  void OnNoHitContinueBehaviour() override;
  void StopAttack() override;
  Routine DamageAfterDelay(Vec2 point) override;

 private:
  /// Nothing starts these two.
  Routine DelayedAttack();
  void EndCast();
};

}  // namespace keepward
