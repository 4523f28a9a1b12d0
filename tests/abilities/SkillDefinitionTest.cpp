// A skill's numbers, texts and catalogue, and the upgrades that add to its numbers.

#include "abilities/SkillTest.h"
#include "abilities/data/SkillUpgradesListSO.h"
#include "abilities/data/SkillsListSO.h"

namespace keepward {
namespace {

using testing::ElementsAre;

// Sets up one hero skill with two table rows, the dark skill it refers to and its English texts,
// with numbers small enough to work out each expected value by hand.
class SkillDefinitionTest : public SkillTest {
 protected:
  SkillDefinitionTest() {
    // The two Nova rows differ in cooldown, range and multiplier, so reading the wrong one shows
    // at once. Nova's duration is 0 in both, which the description test relies on. Dark's last
    // column, the character, is empty, and that makes it no hero skill.
    SetSkillRows(
        "Nova,SkillShot,1,6,0,2,3,1,0.25,Hero\n"
        "Nova,SkillShot,1,8,0,2.5,3,1.5,0.25,Hero\n"
        "Dark,SkillShot,1,9,4,0,0,0,0,\n");
    Content().AddFile("strings/en/Descriptions.yaml",
                      "{SkillId.Nova.DisplayName: Nova, SkillId.Nova.Description: 'A ring of "
                      "{value.Range} ({valuePct.Size}) for {value.Duration}s, {SE.Poison}.', "
                      "LichSkillId.Nova: 'The Lich reaches {value.Range}.'}");
    // Skill looks up the definition as soon as it has written it, so Dark is in place before Nova
    // names it.
    Skill("Dark", "targetingStrategy: {type: TestTargeting}");
    nova = Skill("Nova", "targetingStrategy: {type: TestTargeting}, _darkSkill: Dark");
  }

  Ref<SkillSO> nova;
};

TEST_F(SkillDefinitionTest, TheLastRowGivesTheNumbersAndUpgradesAddToThem) {
  EXPECT_FLOAT_EQ(nova->GetBaseCooldown(), 8) << "the later row";
  EXPECT_FLOAT_EQ(nova->GetSkillBaseStatValue(SkillStat::Range), 2.5f);
  EXPECT_FLOAT_EQ(nova->GetSkillBaseStatValue(SkillStat::NUnits), 3);
  EXPECT_TRUE(nova->IsHeroSkill());
  EXPECT_FALSE(nova->GetDarkSkill()->IsHeroSkill());
  // A skill without a row in the table still loads, and its numbers read as 0.
  EXPECT_EQ(Skill("NoRow", "targetingStrategy: {type: TestTargeting}")->GetBaseCooldown(), 0);

  const TestUnit hero = Caster(StatusEffectSource::Hero, 1, "SkillUpgradesCollection: ");
  const auto upgrades = hero.Get<SkillUpgradesCollection>();
  // Equal upgrades add up instead of replacing one another: 3 from the table + 1 + 1 = 5. The 5
  // units given to "Other" must not leak into Nova's count.
  upgrades->AddSkillStatRelic("Nova", SkillStat::NUnits, 1);
  upgrades->AddSkillStatRelic("Nova", SkillStat::NUnits, 1);
  upgrades->AddSkillStatRelic("Other", SkillStat::NUnits, 5);
  upgrades->AddSkillModRelic("Nova", SkillMod::PoisonPower, 20);
  upgrades->AddSkillModRelic("Nova", SkillMod::PoisonPower, 30);
  EXPECT_FLOAT_EQ(nova->GetUpgradedSkillStatValue(SkillStat::NUnits, upgrades), 5);
  // Null stands for a caster without upgrades and leaves the base value.
  EXPECT_FLOAT_EQ(nova->GetUpgradedSkillStatValue(SkillStat::NUnits, nullptr), 3);
  EXPECT_EQ(upgrades->GetModValue("Nova", SkillMod::PoisonPower), 50);
  // Nothing has to be registered before asking: a mod that Nova never got and a skill that nobody
  // upgraded both answer 0.
  EXPECT_EQ(upgrades->GetModValue("Nova", SkillMod::BurnPower), 0);
  EXPECT_EQ(upgrades->GetModValue("Never", SkillMod::BurnPower), 0);
}

TEST_F(SkillDefinitionTest, TheDescriptionFillsInTheNumbersWithTheHerosUpgrades) {
  EXPECT_EQ(nova->GetTitle(), "Nova");
  EXPECT_TRUE(nova->IsLocalized());
  // No hero is in the scene yet, so the text shows the bare table values: a range of 2.5, and a
  // size of 0.25 written as 25%.
  const std::string description = nova->GetDescription();
  EXPECT_THAT(description, testing::StartsWith("A ring of 2.5 (25%) for [missing text: "
                                               "KeyWords/value.Duration]s"))
      << "a stat of 0 is left for the keyword pass, which knows no such key";
  EXPECT_THAT(description, testing::Not(testing::HasSubstr("{SE.Poison}")));
  // The keywords are the placeholders of the raw text in reading order, so the stat names are
  // listed too, although numbers take the place of some of them.
  EXPECT_THAT(nova->GetExtraTooltipKeywords(),
              ElementsAre("value.Range", "valuePct.Size", "value.Duration", "SE.Poison"));

  const TestUnit hero = Caster(StatusEffectSource::Hero, 1, "SkillUpgradesCollection: ");
  // GetDescription takes no hero as an argument. From here on the tagged hero's collection counts,
  // and the range becomes 2.5 + 2 = 4.5.
  hero.object->SetTag("Player");
  hero.Get<SkillUpgradesCollection>()->AddSkillStatRelic("Nova", SkillStat::Range, 2);
  EXPECT_THAT(nova->GetDescription(), testing::StartsWith("A ring of 4.5 (25%)"));
  // The Lich's line has a text key of its own but is filled with the same upgraded numbers.
  EXPECT_EQ(nova->GetDescriptionLichKing(), "The Lich reaches 4.5.");
  EXPECT_EQ(nova->GetDescriptionLevel(3), nova->GetDescription());

  hero.Get<SkillUpgradesCollection>()->AddSkillStatRelic("Nova", SkillStat::Size, 0.05f);
  EXPECT_THAT(nova->GetDescription(), testing::StartsWith("A ring of 4.5 (30%)"))
      << "0.25 + 0.05 is not shown with the float's noise";
}

TEST_F(SkillDefinitionTest, TheCatalogueFindsByIdAndListsTheHerosSkills) {
  // Dark comes first in the list but belongs to no character, so the hero's skills must pass over
  // it and hold Nova alone.
  Content().AddFile("definitions/SkillsListSO.yaml", "{type: SkillsListSO, list: [Dark, Nova]}");
  const auto catalogue = Content().Catalogue<SkillsListSO>();
  EXPECT_EQ(catalogue->GetSkillSOFromId("Nova"), nova);
  // An unknown id gives null instead of an error, so callers can test the result.
  EXPECT_EQ(catalogue->GetSkillSOFromId("Missing"), nullptr);
  EXPECT_THAT(catalogue->GetHeroSkills(), ElementsAre(nova));
}

}  // namespace
}  // namespace keepward

namespace keepward {
namespace {

// RelicRow fills these 27 columns by position, so a column added, dropped or moved here needs the
// same change in its format string.
constexpr std::string_view kRelicsHeader =
    "RelicId,RelicType,IsSkillUpgrade,Rarity,Archetype,Description,ModType,StatReference,"
    "TargetReference,PercentageModifier,AdditiveModifier,Stat,Target,RequiredSkill,SkillStat,"
    "SkillMod,SEReference,SpecialStat,EventType,EventEffect,CounterType,ExcludesRelicIds,"
    "Requirement,RequirementStat,RequirementValue,Cost,UnlockLevel\n";

/// A skill upgrade's row, with the columns that it does not use at their first value.
std::string RelicRow(std::string_view id, std::string_view kind, std::string_view gain,
                     std::string_view stat, std::string_view mod) {
  // The gain lands in AdditiveModifier and Nova in RequiredSkill. A stat upgrade takes effect
  // through the stat column and a mod upgrade through the mod column, yet both columns hold a
  // value in every row.
  return fmt::format(
      "{},{},true,Common,,,,HP,Hero,0,{},HP,Hero,Nova,{},{},None,OnHitPoison,Poison5,HealResist,"
      "Towers,,None,HP,0,10,0\n",
      id, kind, gain, stat, mod);
}

TEST_F(SkillDefinitionTest, SkillUpgradesAddTheirRowsToTheHerosCollectionOnly) {
  const std::string header = std::string(kRelicsHeader);
  // NovaWide has two rows and both count, one for range and one for size. This differs from the
  // skills table, where only the last row of an id gives the numbers.
  Content().AddFile("tables/RelicsDB.csv",
                    header +
                        RelicRow("NovaWide", "SkillStat", "0.5", "Range", "DuplicateBehindEffect") +
                        RelicRow("NovaWide", "SkillStat", "0.1", "Size", "DuplicateBehindEffect") +
                        RelicRow("NovaVenom", "SkillMod", "1", "Cooldown", "ApplyPoison"));
  Content().AddFile("definitions/TestSkills/NovaWide.yaml",
                    "{type: SkillStatRelicSO, relicId: NovaWide}");
  Content().AddFile("definitions/TestSkills/NovaVenom.yaml",
                    "{type: SkillModRelicSO, relicId: NovaVenom}");
  Content().AddFile("definitions/SkillUpgradesListSO.yaml",
                    "{type: SkillUpgradesListSO, skillUpgradesList: [NovaWide, NovaVenom]}");
  const auto catalogue = Content().Catalogue<SkillUpgradesListSO>();
  const auto wide = catalogue->GetSkillUpgrade("NovaWide");
  const auto venom = catalogue->GetSkillUpgrade("NovaVenom");
  ASSERT_TRUE(wide && venom);

  const TestUnit hero =
      Caster(StatusEffectSource::Hero, 1, "SkillUpgradesCollection: , SkillsStore: ");
  // The summon can store upgrades but has no SkillsStore, which is the only difference from the
  // hero above.
  const TestUnit summon = Caster(StatusEffectSource::Hero, 1, "SkillUpgradesCollection: ");
  for (const auto& unit : {hero, summon}) {
    // Activating the same upgrade twice stacks it: range gains 0.5 + 0.5 = 1 and size 0.1 + 0.1 =
    // 0.2. The venom is activated once and stays at 1.
    wide->ActivateRelicEffect(unit.object);
    wide->ActivateRelicEffect(unit.object);
    venom->ActivateRelicEffect(unit.object);
  }
  const auto upgrades = hero.Get<SkillUpgradesCollection>();
  EXPECT_FLOAT_EQ(upgrades->GetUpgradeAdditionalValue("Nova", SkillStat::Range), 1);
  EXPECT_FLOAT_EQ(upgrades->GetUpgradeAdditionalValue("Nova", SkillStat::Size), 0.2f);
  EXPECT_EQ(upgrades->GetModValue("Nova", SkillMod::ApplyPoison), 1);
  EXPECT_EQ(
      summon.Get<SkillUpgradesCollection>()->GetUpgradeAdditionalValue("Nova", SkillStat::Range), 0)
      << "a unit without skills takes no upgrade";
}

}  // namespace
}  // namespace keepward

namespace keepward {
namespace {

// Stands directly on WorldTest, without the rows and test parts that SkillTest brings, so the
// catalogues hold the game's own content.
class GameSkillsTest : public WorldTest {};

TEST_F(GameSkillsTest, EverySkillOfTheGameHasItsIconTextsAndNumbersAndEachHeroSkillEightUpgrades) {
  const auto skills = Content().Catalogue<SkillsListSO>();
  const auto upgrades = Content().Catalogue<SkillUpgradesListSO>();
  const auto heroSkills = skills->GetHeroSkills();
  EXPECT_GE(heroSkills.size(), 6u);
  for (const Ref<SkillSO>& skill : skills->list) {
    // Names the skill in each failure below; without it a failed check in this loop would not tell
    // which skill is at fault.
    SCOPED_TRACE(skill->skillId);
    EXPECT_TRUE(skill->GetImage());
    EXPECT_TRUE(skill->IsLocalized());
    const std::string description = skill->GetDescription();
    // A brace left in the text means that a placeholder was not replaced.
    EXPECT_THAT(description, testing::Not(testing::HasSubstr("{"))) << "every number filled in";
    // A text that cannot be found is shown as "[missing text: ...]", so this word betrays a wrong
    // key.
    EXPECT_THAT(description, testing::Not(testing::HasSubstr("missing")));
    if (skill->IsHeroSkill()) {
      EXPECT_TRUE(skill->GetDarkSkill()) << "the rival hero takes it over";
      // Upgrades name their skill and not the other way round, so they are counted by going
      // through the whole list for each hero skill.
      const auto own = std::ranges::count_if(upgrades->GetAllSkillUpgradesList(),
                                             [&](const Ref<RelicSO>& upgrade) {
                                               return upgrade->GetRequiredSkill() == skill->skillId;
                                             });
      EXPECT_EQ(own, 8);
    } else if (skill->skillId != "SpawnRandom") {
      // A skill of no hero needs a Lich line that exists and has its numbers filled in.
      // SpawnRandom is the one id excused from this.
      EXPECT_THAT(
          skill->GetDescriptionLichKing(),
          testing::AllOf(testing::Not(testing::IsEmpty()), testing::Not(testing::HasSubstr("{")),
                         testing::Not(testing::HasSubstr("missing"))))
          << "the boss's own line in the wave preview";
    }
  }
  // The opposite direction: an upgrade with a misspelt skill id would match no skill in the loop
  // above, and only this check names it.
  for (const Ref<RelicSO>& upgrade : upgrades->GetAllSkillUpgradesList()) {
    EXPECT_TRUE(skills->GetSkillSOFromId(upgrade->GetRequiredSkill())) << upgrade->relicId;
  }
}

}  // namespace
}  // namespace keepward
