// How an `AutoAttacker` resolves a hit and shows it.

#include "core/combat/AutoAttacker.h"
#include "core/combat/PopupKind.h"
#include "core/combat/UtilsCombat.h"
#include "core/data/ProjectileSO.h"
#include "core/feedback/DamagePopupsSpawner.h"
#include "core/feedback/SpecialEffectsPlayer.h"
#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"
#include "core/stats/TargetSpecialStatsManager.h"
#include "core/util/AchievementsManager.h"
#include "core/util/UtilsClass.h"
#include "engine/scene/Find.h"
#include "run/scores/RunDamageTracker.h"

namespace keepward {
namespace {

// The part of a hit's damage that each neighbour takes as splash.
constexpr float kSplashShare = 0.5f;

DamageSource SourceOfAttack(bool isCritical) {
  return isCritical ? DamageSource::HeroCriticalAttack : DamageSource::HeroBaseAttack;
}

void LogDamage(const ITargeter& attacker, int damage, DamageSource hint) {
  if (const auto tracker = RunDamageTracker::Instance) tracker->LogDamage(attacker, damage, hint);
}

// Numbers of zero or less are dropped, so a heal must be passed as a positive amount.
void ShowNumber(Vec2 position, int number, HitPopupsType kind) {
  const auto popups = DamagePopupsSpawner::Instance;
  if (popups && number > 0) popups->SpawnDamagePopup(position, number, kind);
}

}  // namespace

void AutoAttacker::ProcessAttack(DamageType damageType) {
  ProcessAttack(damageType, target, nullptr, 1);
}

// Settles a hit in a fixed order: damage or heal, life steal and retaliation, status effects,
// display, then splash. The target must exist and have stats, since both are used unchecked. A
// negative result from the damage calculation means a heal.
void AutoAttacker::ProcessAttack(DamageType damageType, Ref<ITargetable> attackTarget,
                                 Ref<ProjectileSO> projectile, float damageMult) {
  const StatsSystem& targetStats = *attackTarget->GetUnitStats();
  const bool isCritical = UtilsCombat::WillCriticalHit(*stats, targetStats);
  const int damage = CalculateHitDamage(attackTarget, projectile, damageMult, isCritical);
  // Asked before the blow lands, because the answer depends on the hit points left. A blow of 50
  // on a unit with 30 left reports 30, while `OnAttacked` still gets 50. Life steal, reflection,
  // splash and the popup work from the 30, thorns from the 50.
  HitReport hit{.damage = attackTarget->GetDamageReceived(damage), .isCriticalHit = isCritical};

  if (damage < 0) {
    attackTarget->OnHealed(-damage);
  } else {
    attackTarget->OnAttacked(damage, isCritical);
    LogDamage(*this, hit.damage, SourceOfAttack(isCritical));
  }
  // Without hit points there is nothing to refill or lose, so a tower skips both steps.
  if (_myHealth && !_myHealth->IsDead()) {
    StealLife(*attackTarget, hit);
    SufferRetaliation(attackTarget, damageType, damage, hit);
  }
  // Heals are left out, so that an ally is not given the ailments meant for victims.
  if (damage >= 0) UtilsCombat::TryToApplyStatusEffects(*stats, targetStats, *attackTarget);

  hit.aoE = projectile && projectile->IsAoEProjectile() ? projectile->areaOfExplotion : 0;
  // The stat adds to the projectile's own area, so even a plain blow can splash. With neither, the
  // sum is 0 and no splash follows.
  hit.aoE += stats->GetStat(Stat::AttackSplashDamageAoE);
  OnHitRaiseTarget(attackTarget, hit);
  if (hit.aoE != 0) TriggerSplashDamage(attackTarget, hit.damage, isCritical, hit.aoE);

  // Counts a kill only when attacker and victim are both enemies, and only after the whole hit,
  // splash included.
  if (IsEnemy() && attackTarget->IsEnemy() && attackTarget->IsDead()) {
    if (const auto achievements = FindOfType<AchievementsManager>())
      achievements->EnemyKilledFriendlyFire();
  }
}

int AutoAttacker::CalculateHitDamage(Ref<ITargetable> victim, Ref<ProjectileSO> projectile,
                                     float damageMult, bool isCritical) const {
  const StatsSystem& victimStats = *victim->GetUnitStats();
  const int base = projectile
                       ? UtilsCombat::CalculateAttackDamageProjectile(
                             *stats, victimStats, isCritical, projectile->damageMultiplier)
                       : UtilsCombat::CalculateAttackHealDamage(*stats, victimStats, isCritical);
  // Fractions are cut off, not rounded: a base of 15 at a multiplier of 0.5 gives 7. The distance
  // boost below cuts once more.
  const int damage = static_cast<int>(base * damageMult);

  const auto& specialStats = _targetSpecialStatsManager;
  if (!specialStats || !specialStats->ShouldApplyDistanceMod()) return damage;
  const float boost =
      specialStats->GetDistanceModMultiplier(CalculateDistanceTo(victim), GetAttackRangeRadius());
  return static_cast<int>(boost * damage);
}

// Heals the attacker up to its maximum. Anything beyond that can be turned into extra damage to
// the victim, if the attacker's special stats allow it.
void AutoAttacker::StealLife(ITargetable& victim, HitReport& hit) {
  const int stolen = UtilsCombat::CalculateLifeStolen(*stats, *victim.GetUnitStats(), hit.damage,
                                                      hit.isCriticalHit);
  const int missing = _myHealth->GetHealthAmountMax() - _myHealth->GetHealthAmount();
  // With 12 stolen and 5 hit points missing, 5 are healed and the other 7 may go to the victim as
  // damage.
  hit.lifeSteal = std::min(stolen, missing);
  if (hit.lifeSteal > 0) myTarget->OnHealed(hit.lifeSteal);

  const auto& specialStats = _targetSpecialStatsManager;
  if (stolen > missing && specialStats && specialStats->ShouldDamageEnemiesLSMissingHP()) {
    hit.lifeStealDamage = stolen - missing;
    victim.OnAttacked(hit.lifeStealDamage, false);
    LogDamage(*this, hit.lifeStealDamage, SourceOfAttack(hit.isCriticalHit));
  }
}

void AutoAttacker::SufferRetaliation(Ref<ITargetable> victim, DamageType damageType, int fullDamage,
                                     HitReport& hit) {
  const StatsSystem& victimStats = *victim->GetUnitStats();
  // Takes the damage straight to this unit's own target surface, not through `ProcessAttack`, so
  // retaliation cannot provoke more retaliation.
  const auto suffer = [this](int damage) {
    if (damage <= 0) return;
    myTarget->OnAttacked(damage, false);
    LogDamage(*this, damage, DamageSource::DamageReflection);
  };

  hit.damageReflection = UtilsCombat::CalculateDamageReflected(*stats, victimStats, hit.damage,
                                                               hit.isCriticalHit, damageType);
  suffer(hit.damageReflection);
  // Thorns take their share of the full blow, even where the victim had fewer hit points left: 0.2
  // of a blow of 50 is 10.
  hit.thornsDamage = static_cast<int>(victimStats.GetStat(Stat::Thorns) * fullDamage);
  suffer(hit.thornsDamage);

  // Only a victim that has this component can answer with status effects.
  if (const auto answers = ObjectOf(victim)->GetComponent<TargetSpecialStatsManager>()) {
    UtilsCombat::TryToApplyStatusEffectsDefense(victimStats, *stats, *myTarget, *answers);
  }
}

void AutoAttacker::TriggerSplashDamage(Ref<ITargetable> hitTarget, int damage, bool isCritical,
                                       float aoE) {
  // Half, cut to a whole number: 25 gives 12, and 1 gives 0.
  const int splash = static_cast<int>(damage * kSplashShare);
  // A heal, or a blow too weak to share, splashes nobody.
  if (splash <= 0) return;
  for (const auto& unit : UtilsClass::GetTargetsInArea(hitTarget->GetLocation(), aoE)) {
    // The struck unit has already taken the full blow, so it is passed over here.
    if (unit == hitTarget || !unit->IsTargetableBy(*this) || unit->IsDead()) continue;
    // The damage is dealt directly, so a splashed unit causes no further splash, life steal or
    // retaliation. It is never shown as critical, though the log keeps the source of the original
    // blow.
    unit->OnAttacked(splash, false);
    LogDamage(*this, splash, SourceOfAttack(isCritical));
    OnHitRaiseTarget(unit, {.damage = splash});
    UtilsCombat::TryToApplyStatusEffects(*stats, *unit->GetUnitStats(), *unit);
  }
}

void AutoAttacker::OnHitRaiseTarget(Ref<ITargetable> manualTarget, const HitReport& hit,
                                    HitPopupsType normalPopupOverride) {
  const ITargetable& victim = *manualTarget;
  if (specialEffectsPlayer) {
    specialEffectsPlayer->PlayOnHitEffects(hit.isCriticalHit, MyCenterPosition(),
                                           victim.GetLocation(), victim.GetGroundLocation(),
                                           MyAttackPosition(), hit.aoE);
  }

  const Vec2 overVictim = victim.GetDamagePopupLocation();
  // The number loses its sign so that a heal is shown at all, while `PopupKind` gets the signed
  // value and can tell it from damage.
  ShowNumber(overVictim, std::abs(hit.damage),
             PopupKind(victim, hit.damage, hit.isCriticalHit, normalPopupOverride));
  if (hit.lifeSteal > 0) {
    ShowNumber(GetMyTargetDamagePopupLocation(), hit.lifeSteal, HitPopupsType::Heal);
  }
  ShowNumber(overVictim, hit.thornsDamage, HitPopupsType::Thorns);
  ShowNumber(overVictim, hit.lifeStealDamage, HitPopupsType::LifeStealDamage);
  ShowNumber(overVictim, hit.damageReflection, HitPopupsType::DamageReflection);

  // Raised on showing the hit, not on dealing it, so each critical report passed here raises it
  // once.
  if (hit.isCriticalHit) OnCriticalHit.Raise();
}

}  // namespace keepward
