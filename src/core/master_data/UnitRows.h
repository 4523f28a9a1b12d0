/*
 * Declares the table rows for whatever fights: enemies, the hero, towers with their upgrades, and
 * summons. DataContainer loads each struct from the table of the same name. Enemies and summons
 * are looked up by first match and the others by last, so a duplicate row has no effect in one
 * table and wins in another. The structs hold base numbers only; what a unit does with them is
 * decided by the components that read its stats.
 */
#pragma once

#include "core/stats/Stat.h"
#include "core/types/AreaOfEffectTypes.h"
#include "engine/content/ContentNode.h"
#include "engine/content/Fields.h"

namespace keepward {

/// One kind of enemy.
struct EnemyDB {
  int MapFrom = 0;
  std::string EnemyId;
  int GroupN = 0;
  float HP = 0;
  float AttackPower = 0;
  float AttackSpeed = 0;
  float MovementSpeed = 0;
  float Armor = 0;
  float SetTargetRadius = 0;
  float AttackRangeRadius = 0;
  float DamageToCastle = 0;
  // Goes with `SpecialStatValue` below: one names the stat, the other gives its amount. Left
  // unset, it is the Stat whose value is 0, not an empty one.
  Stat SpecialStat{};
  float SpecialStatValue = 0;
  float SkillsCooldown = 0;
  float ExpProvided = 0;
  bool IsHealer = false;
  bool IsAggressive = false;
  bool IsBoss = false;
  bool StopAttackOnNoHit = false;
  float MovementSpeedAnimator = 0;
  int InitialPoolSize = 0;
  // Filled in for error messages and left out of the field list, since it is not a column.
  ContentLocation definedAt;

  DESIGNER_FIELDS(EnemyDB, MapFrom, EnemyId, GroupN, HP, AttackPower, AttackSpeed, MovementSpeed,
                  Armor, SetTargetRadius, AttackRangeRadius, DamageToCastle, SpecialStat,
                  SpecialStatValue, SkillsCooldown, ExpProvided, IsHealer, IsAggressive, IsBoss,
                  StopAttackOnNoHit, MovementSpeedAnimator, InitialPoolSize)
};

/// The hero's base stats at one level. The columns are named after the stats and read by name.
struct HeroLevels {
  std::string HeroId;
  int Level = 0;
  float ExpToLevelUp = 0;
  float AttackPower = 0;
  float AttackSpeed = 0;
  float CriticalMultiplier = 0;
  float CriticalChance = 0;
  float HP = 0;
  float Armor = 0;
  // PassiveHeal multiplies the stat of this name by its cooldown and drops the fraction. With a
  // cooldown of 2, a rate of 0.4 comes to 0.8 and so to 0, while 0.5 comes to 1.
  float HealthRegenPerSec = 0;
  // In seconds. At 0 or below, PassiveHeal goes on healing during a fight and waits one cooldown
  // between ticks.
  float TimeToStartHealing = 0;
  float RespawnTime = 0;
  // Mover treats a negative MovementSpeed stat as 0, so a unit can be slowed to a halt but not
  // sent backwards.
  float MovementSpeed = 0;
  float SkillsCooldown = 0;
  float SetTargetRadius = 0;
  float AttackRangeRadius = 0;
  ContentLocation definedAt;

  // These names are matched with stats, so a member renamed here without its stat would lose the
  // link.
  DESIGNER_FIELDS(HeroLevels, HeroId, Level, ExpToLevelUp, AttackPower, AttackSpeed,
                  CriticalMultiplier, CriticalChance, HP, Armor, HealthRegenPerSec,
                  TimeToStartHealing, RespawnTime, MovementSpeed, SkillsCooldown, SetTargetRadius,
                  AttackRangeRadius)
};

/// One type of tower.
struct TowersDB {
  std::string TowerId;
  std::string DisplayName;
  std::string Description;
  AreaOfEffectTypes AoE{};
  int NTargets = 0;
  float AttackPower = 0;
  float AttackSpeed = 0;
  float AttackRangeRadius = 0;
  // CheckContent puts its lower bound on the costs of weapons, traits and relics, not on this one.
  int Cost = 0;
  bool IsLocked = false;
  ContentLocation definedAt;

  DESIGNER_FIELDS(TowersDB, TowerId, DisplayName, Description, AoE, NTargets, AttackPower,
                  AttackSpeed, AttackRangeRadius, Cost, IsLocked)
};

/// One upgrade option of a tower.
struct UpgradesTowersDB {
  // The key of the option itself; `TowerId` below names the tower that it belongs to, so many rows
  // may share that one.
  std::string TowerLevelId;
  std::string DisplayName;
  std::string TowerId;
  std::string Description;
  int Level = 0;
  int OptionN = 0;
  // From here on the row has the same combat columns as TowersDB, with a status effect's stat and
  // power added.
  AreaOfEffectTypes AoE{};
  int NTargets = 0;
  Stat StatusEffectStat{};
  float StatusEffectStatPower = 0;
  float AttackPower = 0;
  float AttackSpeed = 0;
  float AttackRangeRadius = 0;
  int Cost = 0;
  bool IsLocked = false;
  ContentLocation definedAt;

  DESIGNER_FIELDS(UpgradesTowersDB, TowerLevelId, DisplayName, TowerId, Description, Level, OptionN,
                  AoE, NTargets, StatusEffectStat, StatusEffectStatPower, AttackPower, AttackSpeed,
                  AttackRangeRadius, Cost, IsLocked)
};

/// One summon: its base stats, and their growth with the hero's level.
struct SummonsDB {
  std::string SummonId;
  float AttackRangeRadius = 0;
  float MovementSpeed = 0;
  float AttackSpeed = 0;
  float HP = 0;
  float AttackPower = 0;
  float Armor = 0;
  // Only health, attack power and armor grow; range, movement speed and attack speed have no such
  // column and keep their base values in this table.
  float HPPerLevel = 0;
  float AttackPowerPerLevel = 0;
  float ArmorPerLevel = 0;
  ContentLocation definedAt;

  DESIGNER_FIELDS(SummonsDB, SummonId, AttackRangeRadius, MovementSpeed, AttackSpeed, HP,
                  AttackPower, Armor, HPPerLevel, AttackPowerPerLevel, ArmorPerLevel)
};

}  // namespace keepward
