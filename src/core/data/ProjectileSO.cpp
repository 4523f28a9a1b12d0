/*
 * Rejects a projectile whose template has no ProjectileAttack on its top object, or whose speed is
 * not positive.
 */
#include "core/data/ProjectileSO.h"

#include "core/projectiles/ProjectileAttack.h"
#include "engine/platform/Failure.h"

namespace keepward {

void ProjectileSO::CheckContent() const {
  // An unset template is caught before its root is read.
  if (!projectileTemplate || !projectileTemplate.Root()->GetComponent<ProjectileAttack>()) {
    throw Failure("projectileTemplate must have a ProjectileAttack");
  }
  if (moveSpeed <= 0) throw Failure("moveSpeed must be above 0");
}

}  // namespace keepward
