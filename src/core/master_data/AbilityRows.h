/*
 * Declares the table rows for skills, their upgrades, relics and status effects. DataContainer
 * reads each struct from a table of the same name into a vector, and definitions then look their
 * rows up by key. The rows are plain data that check nothing themselves;
 * DataContainer::CheckContent holds the rule for relic costs. A repeated status effect counts by
 * its first row, the others by their last.
 */
#pragma once

#include "core/master_data/AbilityKinds.h"
#include "core/stats/CounterType.h"
#include "core/stats/SpecialStat.h"
#include "core/stats/Stat.h"
#include "core/types/Rarity.h"
#include "core/types/SkillStat.h"
#include "core/types/StatusEffect.h"
#include "core/types/Target.h"
#include "engine/content/ContentNode.h"
#include "engine/content/Fields.h"

namespace keepward {

/// One skill.
struct SkillsDB {
  std::string SkillId;
  // The `keepward::` is needed because the member has the same name as its type and hides it
  // inside the struct.
  keepward::SkillType SkillType{};
  int SkillSlot = 0;
  float Cooldown = 0;
  float Duration = 0;
  float Range = 0;
  int NUnits = 0;
  float StatMultiplier = 0;
  float Size = 0;
  std::string Character;
  // Not in the DESIGNER_FIELDS list, as it is no column: it says where the row stands, so that a
  // content error can point there.
  ContentLocation definedAt;

  DESIGNER_FIELDS(SkillsDB, SkillId, SkillType, SkillSlot, Cooldown, Duration, Range, NUnits,
                  StatMultiplier, Size, Character)
};

/// One upgrade option of a skill.
struct SkillUpgradesDB {
  std::string SkillId;
  std::string SkillUpgradeId;
  int OptionN = 0;
  int MaxN = 0;
  keepward::SkillStat SkillStat{};
  float Gain = 0;
  int Cost = 0;
  ContentLocation definedAt;

  DESIGNER_FIELDS(SkillUpgradesDB, SkillId, SkillUpgradeId, OptionN, MaxN, SkillStat, Gain, Cost)
};

/// One modifier of a relic. A relic may span several rows.
struct RelicsDB {
  std::string RelicId;
  keepward::RelicType RelicType{};
  bool IsSkillUpgrade = false;
  keepward::Rarity Rarity{};
  std::string Archetype;
  std::string Description;
  std::string ModType;
  // Qualified although the names differ, because the member `Stat` further down would otherwise
  // change what `Stat` means within the struct.
  keepward::Stat StatReference{};
  keepward::Target TargetReference{};
  float PercentageModifier = 0;
  float AdditiveModifier = 0;
  keepward::Stat Stat{};
  keepward::Target Target{};
  std::string RequiredSkill;
  keepward::SkillStat SkillStat{};
  // There is no "none" among the values: a relic that sets nothing here holds the first one,
  // DuplicateBehindEffect. `EventType` likewise starts as Poison5.
  keepward::SkillMod SkillMod{};
  StatusEffect SEReference{};
  keepward::SpecialStat SpecialStat{};
  RelicEvent EventType{};
  keepward::EventEffect EventEffect{};
  keepward::CounterType CounterType{};
  std::string ExcludesRelicIds;
  // Starts as None, the first value of its enum, so a relic asks for nothing unless its row says
  // so.
  RelicRequirement Requirement{};
  keepward::Stat RequirementStat{};
  float RequirementValue = 0;
  // Must be above 0, or CheckCosts rejects the content.
  int Cost = 0;
  int UnlockLevel = 0;
  ContentLocation definedAt;

  DESIGNER_FIELDS(RelicsDB, RelicId, RelicType, IsSkillUpgrade, Rarity, Archetype, Description,
                  ModType, StatReference, TargetReference, PercentageModifier, AdditiveModifier,
                  Stat, Target, RequiredSkill, SkillStat, SkillMod, SEReference, SpecialStat,
                  EventType, EventEffect, CounterType, ExcludesRelicIds, Requirement,
                  RequirementStat, RequirementValue, Cost, UnlockLevel)
};

/// One status effect. `Stat` is the applier's power, `ResisStat` the target's resistance.
struct StatusEffectsDB {
  std::string StatusEffectId;
  keepward::StatusEffect StatusEffect{};
  keepward::Stat Stat{};
  keepward::Stat ResisStat{};
  int MaxLevel = 0;
  float ChancePerLevel = 0;
  float IntensityPerStack = 0;
  float Duration = 0;
  float TimeBetweenTicks = 0;
  float AoE = 0;
  ContentLocation definedAt;

  DESIGNER_FIELDS(StatusEffectsDB, StatusEffectId, StatusEffect, Stat, ResisStat, MaxLevel,
                  ChancePerLevel, IntensityPerStack, Duration, TimeBetweenTicks, AoE)
};

}  // namespace keepward
