/*
 * Warns with a ground marker, waits, then shows the blast and damages the units around. The marker
 * is made once at wake-up and afterwards only switched on and off. Each unit found is first
 * checked as a target, then given a share of the attack power, and that damage is shown through
 * the attacker.
 */
#include "core/combat/ExplodePassive.h"

#include "core/combat/UtilsCombat.h"
#include "core/feedback/SFXPoolManager.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"

namespace keepward {
namespace {

/// The picture reaches a little past the blast, so that nobody is hit from outside it.
constexpr float kEffectOversize = 1.05f;

}  // namespace

void ExplodePassive::Awake() {
  stats = GetComponent<StatsSystem>();
  myTarget = GetComponent<ITargetable>();
  attacker = GetComponent<AutoAttacker>();
  marker = UtilsClass::InstantiateWithGlobalScale(sfxPreview, GetObject());
  // The template is drawn for a diameter of 1, so multiplying by the blast's diameter makes the
  // marker match it.
  marker->SetLocalScale(marker->LocalScale() * explosionAoE);
  ShowExploPreview(false);
}

Routine ExplodePassive::ExplodeInTime(float delay) {
  ShowExploPreview(true);
  if (onPrepareExplosionFeedback) onPrepareExplosionFeedback->Play();
  co_await Seconds(delay);

  ShowExploPreview(false);
  // Read after the wait, so the blast happens where the unit stands then, not where the warning
  // began.
  const Vec2 center = myTarget->GetGroundLocation();
  RaiseExplodeEffectsDebug(center);
  DamageArea(center);
  if (onExplosionFeedback) onExplosionFeedback->Play();
}

void ExplodePassive::ShowExploPreview(bool show) { marker->SetActive(show); }

void ExplodePassive::RaiseExplodeEffects(Vec2 position) { RaiseExplodeEffectsDebug(position); }

void ExplodePassive::RaiseExplodeEffectsDebug(Vec2 position) {
  if (!SFXPoolManager::Instance || !explosionEffect) {
    CustomDebug::LogBug("{} explodes unseen: it has no effect, or no pool", Owner().Name());
    return;
  }
  // A failing effect is only logged, because `ExplodeInTime` deals the damage after this call and
  // must still get there.
  try {
    SFXPoolManager::Instance->GetSFX(explosionEffect, position, explosionAoE * kEffectOversize);
  } catch (const std::exception& failure) {
    CustomDebug::LogBug("{} explodes unseen: {}", Owner().Name(), failure.what());
  }
}

void ExplodePassive::DamageArea(Vec2 centerExplosion) {
  // The field is a diameter: 2 gives a radius of 1.
  const float radius = explosionAoE * 0.5f;
  for (const auto& unit : UtilsClass::GetTargetsInArea(centerExplosion, radius)) {
    if (!IsValidTarget(unit)) continue;
    // The area query finds colliders, so this second test spares a unit whose feet lie outside the
    // circle.
    if (UtilsClass::DistanceScaled2D(centerExplosion, unit->GetGroundLocation()) <= radius)
      ExplodeDamage(unit);
  }
}

bool ExplodePassive::IsValidTarget(Ref<ITargetable> unit) const {
  // Any friendly fire lets in every living unit, the exploding one included. `GetDamageMultiplier`
  // then decides what each takes.
  return unit && !unit->IsDead() && (_friendlyFire > 0 || unit->IsTargetableBy(*attacker));
}

float ExplodePassive::GetDamageMultiplier(Ref<ITargetable> unit) const {
  // Units that are not enemies take the full damage, whatever the two shares say.
  if (!unit->IsEnemy()) return 1;
  return unit == myTarget ? _selfFire : _friendlyFire;
}

void ExplodePassive::ExplodeDamage(Ref<ITargetable> unit) {
  const float factor = GetDamageMultiplier(unit);
  // A share of 0 ends here, so the unit gets no popup and no status effects either.
  if (factor <= 0) return;
  const int damage = static_cast<int>(factor * stats->GetStat(Stat::AttackPower));
  unit->OnAttacked(damage, false);
  attacker->OnHitRaiseTarget(unit, {.damage = damage});
  UtilsCombat::TryToApplyStatusEffects(*stats, *unit->GetUnitStats(), *unit);
}

}  // namespace keepward
