/*
 * Makes the start of an attack the unit's own death: TriggerAttack kills it through the
 * HealthSystem found in Awake, and CheckContent refuses a unit without an ExplodePassive.
 */
#include "enemies/attacks/EnemyExplode.h"

#include "core/combat/ExplodePassive.h"
#include "core/health/HealthSystem.h"
#include "engine/platform/Failure.h"

namespace keepward {

void EnemyExplode::Awake() {
  EnemyAttack::Awake();
  health = GetComponent<HealthSystem>();
}

void EnemyExplode::TriggerAttack() {
  // Its death plays the explosion.
  health->KillRaise();
}

void EnemyExplode::CheckContent() const {
  if (!GetComponent<ExplodePassive>()) throw Failure("an exploding enemy needs an ExplodePassive");
}

}  // namespace keepward
