#pragma once

#include <deque>
#include <unordered_map>

#include "core/contracts/IInitializable.h"
#include "core/projectiles/ProjectileAttack.h"

namespace keepward {

/// Keeps the scene's projectiles as its children, with a queue of idle ones for each kind. It makes
/// a new one whenever a queue is empty.
class ProjectilePoolManager final : public Component, public IInitializable {
 public:
  static inline Ref<ProjectilePoolManager> Instance;

  Ref<ProjectileAttack> GetProjectile(const Shot& shot);
  void ReturnProjectileToPool(Ref<ProjectileAttack> projectile, Ref<ProjectileSO> kind);
  void ReturnAllToPool();

  Routine InitializeScene() override { return InitializePools(); }
  int CalculateTotalInitializationSteps() const override { return 1; }

 protected:
  void Awake() override { Instance = this; }

 private:
  Routine InitializePools();

  Vec2 poolParkingLocation{999, 999};
  std::unordered_map<Ref<ProjectileSO>, std::deque<Ref<ProjectileAttack>>> projectilePools;

  DESIGNER_FIELDS(ProjectilePoolManager, poolParkingLocation)
};

}  // namespace keepward
