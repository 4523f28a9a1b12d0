#pragma once

#include <string>

#include "core/stats/Stat.h"
#include "core/types/ModifierType.h"
#include "core/types/Target.h"
#include "engine/content/Fields.h"

namespace keepward {

/// One trait: the stat that it raises, on whom, and by how much at each rarity.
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
  /// The highest level.
  int MaxN = 0;
  int Cost = 0;

  DESIGNER_FIELDS(TraitsDB, TraitId, DisplayName, TraitTarget, EffectStat, TraitModifierType,
                  GainCommon, GainRare, GainEpic, GainLegendary, Active, MaxN, Cost)
};

}  // namespace keepward
