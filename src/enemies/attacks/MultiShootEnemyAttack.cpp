/*
 * Fires a fan of projectiles at once around the line to the stored target position. MultiShoot
 * moves the start to the named fire point, gets the aims from FanAimPoints and creates one
 * projectile for each.
 */
#include "enemies/attacks/MultiShootEnemyAttack.h"

#include <numbers>

#include "core/projectiles/ProjectileAttack.h"
#include "core/stats/StatsSystem.h"
#include "core/util/UtilsClass.h"
#include "engine/platform/Log.h"

namespace keepward {

void MultiShootEnemyAttack::Awake() {
  EnemyAttack::Awake();
  if (const auto point = Owner().Find("CharacterGFX/ArrowsFirePoints/FirePoint_Shoot1")) {
    _projectileSpawnPosition = point->Position();
  }
}

std::vector<Vec2> MultiShootEnemyAttack::FanAimPoints(Vec2 start, Vec2 towards, float range,
                                                      int nShoots, float spreadDegrees) {
  const float theta = UtilsClass::GetAngleFromVector(towards - start);
  std::vector<Vec2> aims;
  for (int i = 0; i < nShoots; ++i) {
    // Subtracting half of nShoots - 1 centres the fan: three shots 10 degrees apart leave at -10,
    // 0 and 10 from theta, two at -5 and 5.
    const float degrees = theta + (i - (nShoots - 1) / 2.0f) * spreadDegrees;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    aims.push_back(start + range * Vec2(std::cos(radians), std::sin(radians)));
  }
  return aims;
}

void MultiShootEnemyAttack::MultiShoot(std::string_view firePoint) {
  hasHit = true;
  // If the point is not found, the previous start position stays in use.
  if (const auto point = gfxRoot ? gfxRoot->Find(firePoint) : nullptr) {
    _projectileSpawnPosition = point->Position();
  }
  if (!_projectile) {
    Log::Error("{} shoots, but its kind has no projectile", Owner().Path());
    return;
  }
  // Aims lie at this distance however near the target is.
  const float range = stats->GetBaseStat(Stat::AttackRangeRadius);
  for (const Vec2 aim : FanAimPoints(_projectileSpawnPosition, _onAttackTargetPosition, range,
                                     _nShoots, _auxShootAngle)) {
    ProjectileAttack::Create({.projectile = _projectile,
                              .target = target,
                              .overrideTargetPosition = aim,
                              .shooterStats = stats,
                              .shooter = Ref<ITargeter>(this),
                              .startPosition = _projectileSpawnPosition,
                              .color = Color{1, 1, 1, 1},
                              .curveHeight = _curveHeight});
  }
  // Raised once for the volley, after the projectiles are created.
  RaiseOnAttackHit();
}

}  // namespace keepward
