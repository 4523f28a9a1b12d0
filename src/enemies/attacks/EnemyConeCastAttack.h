#pragma once

#include "enemies/attacks/EnemyCircleCastAttack.h"

namespace keepward {

/// A sweep in front of the unit: everything within its length and inside its angle around the
/// target's direction is hurt. The warning is a cone at its feet, turned towards the target.
class EnemyConeCastAttack final : public EnemyCircleCastAttack {
 public:
  void AutoHit() override { CastSpell(); }

 protected:
  void Awake() override;
  void StatsSystem_OnStatsChanged() override;
  void TriggerAttack() override;
  void PositionRotateSFX(Ref<SceneObject> effect) override;
  void DamageArea(Vec2 point) override;

 private:
  /// Degrees, the whole width of the cone.
  float angle = 45;
  float length = 4.5f;
  float _castAngle = 0;
  Vec2 _directionToTarget{0};
  float _yScale = 1;

  DESIGNER_FIELDS(EnemyConeCastAttack, angle, length)
};

}  // namespace keepward
