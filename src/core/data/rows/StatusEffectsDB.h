#pragma once

#include <string>

#include "core/stats/Stat.h"
#include "core/types/StatusEffect.h"
#include "engine/content/Fields.h"

namespace keepward {

/// The numbers of one status effect.
struct StatusEffectsDB {
  std::string StatusEffectId;
  keepward::StatusEffect StatusEffect{};
  /// The applier's power, and the defender's resistance to it.
  keepward::Stat Stat{};
  keepward::Stat ResisStat{};
  int MaxLevel = 0;
  float ChancePerLevel = 0;
  /// Damage per tick for Poison and Burn; the change of a stat for Break and Freeze.
  float IntensityPerStack = 0;
  /// How long each stack lasts.
  float Duration = 0;
  float TimeBetweenTicks = 0;
  /// The splash radius of a tick.
  float AoE = 0;

  DESIGNER_FIELDS(StatusEffectsDB, StatusEffectId, StatusEffect, Stat, ResisStat, MaxLevel,
                  ChancePerLevel, IntensityPerStack, Duration, TimeBetweenTicks, AoE)
};

}  // namespace keepward
