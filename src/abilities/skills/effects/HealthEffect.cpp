/*
 * Turns one cast into damage or healing for its targets, within a single call. The sign of the
 * cast's `StatMultiplier` chooses the branch: above 0 each living target is attacked and may
 * receive status effects, otherwise it is healed. Friendly fire scales the damage by the sides of
 * caster and target. Life steal is gathered over all targets and paid to the caster once at the
 * end, and then the effect reports.
 */
#include "abilities/skills/effects/HealthEffect.h"

#include <algorithm>
#include <tuple>

#include "abilities/data/StatusEffectsListSO.h"
#include "abilities/skills/effects/EffectUtils.h"
#include "core/combat/AutoAttacker.h"
#include "core/combat/UtilsCombat.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "enemies/EnemyTarget.h"
#include "engine/content/ContentLibrary.h"
#include "run/scores/RunDamageTracker.h"

namespace keepward {

void HealthEffect::StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) {
  // The numbers are copied before the first hit, so all targets of this cast are dealt with by the
  // same values, whatever the hits set off.
  const Activation cast{
      .healthChangeMultiplier = data->GetSkillStat(SkillStat::StatMultiplier),
      .heroCriticalChance = data->GetSkillMod(SkillMod::HeroCriticalChance),
      .heroLifeSteal = data->GetSkillMod(SkillMod::HeroLifeSteal),
      .heroArmorDamage = data->GetSkillMod(SkillMod::HeroArmorDamage),
      .applyPoison = data->GetSkillMod(SkillMod::ApplyPoison),
      .applyBreak = data->GetSkillMod(SkillMod::ApplyBreak),
      .applyFreeze = data->GetSkillMod(SkillMod::ApplyFreeze),
      .applyBurn = data->GetSkillMod(SkillMod::ApplyBurn),
      .poisonPower = data->GetSkillMod(SkillMod::PoisonPower),
      .breakPower = data->GetSkillMod(SkillMod::BreakPower),
      .freezePower = data->GetSkillMod(SkillMod::FreezePower),
      .burnPower = data->GetSkillMod(SkillMod::BurnPower),
  };
  const Ref<SceneObject> user = data->GetUser();
  const Ref<StatsSystem> casterStats = user ? user->GetComponent<StatsSystem>() : nullptr;
  const Ref<ITargetable> caster = EffectUtils::CasterTarget(*data);
  const Ref<ITargeter> targeter = data->GetTargeter();
  const Ref<AutoAttacker> casterAttacker = EffectUtils::CasterAttacker(*data);
  if (!casterStats) {
    CustomDebug::LogBug("{} is cast by {}, which has no stats", AssetName(),
                        user ? user->Name() : "nobody");
    // The report is made on this early way out too, since the caller may be waiting for it.
    FinishEffect(finished);
    return;
  }
  const auto catalogue = Content().Catalogue<StatusEffectsListSO>();
  // An upgrade that names a status effect brings its power too, so that a hero with none of his
  // own still applies it.
  const std::tuple<StatusEffect, float, float> applied[] = {
      {StatusEffect::Poison, cast.applyPoison, cast.poisonPower},
      {StatusEffect::Break, cast.applyBreak, cast.breakPower},
      {StatusEffect::Freeze, cast.applyFreeze, cast.freezePower},
      {StatusEffect::Burn, cast.applyBurn, cast.burnPower}};
  int heal = 0;
  // The targets are enumerated once for the whole loop. A unit may die from an earlier hit of the
  // same loop, hence the test for the dead at its turn.
  for (const Ref<SceneObject>& object : data->GetTargets()) {
    const Ref<ITargetable> target = object ? object->GetComponent<ITargetable>() : nullptr;
    if (!target || target->IsDead()) continue;
    const StatsSystem& targetStats = *target->GetUnitStats();
    Ref<AutoAttacker> shower = object->GetComponent<AutoAttacker>();
    // The hit is announced through the target's own attacker if it has one, otherwise through the
    // caster's.
    if (!shower) shower = casterAttacker;

    if (cast.healthChangeMultiplier <= 0) {
      // A heal resistance above 1 would turn the heal into a wound; it heals nothing instead.
      const int amount = std::max(UtilsCombat::CalculateHealAmount(*casterStats, targetStats), 0);
      // The change is negative or 0: a multiplier of -1.5 and an amount of 20 give -30, which
      // heals 30 and is announced as damage of -30. Fractions are cut towards 0, so -0.5 times 1
      // heals nothing and is skipped.
      const int change = static_cast<int>(cast.healthChangeMultiplier * amount);
      if (change == 0) continue;
      target->OnHealed(-change);
      if (shower) shower->OnHitRaiseTarget(target, {.damage = change});
      continue;
    }

    const float factor = GetDamageMultiplier(target, caster);
    const bool critical =
        UtilsCombat::WillCriticalHitScaled(*casterStats, targetStats, cast.heroCriticalChance);
    // The armour figure times the cast's share goes in as raw damage, before
    // `CalculateAttackDamage` does its work; without the modifier it adds 0.
    const float extraRawDamage =
        UtilsCombat::GetSEStatModTarget(*casterStats, targetStats, Stat::Armor) *
        cast.heroArmorDamage;
    const int base =
        UtilsCombat::CalculateAttackDamage(*casterStats, targetStats, critical, extraRawDamage);
    // The fraction is dropped once, after all factors: 0.5 * (1.5 * 25) = 18.75 deals 18.
    const int damage = static_cast<int>(factor * (cast.healthChangeMultiplier * base));
    target->OnAttacked(damage, critical);
    if (RunDamageTracker::Instance && targeter) {
      RunDamageTracker::Instance->LogDamageSkill(*targeter, damage, data->GetSkill());
    }
    if (shower) {
      shower->OnHitRaiseTarget(target, {.damage = damage, .isCriticalHit = critical},
                               effectNormalDamageOverride);
    }
    // Cut to a whole number for each target, not for the sum: a share of 0.1 on three hits of 19
    // heals 1 + 1 + 1 = 3, not 5.
    if (cast.heroLifeSteal > 0) heal += static_cast<int>(cast.heroLifeSteal * damage);
    for (const auto& [effect, multiplier, power] : applied) {
      // The multiplier is the switch: a power without it applies nothing.
      if (multiplier <= 0) continue;
      UtilsCombat::TryToApplyStatusEffectsIndividualMultiplier(
          *casterStats, targetStats, *target, *catalogue->GetStatusEffectSO(effect), multiplier,
          power);
    }
  }
  // Tested after the loop because the caster can be among its own targets and may have died in it.
  if (heal > 0 && caster && !caster->IsDead()) {
    caster->OnHealed(heal);
    if (casterAttacker) casterAttacker->OnHitRaiseTarget(caster, {.lifeSteal = heal});
  }
  FinishEffect(finished);
}

float HealthEffect::GetDamageMultiplier(const Ref<ITargetable>& damageTarget,
                                        const Ref<ITargetable>& myTarget) const {
  // Must come first: the caster shares its own side and kind, so the later tests would give it
  // another factor.
  if (myTarget && damageTarget.Get() == myTarget.Get()) return _selfFire;
  // A caster without a target component counts as the hero's side: its hits on enemies keep the
  // factor 1, those on the hero's side take `_friendlyFire`.
  const bool casterIsEnemy = myTarget && myTarget->IsEnemy();
  if (damageTarget->IsEnemy() != casterIsEnemy) return 1;
  if (!casterIsEnemy) return _friendlyFire;
  const auto* mine = dynamic_cast<const EnemyTarget*>(myTarget.Get());
  const auto* theirs = dynamic_cast<const EnemyTarget*>(damageTarget.Get());
  // Both must be `EnemyTarget`s of equal type; if either cast fails, `_friendlyFire` applies.
  const bool sameKind = mine && theirs && mine->GetEnemyType() == theirs->GetEnemyType();
  return sameKind ? _specieFire : _friendlyFire;
}

}  // namespace keepward
