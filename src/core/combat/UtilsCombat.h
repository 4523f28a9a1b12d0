#pragma once

#include "core/combat/ITargetable.h"
#include "core/stats/Stat.h"
#include "core/types/DamageType.h"

namespace keepward {

class StatusEffectSO;
class TargetSpecialStatsManager;

/// The formulas that turn two units' stats into a hit. They only decide numbers, except that the
/// status-effect rolls hand their stacks to the target.
class UtilsCombat {
 public:
  /// A stat of `main` with its bonuses against the status effects that `secondary` has now. The
  /// formulas read every stat this way.
  static float GetSEStatModTarget(const StatsSystem& main, const StatsSystem& secondary, Stat stat);

  static bool WillCriticalHit(const StatsSystem& attacker, const StatsSystem& target);
  static bool WillCriticalHitScaled(const StatsSystem& attacker, const StatsSystem& target,
                                    float heroCriticalChance);

  /// The share of the target's armour that the attacker does not pierce.
  static float GetEffectiveArmorPct(const StatsSystem& attacker, const StatsSystem& target,
                                    bool isCritical);
  /// 100 armour halves a hit.
  static int CalculateAttackDamage(const StatsSystem& attacker, const StatsSystem& target,
                                   bool isCritical, float extraRawDamage = 0);
  /// Negative, which means a heal, when the attack power is.
  static int CalculateAttackHealDamage(const StatsSystem& attacker, const StatsSystem& target,
                                       bool isCritical, float extraRawDamage = 0);
  /// Negative, which means a heal, when the multiplier is.
  static int CalculateAttackDamageProjectile(const StatsSystem& attacker, const StatsSystem& target,
                                             bool isCritical, float projectileDamageMultiplier);

  /// What the target's heal resistance leaves of a heal.
  static int CalculateHealAmount(const StatsSystem& healer, const StatsSystem& target,
                                 float healRaw);
  /// The same for a heal of the healer's attack power.
  static int CalculateHealAmount(const StatsSystem& healer, const StatsSystem& target);
  static int CalculateSelfHealAmount(const StatsSystem& healer, int healAmount);
  /// It is the victim's heal resistance that counts here.
  static int CalculateLifeStolen(const StatsSystem& attacker, const StatsSystem& target, int damage,
                                 bool isCritical);

  /// A share of the damage that the target did not take. 0 or less means none.
  static int CalculateDamageReflected(const StatsSystem& attacker, const StatsSystem& target,
                                      float damageDealt, bool isCritical, DamageType damageType);
  static Stat GetReflectionStat(DamageType damageType);

  /// Rolls each effect of the catalogue on its own.
  static void TryToApplyStatusEffects(const StatsSystem& attacker, const StatsSystem& defender,
                                      ITargetable& target);
  /// Rolls the applier's power, with `extraPower` added, times the multiplier, less the
  /// defender's resistance.
  static void TryToApplyStatusEffectsIndividualMultiplier(const StatsSystem& applier,
                                                          const StatsSystem& defender,
                                                          ITargetable& target,
                                                          const StatusEffectSO& effect,
                                                          float multiplier, float extraPower = 0);
  /// Rolls the effects with which a unit answers a blow back at its attacker.
  static void TryToApplyStatusEffectsDefense(const StatsSystem& defender,
                                             const StatsSystem& attacker,
                                             ITargetable& attackerTarget,
                                             const TargetSpecialStatsManager& defenderSpecialStats);
  /// A level counts in hundredths of a stack: 250 gives two, and a third half the time.
  static int CalculateAppliedStacks(int effectiveLevel);
};

}  // namespace keepward
