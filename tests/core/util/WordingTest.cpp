/*
 * Checks the texts that players read: translated keywords, names of stats and rarities, rounded
 * figures with their units, and the colours that mark a gain or a loss. Most expectations are
 * whole strings with their markup, so a change of colour, spacing or rounding shows up here. Some
 * tests add their own string tables to the content, and one switches the language, which is shared
 * state that it has to set back.
 */
#include "core/master_data/DataContainer.h"
#include "core/stats/UtilsStats.h"
#include "core/util/UtilsClass.h"
#include "engine/content/LocalizationTables.h"
#include "engine/ui/tooltips/TooltipStyle.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using enum Stat;
using WordingTest = WorldTest;

// Takes the texts ready made, so all of them are built before the first is compared. A mismatch
// prints both strings, which is how to find the failing row.
void ExpectTexts(const std::vector<std::pair<std::string, std::string>>& cases) {
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(WordingTest, KeywordsAreLocalisedAndColouredAlsoInsideReplacements) {
  Content().AddFile("strings/en/KeyWords.yaml",
                    "{Stat.HP: Health, Target.Hero: Hero, EnemyId.Imp: Imp, Blank: ''}");
  // The replacement for {who} is itself made of keywords, and these are translated too, so
  // replacements have to go in before the keywords are looked up. Targets and stats each get their
  // colour, while the enemy's name stays plain. Empty braces and a lone opening brace pass through
  // unchanged.
  EXPECT_EQ(UtilsClass::GetLocalizedSentenceKeywords("{who} {Stat.HP} {EnemyId.Imp} {Blank} {} {",
                                                     {{"{who}", "{Target.Hero} {Stat.HP}"}}),
            "<b><color=#573105>Hero</color></b> <b><color=#000000>Health</color></b> "
            "<b><color=#000000>Health</color></b> Imp {Blank} {} {");
}

TEST_F(WordingTest, EveryStatTargetAndRarityHasItsWords) {
  std::string all;
  for (Stat stat : kAllStats) {
    all += UtilsClass::LocalizeStat(stat) + UtilsClass::GetLocalizedStatDescription(stat);
  }
  for (Target target : EnumValues<Target>()) all += UtilsClass::LocalizeTarget(target);
  for (Rarity rarity : EnumValues<Rarity>()) all += UtilsClass::GetLocalizedRarityName(rarity);
  // All texts are joined into one, and a placeholder for a missing text or a leftover brace
  // anywhere in it fails the test. A new stat, target or rarity therefore needs its words in the
  // tables.
  EXPECT_THAT(all, testing::Not(testing::ContainsRegex("missing text|[{]")));
}

TEST_F(WordingTest, EachRarityAboveCommonHasATooltipStyleWithAndWithoutItsTitle) {
  const auto style = [](Rarity rarity, bool withTitle) {
    return UtilsClass::GetTooltipStyleRarity(rarity, withTitle)->AssetName();
  };
  for (bool withTitle : {true, false}) {
    SCOPED_TRACE(withTitle);
    const std::string variant = withTitle ? "Displayable" : "DisplayableBodyOnly";
    // None and Common share one style that takes no notice of the title; the higher rarities
    // choose between two variants.
    EXPECT_EQ(style(Rarity::None, withTitle), "TraitsRelicsSkillsDescription");
    EXPECT_EQ(style(Rarity::Common, withTitle), "TraitsRelicsSkillsDescription");
    EXPECT_EQ(style(Rarity::Rare, withTitle), "Rare" + variant);
    EXPECT_EQ(style(Rarity::Epic, withTitle), "Epic" + variant);
    EXPECT_EQ(style(Rarity::Legendary, withTitle), "Legendary" + variant);
  }
}

TEST_F(WordingTest, NumbersAreFormatted) {
  // Roman numerals give way to digits by 11. The shortening to K depends on the number before
  // rounding, so 999.7 becomes 1,000 and not 1K, and the negative number keeps all its digits.
  // Shortened numbers drop trailing zeros, as in 3M.
  ExpectTexts({{UtilsClass::ConvertIntToRoman(0), ""},
               {UtilsClass::ConvertIntToRoman(9), "IX"},
               {UtilsClass::ConvertIntToRoman(11), "11"},
               {UtilsClass::FormatNumber(950), "950"},
               {UtilsClass::FormatNumber(999.7), "1,000"},
               {UtilsClass::FormatNumber(-123456), "-123,456"},
               {UtilsClass::FormatNumber(1254), "1.25K"},
               {UtilsClass::FormatNumber(3e6), "3M"},
               {UtilsClass::ConvertCamelCaseToSpace("AttackPower"), "Attack Power"}});
}

// Which unit and how many decimals a figure gets depends on the stat: chances become percentages,
// attack power loses its decimals, and movement speed keeps one.
TEST_F(WordingTest, StatValuesAreRoundedAndGivenTheirUnits) {
  const auto value = [](Stat stat, float number) {
    return UtilsStats::GetStatValueUnitStringAuto(stat, number, true);
  };
  const auto bonus = [](Stat stat, bool isPercentage, float gain) {
    return UtilsStats::StatModifierBonusFormat(stat, isPercentage, gain, true);
  };
  ExpectTexts({
      {value(CriticalChance, 0.125f), "12%"},
      {value(CriticalChance, 0.135f), "14%"},
      {value(AttackPower, 7.46f), "7"},
      {value(MovementSpeed, 7.46f), "7.5"},
      {value(AttackSpeed, 12.34f), "12/s"},
      {value(Armor, 0), ""},
      {value(Armor, -0.01f), "0"},
      {value(BurnResistance, 5), "5ERROR: This STAT doesn't have units"},
      {UtilsStats::GetValueStatRoundedString(Armor, 2), "2.0"},
      {UtilsStats::GetValueStatRoundedString(Thorns, 0.125f), "13%"},
      {bonus(SkillsCooldown, false, -0.5f), "<color=#528E36> -0.5s</color>"},
      {bonus(SkillsCooldown, false, 0.5f), "<color=#FD0000> +0.5s</color>"},
      {bonus(Armor, true, 0.15f), "<color=#528E36> +15%</color>"},
      {bonus(LifeSteal, true, 0.15f), "<color=#528E36> +15%</color>"},
      {bonus(Armor, false, 0.01f), "<color=#FD0000> -0</color>"},
      {UtilsStats::GetSkillStatValueClean(SkillStat::Range, 0, true), "-0m"},
      {UtilsStats::GetSkillStatValueClean(SkillStat::StatMultiplier, 0.3f, true), "+30%"},
      {UtilsStats::StatModifierFormat(HP, false, 20, Target::Hero, false),
       "<b><color=#573105>Hero</color></b> <b><color=#000000>Health</color></b>"
       "<color=#000000> +20</color>.\n"},
      {UtilsStats::StatModifierFormat(HP, false, 0, "Gain"), ""},
      {UtilsStats::StatModifierFormat(Armor, false, -5, "Towers lose"),
       "Towers lose <b><color=#000000>Armour</color></b><color=#FD0000> -5</color>.\n"},
      {UtilsStats::GetStatValueUnitString(CriticalMultiplier, 1.25f, 0, 1), "1.2x"},
      {UtilsStats::GetStatValueUnitString(CriticalChance, 0.1234f, 1, 0), "12.3%"},
      {UtilsStats::GetStatValueUnitString(ExpToLevelUp, 250, 0, 0), "250Exp"},
      {UtilsStats::StatTotalFormat(RespawnTime, 7.25f, "- "), "- <b>Revival Time</b>: 7.2s.\n"},
  });
}

// Chinese and Japanese lines of figures end without the Latin full stop that the others take.
TEST_F(WordingTest, LinesOfFiguresEndWithTheStopOfTheLanguage) {
  Content().AddFile("strings/locales.yaml",
                    "[{code: en, name: E}, {code: ja, name: J}, {code: zh-Hant, name: Z},"
                    " {code: ko, name: K}]");
  // Locales are selected by their place in the list above, so this table has to keep the same
  // order. Korean takes the full stop like English, which shows that the rule is not one for all
  // East Asian languages.
  for (const auto& [locale, end] : std::vector<std::pair<int, std::string>>{
           {0, "7.2s.\n"}, {1, "7.2s\n"}, {2, "7.2s\n"}, {3, "7.2s.\n"}}) {
    LocalizationTables::SelectLocale(locale);
    EXPECT_TRUE(UtilsStats::StatTotalFormat(RespawnTime, 7.25f, "").ends_with(end)) << locale;
    EXPECT_TRUE(UtilsStats::StatModifierFormat(HP, false, 20, "Gain")
                    .ends_with("+20</color>" + end.substr(4)))
        << locale;
  }
  // The selected language outlasts the test, so English is put back for those that follow.
  LocalizationTables::SelectLocale(0);
}

TEST_F(WordingTest, LowerWaitsAreImprovementsAndSoAreHigherValuesOfOtherStats) {
  // The second argument is a flat change, neutral at 0, and the third a factor, neutral at 1. A
  // factor of 0.9 shortens the cooldown and counts as good; a flat second more does not. For HP it
  // is the other way round.
  EXPECT_TRUE(UtilsStats::IsPositiveValueStat(SkillsCooldown, 0, 0.9f));
  EXPECT_FALSE(UtilsStats::IsPositiveValueStat(SkillsCooldown, 1, 1));
  EXPECT_TRUE(UtilsStats::IsPositiveValueStat(HP, 0, 1.1f));
  EXPECT_FALSE(UtilsStats::IsPositiveValueStat(HP, -1, 1));
}

TEST_F(WordingTest, HeroLevelColumnsAreReadByTheirStatsNames) {
  const HeroLevels& first = DataContainer::Get().heroesData.at(0);
  // The stat's own name serves as the column's name, so renaming either one alone breaks the
  // lookup.
  EXPECT_EQ(UtilsClass::GetFieldValue<float>(first, EnumName(HP)), first.HP);
  // Asking for a stat without a column is allowed here and simply yields nothing, whereas
  // GetFieldValue throws when it cannot read the named field as the type asked for.
  EXPECT_FALSE(UtilsClass::TryGetFieldValue<float>(first, EnumName(Thorns)));
  EXPECT_THROW(UtilsClass::GetFieldValue<float>(first, "Level"), Failure);
}

}  // namespace
}  // namespace keepward
