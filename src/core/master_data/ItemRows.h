#pragma once

#include "core/stats/Stat.h"
#include "core/types/Archetype.h"
#include "core/types/DropType.h"
#include "core/types/Hero.h"
#include "core/types/ModifierType.h"
#include "core/types/Rarity.h"
#include "core/types/Target.h"
#include "core/types/WeaponType.h"
#include "engine/content/ContentNode.h"
#include "engine/content/Fields.h"

namespace keepward {

/// One weapon at one level, with what it adds to the hero's stats.
struct WeaponsDB {
  std::string WeaponId;
  int Level = 0;
  keepward::Hero Hero{};
  keepward::WeaponType WeaponType{};
  float Incr_AttackSpeed = 0;
  float Incr_AttackPower = 0;
  float Incr_AttackRangeRadius = 0;
  float Incr_Armor = 0;
  float Incr_MovementSpeed = 0;
  float Incr_CriticalChance = 0;
  int Cost = 0;
  ContentLocation definedAt;

  DESIGNER_FIELDS(WeaponsDB, WeaponId, Level, Hero, WeaponType, Incr_AttackSpeed, Incr_AttackPower,
                  Incr_AttackRangeRadius, Incr_Armor, Incr_MovementSpeed, Incr_CriticalChance, Cost)
};

/// One trait, with its gain at each rarity.
struct TraitsDB {
  std::string TraitId;
  std::string DisplayName;
  Target TraitTarget{};
  Stat EffectStat{};
  ModifierType TraitModifierType{};
  float GainCommon = 0;
  float GainRare = 0;
  float GainEpic = 0;
  float GainLegendary = 0;
  bool Active = false;
  int MaxN = 0;
  int Cost = 0;
  ContentLocation definedAt;

  DESIGNER_FIELDS(TraitsDB, TraitId, DisplayName, TraitTarget, EffectStat, TraitModifierType,
                  GainCommon, GainRare, GainEpic, GainLegendary, Active, MaxN, Cost)
};

/// One wave reward, with its weight among the offers at the first wave and at the last.
struct WaveRewardsDB {
  std::string WaveRewardId;
  float Value = 0;
  float WeightW1 = 0;
  float WeightWN = 0;
  ContentLocation definedAt;

  DESIGNER_FIELDS(WaveRewardsDB, WaveRewardId, Value, WeightW1, WeightWN)
};

/// One item that suits a play style; `Indirect` is 1 if it only does so indirectly.
struct ArchetypesChoicesDB {
  keepward::Archetype Archetype{};
  keepward::DropType DropType{};
  std::string IDisplayableId;
  int Indirect = 0;
  ContentLocation definedAt;

  DESIGNER_FIELDS(ArchetypesChoicesDB, Archetype, DropType, IDisplayableId, Indirect)
};

/// The chance of one rarity, and its growth with the hero's level.
struct RaritiesDB {
  keepward::Rarity Rarity{};
  float Level1Prob = 0;
  float ProbIncrPerLevel = 0;
  ContentLocation definedAt;

  DESIGNER_FIELDS(RaritiesDB, Rarity, Level1Prob, ProbIncrPerLevel)
};

}  // namespace keepward
