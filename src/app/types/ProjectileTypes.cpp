/*
 * Registers projectile data, holder, pool and attack classes, listing each attack separately
 * because a base class does not bring in its derived ones.
 */
#include "app/ContentTypes.h"
#include "core/data/ProjectileSO.h"
#include "core/projectiles/AxeAttack.h"
#include "core/projectiles/ProjectilePoolManager.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterProjectileTypes(TypeRegistry& types) {
  types.Add<ProjectileSO, ProjectileListSO, ProjectileHolder, ProjectilePoolManager>();
  types.Add<ProjectileAttack, ArrowAttack, StoneAttack, AxeAttack>();
}

}  // namespace keepward
