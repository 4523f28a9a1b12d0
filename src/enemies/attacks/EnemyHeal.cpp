/*
 * Mends the target and reports the heal as negative damage, so 12 healed is raised as -12.
 */
#include "enemies/attacks/EnemyHeal.h"

#include "core/combat/UtilsCombat.h"

namespace keepward {

bool EnemyHeal::KeepTarget() const {
  return IsTargetAlive() && IsInAttackRange(target) && target->IsTargetableBy(*this);
}

void EnemyHeal::CastSpell() {
  // Checked again, as the target may have died or moved off.
  if (!IsTargetAlive() || !IsInAttackRangeOffset(target) || !target->IsTargetableBy(*this)) {
    StopAttack();
    return;
  }
  hasHit = true;
  const int heal = UtilsCombat::CalculateHealAmount(*stats, *target->GetUnitStats());
  target->OnHealed(heal);
  OnHitRaise({.damage = -heal});
}

}  // namespace keepward
