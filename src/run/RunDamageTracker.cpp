/*
 * Adds each hit to the sum of its source, after weighing the caller's hint against the attacker's
 * side; what ends as `Other` is not summed.
 */
#include "run/RunDamageTracker.h"

namespace keepward {
namespace {

DamageSource DetermineDamageSource(const ITargeter& attacker, DamageSource hint) {
  const bool reflected = hint == DamageSource::DamageReflection;
  switch (attacker.GetStatusEffectSource(StatusEffect::None)) {
    case StatusEffectSource::Enemy:
      // The attacker is hurt by its own hit: 30 reflected onto an enemy adds 30 to
      // `DamageReflection`.
      return reflected ? hint : DamageSource::Other;
    case StatusEffectSource::Hero:
      return reflected ? DamageSource::Other : hint;
    default:
      return DamageSource::Other;
  }
}

}  // namespace

void RunDamageTracker::LogDamage(const ITargeter& source, int damage,
                                 DamageSource potentialDamageSource) {
  const DamageSource counted = DetermineDamageSource(source, potentialDamageSource);
  if (counted != DamageSource::Other) damageBySource[counted] += damage;
}

}  // namespace keepward
