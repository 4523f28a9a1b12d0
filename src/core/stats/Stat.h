#pragma once

#include <array>
#include <boost/describe/enum.hpp>

namespace keepward {

/// The numbers that describe a unit. Percentages are fractions: 0.25 is 25 %. The four powers and
/// resistances count in hundredths of a stack.
BOOST_DEFINE_ENUM_CLASS(Stat, HP, ExpToLevelUp, AttackPower, AttackSpeed, MovementSpeed, Armor,
                        SetTargetRadius, AttackRangeRadius, HealthRegenPerSec, TimeToStartHealing,
                        RespawnTime, CriticalMultiplier, CriticalChance, ExpBonus, ResourcesBonus,
                        GoldBonus, SkillsCooldown, PoisonPower, BreakPower, BurnPower, FreezePower,
                        PoisonResistance, BreakResistance, BurnResistance, FreezeResistance,
                        ExtraDamageReceived, RerollDiscount, ShopDiscount, ExpProvided,
                        DamageToCastle, NTargets, AreaOfEffectType, LifeSteal, CritLifeSteal,
                        DamageReflection, ProjectileReflection, SpellReflection, ArmorPenetration,
                        CritArmorPenetration, AttackSplashDamageAoE, HealResistance, Thorns)

inline constexpr int kStatCount = static_cast<int>(Stat::Thorns) + 1;

/// Every stat, in order.
inline constexpr auto kAllStats = [] {
  std::array<Stat, kStatCount> stats{};
  for (int i = 0; i < kStatCount; ++i) stats[i] = static_cast<Stat>(i);
  return stats;
}();

/// One number for every stat, 0 at first.
class StatTable {
 public:
  float& operator[](Stat stat) { return values[static_cast<int>(stat)]; }
  float operator[](Stat stat) const { return values[static_cast<int>(stat)]; }
  bool operator==(const StatTable&) const = default;

 private:
  std::array<float, kStatCount> values{};
};

}  // namespace keepward
