/*
 * Hands out projectiles by kind and takes them back. GetProjectile reuses the longest idle one or
 * instantiates another, then runs Setup; ReturnProjectileToPool switches it off, parks it and
 * queues it. The object's active flag tells a projectile in use from an idle one.
 */
#include "core/projectiles/ProjectilePoolManager.h"

#include "core/data/ProjectileSO.h"
#include "core/util/CustomDebug.h"
#include "engine/content/ContentLibrary.h"

namespace keepward {

Ref<ProjectileAttack> ProjectilePoolManager::GetProjectile(const Shot& shot) {
  // Leaves an existing queue untouched and gives a new kind an empty one, which its projectiles
  // need when they come back.
  const auto [pool, isNewKind] = projectilePools.try_emplace(shot.projectile);
  auto& idle = pool->second;
  Ref<ProjectileAttack> projectile;
  if (idle.empty()) {
    if (isNewKind) {
      CustomDebug::Log("CUIDAAAO!!! New Enemy in Pool is at max or new enemy type (True): {}",
                       shot.projectile->projectileName);
    } else {
      CustomDebug::Log("CUIDAAAO!!! Pool is at max (False): {}", shot.projectile->projectileName);
    }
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
  // An inactive projectile is already back. Queuing it twice would let two shots share one object.
  if (!object->IsActiveSelf()) return;
  object->SetActive(false);

  const auto idle = projectilePools.find(kind);
  // A kind without a queue has nowhere to be kept, so its projectile is destroyed.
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
    // Only the queue is prepared; projectiles are first made when shots ask for them.
    projectilePools[kind].clear();
    co_await NextFrame();
  }
}

}  // namespace keepward
