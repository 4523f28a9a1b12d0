#pragma once

#include <string>

#include "core/stats/Stat.h"
#include "core/types/SkillStat.h"
#include "core/types/Target.h"

namespace keepward {

/// Turns stat values and their changes into the short rich texts of cards and tooltips.
class UtilsStats {
 public:
  /// As a number of decimals: as many as suit the value.
  static constexpr int kAutomatic = -1;

  /// False for the stats that are better when lower.
  static bool IsPositiveStat(Stat stat);
  /// Whether the change is an improvement.
  static bool IsPositiveValueStat(Stat stat, float additive, float multiplier);
  /// Whether the stat is a fraction that is shown in per cent.
  static bool IsBasePercentage(Stat stat);
  static std::string GetAdditiveUnitString(Stat stat);
  static int StatNDecimals(Stat stat);

  /// Halves go to the even neighbour. Percentages come back times 100.
  static float GetValueStatRounded(Stat stat, float value, int forcedDecimals = kAutomatic);
  static std::string GetValueStatRoundedString(Stat stat, float value);
  static std::string GetStatValueUnitStringAuto(Stat stat, float value, bool blankZeros,
                                                int forcedDecimals = kAutomatic);
  static std::string GetSkillStatValueClean(SkillStat stat, float gain, bool showSign);

  // These give no text at all for a value of 0.

  static std::string GetStatValueUnitString(Stat stat, float value, int percentageDecimals,
                                            int decimals);
  /// " +5%", coloured.
  static std::string StatModifierBonusFormat(Stat stat, bool isPercentage, float gain,
                                             bool colorGain);
  /// "Hero Armour +5." and a line break.
  static std::string StatModifierFormat(Stat stat, bool isPercentage, float gain, Target target,
                                        bool colorGain);
  static std::string StatModifierFormat(Stat stat, bool isPercentage, float gain,
                                        std::string_view prefix);
  /// "Armour: 12." and a line break.
  /// What ends one of the lines below: a full stop and a new line, or only the new line in the
  /// languages whose lines of figures take no stop.
  static std::string_view LineEnd();
  static std::string StatTotalFormat(Stat stat, float value, std::string_view rowStart);
};

}  // namespace keepward
