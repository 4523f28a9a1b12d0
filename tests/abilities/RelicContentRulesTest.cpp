// The content check on the skills that relics name: an item must be offerable, and the summon
// upgrades shared by every summon cast of the hero must sit where the casts read them, and a
// description shows a share in per cent and no number that the relic's effect does not give.

#include <algorithm>
#include <string_view>

#include "support/WorldTest.h"

namespace keepward {
namespace {

using RelicContentRulesTest = WorldTest;

/// The relic table, with only the columns that these rows need filled.
std::string SkillModRows(std::string_view rows) {
  // Header of 27 columns; each row added below must have as many fields, in this order.
  std::string table =
      "RelicId,RelicType,IsSkillUpgrade,Rarity,Archetype,Description,ModType,StatReference,"
      "TargetReference,PercentageModifier,AdditiveModifier,Stat,Target,RequiredSkill,SkillStat,"
      "SkillMod,SEReference,SpecialStat,EventType,EventEffect,CounterType,ExcludesRelicIds,"
      "Requirement,RequirementStat,RequirementValue,Cost,UnlockLevel\n";
  // Each row: skill, modifier, amount.
  for (size_t start = 0, end = 0; start <= rows.size(); start = end + 1) {
    // The last row has no line break after it, so find returns npos and min cuts that to the
    // length; start then passes the end and the loop stops. Empty text gives the header alone,
    // which other tests use to append rows of their own.
    end = std::min(rows.find('\n', start), rows.size());
    const std::string text(rows.substr(start, end - start));
    if (text.empty()) continue;
    // Each row needs both commas. In "SpawnValkyrie,ArmorBuff,10" a is 13 and b is 23, so the
    // modifier is the 9 characters between them.
    const size_t a = text.find(',');
    const size_t b = text.find(',', a + 1);
    // The amount comes first because AdditiveModifier stands before RequiredSkill and SkillMod in
    // the table. Target is the same in every row; only RequiredSkill varies.
    table += fmt::format("Odd,SkillMod,,Rare,,,,,,,{},,SpawnRandom,{},,{},,,,,,,,,,40,0\n",
                         text.substr(b + 1), text.substr(0, a), text.substr(a + 1, b - a - 1));
  }
  return table;
}

// Each case writes one relic, Odd, with rows that break one rule, loads all content and looks for
// the matching message among the problems returned. The kind matters too: the two-row case of
// OnlyValkyries uses a hybrid.
TEST_F(RelicContentRulesTest, TheContentCheckRefusesSkillRowsThatNoHerosCastWouldRead) {
  const struct {
    std::string kind, rows, problem;
  } cases[] = {
      {"SkillModRelicSO", "SpawnRandom,ArmorBuff,10", "is no hero's skill, so it is never offered"},
      {"SkillModRelicSO", "DarkBeam,ApplyPoison,1", "is no hero's skill, so it is never offered"},
      {"SkillModRelicSO", "SpawnValkyrie,CantMove,1",
       "gives CantMove to SpawnValkyrie: no cast reads it but through SpawnRandom"},
      {"HybridRelicSO", "SpawnBarbarian,ArmorBuff,10\nSpawnBarbarian,OnlyValkyries,1",
       "gives OnlyValkyries to SpawnBarbarian"},
      {"SkillModRelicSO", "SpawnValkyrie,ArmorBuff,10\nSpawnRandom,HeroCriticalChance,0.5",
       "must be whole"},
      {"SkillModRelicSO", "SpawnValkyrie,HeroCriticalChance,1",
       "the hero's summon casts read it only through SpawnRandom"},
  };
  // The message searched for also labels the case, so a failure shows which rule was not reported.
  for (const auto& [kind, rows, problem] : cases) {
    SCOPED_TRACE(problem);
    Restart();
    Content().AddFile("tables/RelicsDB.csv", SkillModRows(rows));
    Content().AddFile("definitions/relics/Odd.yaml",
                      fmt::format("{{type: {}, relicId: Odd, sprite: relics/HeroThorns}}", kind));
    Content().AddFile("definitions/RelicsListSO.yaml", "{type: RelicsListSO, relicsList: [Odd]}");
    Content().AddFile("strings/en/Descriptions.yaml",
                      "RelicId.Odd.DisplayName: Odd\nRelicId.Odd.Description: Odd.\n");
    // Other problems may be in the list as well; only this one has to be there.
    EXPECT_THAT(Content().LoadEverything(), testing::Contains(testing::HasSubstr(problem)));
  }

  // Rows as the game writes them pass: a hero's summon skill first, the shared skill after.
  Restart();
  // The counterpart of the refused cases: SpawnRandom passes once a row of a hero's skill stands
  // before it, and HeroCriticalChance passes as 1 where 0.5 was refused.
  Content().AddFile("tables/RelicsDB.csv",
                    SkillModRows("SpawnValkyrie,ArmorBuff,10\nSpawnRandom,HeroCriticalChance,1\n"
                                 "SpawnRandom,CantMove,1"));
  Content().AddFile("definitions/relics/Odd.yaml",
                    "{type: SkillModRelicSO, relicId: Odd, sprite: relics/HeroThorns}");
  Content().AddFile("definitions/RelicsListSO.yaml", "{type: RelicsListSO, relicsList: [Odd]}");
  Content().AddFile("strings/en/Descriptions.yaml",
                    "RelicId.Odd.DisplayName: Odd\nRelicId.Odd.Description: Odd.\n");
  // Relies on problems of this relic being worded with its id in quotes; problems elsewhere in the
  // content do not count.
  EXPECT_THAT(Content().LoadEverything(),
              testing::Not(testing::Contains(testing::HasSubstr("relic 'Odd'"))));
}

// The skill table here gives SpawnRandom the character Hero, like SpawnValkyrie. The relic rows
// have the form accepted in the test above, so the refusal comes from the skill table.
TEST_F(RelicContentRulesTest, TheSharedSummonSkillMayNotBeAHerosSkill) {
  Restart();
  Content().AddFile("tables/SkillsDB.csv",
                    "SkillId,SkillType,SkillSlot,Cooldown,Duration,Range,NUnits,StatMultiplier,"
                    "Size,Character\n"
                    "SpawnValkyrie,Spawn,2,35,20,5,1,1.5,1,Hero\n"
                    "SpawnRandom,Spawn,0,0,15,0,1,0.8,1,Hero\n");
  Content().AddFile("tables/RelicsDB.csv",
                    SkillModRows("SpawnValkyrie,ArmorBuff,10\nSpawnRandom,CantMove,1"));
  Content().AddFile("definitions/relics/Odd.yaml",
                    "{type: SkillModRelicSO, relicId: Odd, sprite: relics/HeroThorns}");
  Content().AddFile("definitions/RelicsListSO.yaml", "{type: RelicsListSO, relicsList: [Odd]}");
  Content().AddFile("strings/en/Descriptions.yaml",
                    "RelicId.Odd.DisplayName: Odd\nRelicId.Odd.Description: Odd.\n");
  EXPECT_THAT(Content().LoadEverything(),
              testing::Contains(testing::HasSubstr("its upgrades count twice")));
}

TEST_F(RelicContentRulesTest, TheContentCheckRefusesAShareShownAsABareNumber) {
  // The row gives 0.15 as PercentageModifier and leaves AdditiveModifier empty, so its number is a
  // share.
  const std::string statRow =
      SkillModRows("").append("Odd,StatMod,,Rare,,,,,,0.15,,AttackPower,Hero,,,,,,,,,,,,,40,0\n");
  const struct {
    std::string kind, table, description;
    bool refused;
  } cases[] = {
      // A share of armour read as a count would give fifteen times the armour.
      {"SkillModRelicSO", SkillModRows("SpawnValkyrie,ArmorBuff,0.5"), "{value} armour.", true},
      {"SkillModRelicSO", SkillModRows("SpawnValkyrie,ArmorBuff,0.5"), "{valuePct} armour.", false},
      {"SkillModRelicSO", SkillModRows("SpawnValkyrie,ApplyPoison,1\nSpawnValkyrie,AttackBuff,0.2"),
       "{value2} more attack.", true},
      {"SkillModRelicSO", SkillModRows("SpawnValkyrie,ApplyPoison,1\nSpawnValkyrie,PoisonPower,40"),
       "poison with {value2} power.", false},
      {"StatModRelicSO", statRow, "{value} attack.", true},
      {"StatModRelicSO", statRow, "{valuePct} attack.", false},
  };
  // The cases come in pairs, one refused and one accepted. An amount of 0.5 may be shown by
  // {valuePct} but not by {value}. In the two-row cases {value2} stands for the second row: 0.2 of
  // AttackBuff is refused bare, while 40 of PoisonPower is a plain count.
  for (const auto& [kind, table, description, refused] : cases) {
    SCOPED_TRACE(description);
    Restart();
    Content().AddFile("tables/RelicsDB.csv", table);
    Content().AddFile("definitions/relics/Odd.yaml",
                      fmt::format("{{type: {}, relicId: Odd, sprite: relics/HeroThorns}}", kind));
    Content().AddFile("definitions/RelicsListSO.yaml", "{type: RelicsListSO, relicsList: [Odd]}");
    // The quotes are needed because a YAML value that begins with a brace would be read as a map.
    // The text is joined with + so that fmt does not take {value} for a placeholder of its own.
    Content().AddFile(
        "strings/en/Descriptions.yaml",
        "RelicId.Odd.DisplayName: Odd\nRelicId.Odd.Description: \"" + description + "\"\n");
    const auto problems = Content().LoadEverything();
    const auto shown = testing::Contains(testing::HasSubstr("as a bare number"));
    if (refused) {
      EXPECT_THAT(problems, shown);
    } else {
      EXPECT_THAT(problems, testing::Not(shown));
      // An accepted description must leave the relic free of every other complaint too, or the
      // case would pass for the wrong reason.
      EXPECT_THAT(problems, testing::Not(testing::Contains(testing::HasSubstr("relic 'Odd'"))));
    }
  }
}

// The description shows {value}, which comes from the row and is 50, while the effect is written
// with numbers of its own and keeps them. An effect of 40 therefore contradicts the text and is
// refused; 50 agrees with it.
TEST_F(RelicContentRulesTest, AnEffectOfItsOwnNumbersMustGiveWhatItsRowTells) {
  const auto rows =
      SkillModRows("").append("Odd,SkillEffect,,Rare,,,,,,,50,,Skill1,Taunt,,,,,,,,,,,,40,0\n");
  for (const auto& [given, refused] : {std::pair{"40", true}, std::pair{"50", false}}) {
    SCOPED_TRACE(given);
    Restart();
    Content().AddFile("tables/RelicsDB.csv", rows);
    // The doubled braces come out as single ones in the YAML; the one real placeholder takes the
    // effect's value.
    Content().AddFile(
        "definitions/relics/Odd.yaml",
        fmt::format("{{type: SkillEffectRelicSO, relicId: Odd, sprite: relics/HeroThorns, "
                    "extraEffectStrategies: [{{type: StatModifier, keepSerialiseValues: true, "
                    "timedAdditiveMods: [{{stat: FreezePower, value: {}, timeRemaining: 4}}]}}]}}",
                    given));
    Content().AddFile("definitions/RelicsListSO.yaml", "{type: RelicsListSO, relicsList: [Odd]}");
    Content().AddFile(
        "strings/en/Descriptions.yaml",
        "RelicId.Odd.DisplayName: Odd\nRelicId.Odd.Description: \"{value} power.\"\n");
    const auto shown = testing::Contains(testing::HasSubstr("make them the same"));
    if (refused) {
      EXPECT_THAT(Content().LoadEverything(), shown);
    } else {
      EXPECT_THAT(Content().LoadEverything(), testing::Not(shown));
    }
  }
}

}  // namespace
}  // namespace keepward
