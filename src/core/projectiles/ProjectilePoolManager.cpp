#include "core/projectiles/ProjectilePoolManager.h"

#include "core/data/ProjectileSO.h"
#include "core/util/CustomDebug.h"
#include "engine/content/ContentLibrary.h"

namespace keepward {

Ref<ProjectileAttack> ProjectilePoolManager::GetProjectile(const Shot& shot) {
  auto& idle = projectilePools[shot.projectile];
  Ref<ProjectileAttack> projectile;
  if (idle.empty()) {
    CustomDebug::Log("The pool of {} grows", shot.projectile->projectileName);
    projectile = Instantiate(shot.projectile->projectileTemplate, shot.startPosition, GetObject())
                     ->GetComponent<ProjectileAttack>();
  } else {
    projectile = idle.front();
    idle.pop_front();
    // Placed before it is switched on, so that its collider and its trail begin there.
    projectile->GetObject()->SetPosition(shot.startPosition);
    projectile->GetObject()->SetActive(true);
  }
  projectile->Setup(shot);
  return projectile;
}

void ProjectilePoolManager::ReturnProjectileToPool(Ref<ProjectileAttack> projectile,
                                                   Ref<ProjectileSO> kind) {
  const Ref<SceneObject> object = projectile->GetObject();
  if (!object->IsActiveSelf()) return;
  object->SetActive(false);

  const auto idle = projectilePools.find(kind);
  if (idle == projectilePools.end()) return Destroy(object);
  object->SetPosition(poolParkingLocation);
  idle->second.push_back(projectile);
}

void ProjectilePoolManager::ReturnAllToPool() {
  for (const auto& child : Owner().Children()) {
    if (child->IsActiveSelf()) child->GetComponent<ProjectileAttack>()->ReturnToPool();
  }
}

Routine ProjectilePoolManager::InitializePools() {
  for (const auto& kind : Content().Catalogue<ProjectileListSO>()->list) {
    projectilePools[kind].clear();
    co_await NextFrame();
  }
}

}  // namespace keepward
