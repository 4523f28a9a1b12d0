/*
 * Throws when `enemyType` is unset, since the base stat getters dereference it unchecked.
 */
#include "enemies/EnemyTypeHolder.h"

#include "engine/platform/Failure.h"

namespace keepward {

void EnemyTypeHolder::CheckContent() const {
  if (!enemyType) throw Failure("an enemy needs its enemyType");
}

}  // namespace keepward
