#pragma once

#include "enemies/EnemyAttack.h"

namespace keepward {

/// Shoots a fan of projectiles, centred on the target's direction, each flying its full range.
class MultiShootEnemyAttack final : public EnemyAttack {
 public:
  void ShootUp() override { MultiShoot("FirePoint_Shoot3"); }
  void ShootDown() override { MultiShoot("FirePoint_Shoot2"); }
  void ShootMid() override { MultiShoot("FirePoint_Shoot1"); }

  /// Where each shot of a fan aims, from `start` towards `towards`.
  static std::vector<Vec2> FanAimPoints(Vec2 start, Vec2 towards, float range, int nShoots,
                                        float spreadDegrees);

 protected:
  void Awake() override;

 private:
  void MultiShoot(std::string_view firePoint);

  int _nShoots = 3;
  /// Degrees between two neighbouring shots.
  float _auxShootAngle = 10;

  DESIGNER_FIELDS(MultiShootEnemyAttack, _nShoots, _auxShootAngle)
};

}  // namespace keepward
