/*
 * Rounds stat values and puts them into text with sign, unit, colour and localised name.
 * IsBasePercentage steers much of it: it decides whether a stat is multiplied by 100, how it is
 * rounded and whether its unit is a per cent sign. The longer texts are built from the shorter
 * ones, and the empty string for a gain of 0 is passed up so that the whole line disappears. The
 * class keeps no state; LineEnd looks up the selected language on each call.
 */
#include "core/stats/UtilsStats.h"

#include "core/util/UtilsClass.h"
#include "engine/content/LocalizationTables.h"

namespace keepward {
namespace {

using enum Stat;

bool IsOneOf(Stat stat, std::initializer_list<Stat> stats) {
  return std::ranges::count(stats, stat) > 0;
}

// Halves go to the even neighbour under the default rounding mode: 2.5 becomes 2 and 3.5 becomes
// 4.
float RoundToEven(float value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Adding 0 turns a negative zero into one that prints without its sign.
  return static_cast<float>(std::nearbyint(value * scale) / scale) + 0.0f;
}

/// Halves go away from zero.
std::string WithDecimals(float value, int decimals) {
  const float scale = std::pow(10.0f, decimals);
  return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0f, decimals);
}

}  // namespace

bool UtilsStats::IsPositiveStat(Stat stat) {
  return !IsOneOf(stat, {TimeToStartHealing, RespawnTime, SkillsCooldown});
}

bool UtilsStats::IsPositiveValueStat(Stat stat, float additive, float multiplier) {
  // Either part is enough. 0 and 1 stand for no change, so a respawn time with -2 and 1 is an
  // improvement and one with 0 and 1 is not.
  return IsPositiveStat(stat) ? additive > 0 || multiplier > 1 : additive < 0 || multiplier < 1;
}

bool UtilsStats::IsBasePercentage(Stat stat) {
  return IsOneOf(stat,
                 {CriticalChance, ExpBonus, ResourcesBonus, GoldBonus, RerollDiscount, ShopDiscount,
                  LifeSteal, CritLifeSteal, ArmorPenetration, CritArmorPenetration, Thorns});
}

std::string UtilsStats::GetAdditiveUnitString(Stat stat) {
  if (IsOneOf(stat,
              {HP, AttackPower, MovementSpeed, Armor, SetTargetRadius, AttackRangeRadius,
               HealthRegenPerSec, PoisonPower, BreakPower, BurnPower, FreezePower, NTargets})) {
    return "";
  }
  if (stat == ExpToLevelUp) return "Exp";
  if (stat == AttackSpeed) return "/s";
  if (stat == CriticalMultiplier) return "x";
  if (IsOneOf(stat, {TimeToStartHealing, RespawnTime, SkillsCooldown})) return "s";
  // A stat in none of the lists gets the error text, so a new one needs its unit here before it is
  // shown.
  return IsBasePercentage(stat) ? "%" : "ERROR: This STAT doesn't have units";
}

int UtilsStats::StatNDecimals(Stat stat) {
  const bool isFine = IsOneOf(
      stat, {AttackSpeed, MovementSpeed, SetTargetRadius, AttackRangeRadius, CriticalMultiplier});
  return isFine ? 1 : 0;
}

float UtilsStats::GetValueStatRounded(Stat stat, float value, int forcedDecimals) {
  // Percentages ignore forcedDecimals: 0.125 becomes 12.5 and then 12.
  if (IsBasePercentage(stat)) return RoundToEven(value * 100, 0);
  if (forcedDecimals >= 0) return RoundToEven(value, forcedDecimals);
  // The threshold looks at the size before rounding: 7.25 gives 7.2 and 12.4 gives 12, while
  // attack power is whole at any size.
  return RoundToEven(value, std::abs(value) >= 10 || stat == AttackPower ? 0 : 1);
}

std::string UtilsStats::GetValueStatRoundedString(Stat stat, float value) {
  // Halves part ways with GetValueStatRounded here: 0.125 reads "13%" where that gives 12.
  if (IsBasePercentage(stat)) return WithDecimals(value * 100, 0) + "%";
  return WithDecimals(value, std::abs(value) >= 10 ? 0 : 1);
}

std::string UtilsStats::GetStatValueUnitStringAuto(Stat stat, float value, bool blankZeros,
                                                   int forcedDecimals) {
  if (blankZeros && value == 0) return "";
  return fmt::format("{}{}", GetValueStatRounded(stat, value, forcedDecimals),
                     GetAdditiveUnitString(stat));
}

std::string UtilsStats::GetSkillStatValueClean(SkillStat stat, float gain, bool showSign) {
  // The sign comes from the gain and the number from its size, so a minus is not printed twice.
  const char* sign = !showSign ? "" : gain > 0 ? "+" : "-";
  const float size = std::abs(gain);
  switch (stat) {
    case SkillStat::Cooldown:
    case SkillStat::Duration:
      return fmt::format("{}{}s", sign, size);
    case SkillStat::Range:
    case SkillStat::Size:
      return fmt::format("{}{}m", sign, size);
    case SkillStat::NUnits:
      return fmt::format("{}{}", sign, size);
    case SkillStat::StatMultiplier:
      // Without the rounding, 0.3 would read "30.000002%".
      return fmt::format("{}{}%", sign, RoundToEven(size * 100, 3));
  }
  return "";
}

std::string UtilsStats::GetStatValueUnitString(Stat stat, float value, int percentageDecimals,
                                               int decimals) {
  if (value == 0) return "";
  const float shown = IsBasePercentage(stat) ? RoundToEven(value * 100, percentageDecimals)
                                             : RoundToEven(value, decimals);
  return fmt::format("{}{}", shown, GetAdditiveUnitString(stat));
}

std::string UtilsStats::StatModifierBonusFormat(Stat stat, bool isPercentage, float gain,
                                                bool colorGain) {
  if (gain == 0) return "";
  // GetValueStatRounded already multiplies base percentages by 100. Without the second test a gain
  // of 0.2 in critical chance would read 2000%.
  if (isPercentage && !IsBasePercentage(stat)) gain *= 100;
  const float shown = GetValueStatRounded(stat, gain);
  // For a stat that is better when lower, -2 counts as good, though the text keeps its minus sign.
  const bool isGood = IsPositiveStat(stat) ? shown > 0 : shown < 0;
  const std::string_view color = !colorGain ? UtilsClass::ColorStats
                                 : isGood   ? UtilsClass::ColorStatsPositive
                                            : UtilsClass::ColorStatsNegative;
  return fmt::format("<color={}> {}{}{}</color>", color, shown > 0 ? "+" : "-", std::abs(shown),
                     isPercentage ? "%" : GetAdditiveUnitString(stat));
}

std::string_view UtilsStats::LineEnd() {
  const auto& locales = LocalizationTables::Locales();
  const int selected = LocalizationTables::SelectedLocale();
  // A selected index outside the list falls back to the full stop.
  if (selected >= 0 && selected < static_cast<int>(locales.size())) {
    // Chinese and Japanese close a line of figures with no stop at all: a Latin one looks stray.
    const std::string& code = locales[static_cast<std::size_t>(selected)].code;
    if (code == "ja" || code.starts_with("zh")) return "\n";
  }
  return ".\n";
}

namespace {

std::string ModifierLine(std::string_view start, Stat stat, const std::string& bonus) {
  // An empty bonus means a gain of 0 and drops the whole line. Otherwise the bonus brings its own
  // leading space, so none stands between name and bonus below.
  if (bonus.empty()) return "";
  return fmt::format("{} <b>{}</b>{}{}", start, UtilsClass::GetLocalizedStatDisplayName(stat),
                     bonus, UtilsStats::LineEnd());
}

}  // namespace

std::string UtilsStats::StatModifierFormat(Stat stat, bool isPercentage, float gain, Target target,
                                           bool colorGain) {
  return ModifierLine(UtilsClass::AddColourKeyWords(UtilsClass::LocalizeTarget(target), "Target."),
                      stat, StatModifierBonusFormat(stat, isPercentage, gain, colorGain));
}

std::string UtilsStats::StatModifierFormat(Stat stat, bool isPercentage, float gain,
                                           std::string_view prefix) {
  return ModifierLine(prefix, stat, StatModifierBonusFormat(stat, isPercentage, gain, true));
}

std::string UtilsStats::StatTotalFormat(Stat stat, float value, std::string_view rowStart) {
  if (value == 0) return "";
  // Percentages are shown whole and other stats with at most one decimal: 0.25 of life steal reads
  // 25%, 12.34 health reads 12.3.
  return fmt::format("{}<b>{}</b>: {}{}", rowStart, UtilsClass::LocalizeStat(stat),
                     GetStatValueUnitString(stat, value, 0, 1), LineEnd());
}

}  // namespace keepward
