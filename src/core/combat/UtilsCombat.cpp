/*
 * Turns the stats of two units into damage, heals, reflected damage and stacks of status effects.
 * Formulas for a pair read stats through GetSEStatModTarget, whose first argument owns the stat,
 * so armour and resistances are read with the pair swapped. Nothing is remembered between calls:
 * the critical roll is separate, and its result has to be passed alike to the damage, life steal
 * and reflection formulas if they are to describe the same hit. The status-effect rolls work in
 * levels, which become whole stacks only at the end.
 */
#include "core/combat/UtilsCombat.h"

#include "abilities/data/StatusEffectsListSO.h"
#include "core/stats/StatsSystem.h"
#include "core/stats/TargetSEStatMods.h"
#include "core/stats/TargetSpecialStatsManager.h"
#include "core/util/UtilsClass.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Random.h"

namespace keepward {
namespace {

/// What an armour of -99 gives. Any less would divide by zero or turn the hit into a heal.
constexpr float kSmallestDivisor = 0.01f;
constexpr float kDefenseMultiplier = 3;
constexpr int kLevelsPerStack = 100;

// The stat is the whole factor and not an addition to 1: 1.5 turns a raw 40 into 60.
float CriticalFactor(const StatsSystem& attacker, const StatsSystem& target, bool isCritical) {
  return isCritical ? UtilsCombat::GetSEStatModTarget(attacker, target, Stat::CriticalMultiplier)
                    : 1;
}

const std::vector<Ref<StatusEffectSO>>& AllStatusEffects() {
  return Content().Catalogue<StatusEffectsListSO>()->AllStatusEffectsList;
}

}  // namespace

float UtilsCombat::GetSEStatModTarget(const StatsSystem& main, const StatsSystem& secondary,
                                      Stat stat) {
  const float value = main.GetStat(stat);
  const auto bonuses = main.GetComponent<TargetSEStatMods>();
  if (!bonuses) return value;
  // A tower cannot be targeted, and so has no status effects.
  const auto opponent = secondary.GetComponent<ITargetable>();
  if (!opponent) return value;
  // The flat bonus goes in before the percentage, so the percentage raises it too: 10 with a bonus
  // of 5 and 0.2 gives 15 * 1.2 = 18.
  return (value + bonuses->GetSEAdditiveStatModTarget(*opponent, stat)) *
         (1 + bonuses->GetSEPercentageStatModTarget(*opponent, stat));
}

bool UtilsCombat::WillCriticalHit(const StatsSystem& attacker, const StatsSystem& target) {
  return WillCriticalHitScaled(attacker, target, 1);
}

bool UtilsCombat::WillCriticalHitScaled(const StatsSystem& attacker, const StatsSystem& target,
                                        float heroCriticalChance) {
  const float chance = GetSEStatModTarget(attacker, target, Stat::CriticalChance);
  // The scale works on the chance and not on the roll: 0.25 scaled by 2 succeeds on values below
  // 0.5.
  return Random::Value() < chance * heroCriticalChance;
}

float UtilsCombat::GetEffectiveArmorPct(const StatsSystem& attacker, const StatsSystem& target,
                                        bool isCritical) {
  float penetration = GetSEStatModTarget(attacker, target, Stat::ArmorPenetration);
  if (isCritical) penetration += GetSEStatModTarget(attacker, target, Stat::CritArmorPenetration);
  // The cap keeps surplus penetration from turning armour negative: 1.3 leaves a share of 0, not
  // -0.3. There is no lower cap, so a negative penetration gives a share above 1 and makes the
  // armour count for more.
  return 1 - std::min(penetration, 1.0f);
}

int UtilsCombat::CalculateAttackDamage(const StatsSystem& attacker, const StatsSystem& target,
                                       bool isCritical, float extraRawDamage) {
  // Armour belongs to the target, so the target comes first here and the attacker is the opponent.
  const float armor = GetSEStatModTarget(target, attacker, Stat::Armor);
  const float share = GetEffectiveArmorPct(attacker, target, isCritical);
  const float raw = GetSEStatModTarget(attacker, target, Stat::AttackPower) + extraRawDamage;
  const float critical = CriticalFactor(attacker, target, isCritical);
  // Armour 100 with half of it pierced gives (50 + 100) / 100 = 1.5, so a raw 30 with a critical
  // factor of 2 deals 40. Negative armour brings the divisor below 1 and raises the hit: -50
  // unpierced doubles it.
  const float divisor = std::max((armor * share + 100) / 100, kSmallestDivisor);
  const float extra = GetSEStatModTarget(target, attacker, Stat::ExtraDamageReceived);
  return UtilsClass::NormalIntRounding(raw * critical / divisor * (1 + extra));
}

int UtilsCombat::CalculateAttackHealDamage(const StatsSystem& attacker, const StatsSystem& target,
                                           bool isCritical, float extraRawDamage) {
  const float raw = GetSEStatModTarget(attacker, target, Stat::AttackPower) + extraRawDamage;
  // The sign is judged after the extra damage is added. The extra is passed on rather than `raw`,
  // because CalculateAttackDamage adds the attack power itself. On the heal path the critical flag
  // has no effect.
  if (raw > 0) return CalculateAttackDamage(attacker, target, isCritical, extraRawDamage);
  return CalculateHealAmount(attacker, target, raw);
}

int UtilsCombat::CalculateAttackDamageProjectile(const StatsSystem& attacker,
                                                 const StatsSystem& target, bool isCritical,
                                                 float projectileDamageMultiplier) {
  // A negative multiplier takes the heal path, which skips armour and criticals. Attack power 40
  // against a heal resistance of 0.25 gives 30, and a multiplier of -0.5 makes that -15. The base
  // is already rounded, and the cast then drops any fraction towards zero.
  const int base = projectileDamageMultiplier > 0
                       ? CalculateAttackDamage(attacker, target, isCritical)
                       : CalculateHealAmount(attacker, target);
  return static_cast<int>(base * projectileDamageMultiplier);
}

int UtilsCombat::CalculateHealAmount(const StatsSystem& healer, const StatsSystem& target,
                                     float healRaw) {
  const float resistance = GetSEStatModTarget(target, healer, Stat::HealResistance);
  // The sign of the raw amount survives a resistance below 1: -40 against 0.25 gives -30, still a
  // heal to callers that count damage as positive.
  return UtilsClass::NormalIntRounding((1 - resistance) * healRaw);
}

int UtilsCombat::CalculateHealAmount(const StatsSystem& healer, const StatsSystem& target) {
  return CalculateHealAmount(healer, target, GetSEStatModTarget(healer, target, Stat::AttackPower));
}

int UtilsCombat::CalculateSelfHealAmount(const StatsSystem& healer, int healAmount) {
  // With no opponent in a self heal, the plain stat is read, without bonuses against status
  // effects.
  return UtilsClass::NormalIntRounding((1 - healer.GetStat(Stat::HealResistance)) * healAmount);
}

int UtilsCombat::CalculateLifeStolen(const StatsSystem& attacker, const StatsSystem& target,
                                     int damage, bool isCritical) {
  // A critical hit uses its own stat in place of the normal one, not on top of it. With 0.2, 50
  // damage and a heal resistance of 0.1, the result is 50 * 0.2 * 0.9 = 9.
  const Stat stat = isCritical ? Stat::CritLifeSteal : Stat::LifeSteal;
  return CalculateHealAmount(attacker, target, GetSEStatModTarget(attacker, target, stat) * damage);
}

int UtilsCombat::CalculateDamageReflected(const StatsSystem& attacker, const StatsSystem& target,
                                          float damageDealt, bool isCritical,
                                          DamageType damageType) {
  const float reflection = GetSEStatModTarget(target, attacker, GetReflectionStat(damageType));
  if (reflection <= 0) return 0;
  // This is the hit before armour, without any extra raw damage. If it is 60, 40 was dealt and the
  // reflection is 0.5, then 10 goes back. A hit that dealt more than this gives a negative result,
  // which callers must treat as none.
  const float raw = GetSEStatModTarget(attacker, target, Stat::AttackPower) *
                    CriticalFactor(attacker, target, isCritical);
  return static_cast<int>(reflection * (raw - damageDealt));
}

Stat UtilsCombat::GetReflectionStat(DamageType damageType) {
  switch (damageType) {
    case DamageType::Ranged:
      return Stat::ProjectileReflection;
    case DamageType::Spell:
      return Stat::SpellReflection;
    // Every type other than ranged and spell uses the general stat.
    default:
      return Stat::DamageReflection;
  }
}

void UtilsCombat::TryToApplyStatusEffects(const StatsSystem& attacker, const StatsSystem& defender,
                                          ITargetable& target) {
  for (const auto& effect : AllStatusEffects()) {
    TryToApplyStatusEffectsIndividualMultiplier(attacker, defender, target, *effect, 1);
  }
}

void UtilsCombat::TryToApplyStatusEffectsIndividualMultiplier(const StatsSystem& applier,
                                                              const StatsSystem& defender,
                                                              ITargetable& target,
                                                              const StatusEffectSO& effect,
                                                              float multiplier, float extraPower) {
  // The multiplier acts before the resistance is taken off: power 120 with 30 extra and a
  // multiplier of 3 gives 450, and a resistance of 200 leaves 250.
  int level = static_cast<int>(
      (GetSEStatModTarget(applier, defender, effect.GetStat()) + extraPower) * multiplier);
  // Checked before the resistance too, so that a negative resistance cannot give an effect to an
  // applier who has no power in it.
  if (level <= 0) return;
  level -= static_cast<int>(GetSEStatModTarget(defender, applier, effect.GetResisStat()));
  if (level <= 0) return;
  const int stacks = CalculateAppliedStacks(level);
  if (stacks > 0) target.OnApplyStatusEffect(effect.GetStatusEffect(), stacks);
}

void UtilsCombat::TryToApplyStatusEffectsDefense(
    const StatsSystem& defender, const StatsSystem& attacker, ITargetable& attackerTarget,
    const TargetSpecialStatsManager& defenderSpecialStats) {
  for (const auto& effect : AllStatusEffects()) {
    // Only effects that the defender's special stats allow on being hit are rolled. The defender
    // is then the applier, and the attacker's resistance counts.
    if (!defenderSpecialStats.ShouldApplyOnHitSE(effect->GetStatusEffect())) continue;
    TryToApplyStatusEffectsIndividualMultiplier(defender, attacker, attackerTarget, *effect,
                                                kDefenseMultiplier);
  }
}

int UtilsCombat::CalculateAppliedStacks(int effectiveLevel) {
  // The remainder is the chance of one more stack: 250 leaves 50, while 300 leaves 0 and gives
  // exactly three. The caller above has already ruled out levels of 0 or less.
  const bool oneMore = Random::Range(0, kLevelsPerStack) < effectiveLevel % kLevelsPerStack;
  return effectiveLevel / kLevelsPerStack + (oneMore ? 1 : 0);
}

}  // namespace keepward
