// Relics of test rows: what a relic reads from its rows, and the relics that change the hero's
// skills, on a test hero with one skill slot.

#include <algorithm>
#include <string_view>

#include "abilities/RelicsCollection.h"
#include "abilities/SkillTest.h"
#include "abilities/SkillUpgradesCollection.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/relics/RelicKinds.h"
#include "core/stats/StatsSystem.h"
#include "engine/scene/Time.h"
#include "engine/storage/SaveStore.h"
#include "run/scores/MasteryManager.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// The columns that the rows below fill, in their order; the table has the others too, empty.
constexpr std::string_view kFilled =
    "RelicId,RelicType,IsSkillUpgrade,Rarity,PercentageModifier,AdditiveModifier,Stat,Target,"
    "RequiredSkill,SkillStat,SkillMod,ExcludesRelicIds,Requirement,RequirementStat,"
    "RequirementValue,Cost,UnlockLevel";
// Starts with a comma so that it can follow kFilled directly, which also makes its count of commas
// equal to its count of columns. A column moved here from kFilled must leave the rows too.
constexpr std::string_view kEmpty =
    ",Archetype,Description,ModType,StatReference,TargetReference,SEReference,SpecialStat,"
    "EventType,EventEffect,CounterType";

/// The whole table, each row in the filled columns followed by the empty ones.
std::string RelicsTable(std::string_view rows) {
  std::string table = std::string(kFilled) + std::string(kEmpty) + "\n";
  // Ten commas, so a row of 17 filled fields comes to the 27 columns of the header.
  const size_t blanks = std::ranges::count(kEmpty, ',');
  for (size_t start = 0, end = 0; start <= rows.size(); start = end + 1) {
    end = std::min(rows.find('\n', start), rows.size());
    // Skips blank lines; the loop still steps past the line break, since start moves on in its
    // header.
    if (end == start) continue;
    // Only lines are split, never fields, so a quoted list such as "Plain,Echo,Plain" passes
    // through whole.
    table += std::string(rows.substr(start, end - start)) + std::string(blanks, ',') + "\n";
  }
  return table;
}

// The constructor writes the skills, the relics and their table first and builds the hero last,
// with the stores and collections that the tests read. The hero owns no skill until a test obtains
// one.
class RelicDefinitionTest : public SkillTest {
 protected:
  RelicDefinitionTest() {
    SetSkillRows("Strike,SkillShot,1,6,0,2,3,1,0.5,Hero\nOther,SkillShot,1,6,0,2,3,1,0.5,Hero\n");
    // Both skills log the same steps when cast, "target" and then "effect hit", so whatever else
    // appears in the log was added by a relic.
    for (const char* id : {"Strike", "Other"}) {
      Skill(id,
            "targetingStrategy: {type: TestTargeting}, effectStrategies: [{type: TestEffect, "
            "name: hit}]");
    }
    Content().AddFile("definitions/SkillsListSO.yaml",
                      "{type: SkillsListSO, list: [Strike, Other]}");
    Content().AddFile(
        "tables/RelicsDB.csv",
        // Rows that disagree, to see which one wins.
        RelicsTable("Mixed,,,Rare,0,5,AttackPower,Hero,,,,\"Plain,Echo,Plain\",Summons,,0,30,2\n"
                    "Mixed,,,,0.25,0,Armor,Hero,,,,,None,HP,200,50,0\n"
                    "Mixed,,,None,0.5,2,HP,Hero,,,,,None,HP,200,40,0\n"
                    "Plain,,,Common,0,0,HP,Hero,,,,\"Echo, Mixed\",Summons,,0,10,0\n"
                    "Echo,,,Epic,0,3,HP,Hero,,,,,,,,10,5\n"
                    "Extra,SkillEffect,,Rare,,,,Skill1,Strike,,,,,,,20,0\n"
                    "Echoing,,,Rare,,,,Skill1,Strike,,,,,,,20,0\n"
                    "Hybrid,StatMod,,Epic,0,7,AttackPower,Hero,,,,,,,,30,0\n"
                    "Hybrid,SkillStat,,,0,2,,Skill1,Strike,NUnits,,,,,,30,0\n"
                    "Hybrid,OnTargetSEStatMod,,,0,9,Armor,Hero,,,,,,,,30,0\n"
                    "StrikeUp,SkillStat,true,Rare,0,-1,,Skill1,Strike,Cooldown,,,,,,15,0\n"
                    "Nameless,SkillStat,true,Rare,0,1,,Skill1,,Cooldown,,,,,,15,0\n"));
    // The kind decides how the rows act, and it is set here apart from the RelicType column, which
    // many of the rows leave empty.
    for (const auto& [id, kind] :
         std::vector<std::pair<std::string, std::string>>{{"Mixed", "StatModRelicSO"},
                                                          {"Plain", "StatModRelicSO"},
                                                          {"Echo", "StatModRelicSO"},
                                                          {"Hybrid", "HybridRelicSO"},
                                                          {"StrikeUp", "SkillStatRelicSO"},
                                                          {"Nameless", "SkillStatRelicSO"}}) {
      Relic(id, kind);
    }
    Relic("Extra", "SkillEffectRelicSO",
          "extraEffectStrategies: [{type: TestEffect, name: extra}]");
    // Its effect goes through a visual upgrade with a delay of 0.5 s, where Extra has none.
    Relic("Echoing", "StatModRelicSO",
          "_visualEffectUpgrade: {type: AddSkillEffectVisualUpgrade, skillId: Strike, "
          "extraEffectStrategies: [{type: TestEffect, name: echo}], delay: 0.5}");
    // StrikeUp and Nameless are left out of the list; the tests reach them by id through Find.
    Content().AddFile("definitions/RelicsListSO.yaml",
                      "{type: RelicsListSO, relicsList: [Mixed, Plain, Echo, Hybrid, Extra, "
                      "Echoing]}");

    hero = Caster(StatusEffectSource::Hero, 1,
                  "SkillsStore: , SkillUpgradesCollection: , RelicsCollection: , StatModifiers: , "
                  "HeroAttack: ");
    hero.object->SetTag("Player");
    RunFrames();
    relics = hero.Get<RelicsCollection>();
    store = hero.Get<SkillsStore>();
  }

  // Writes the definition and finds it again by id, so the table row must be in place for a relic
  // that reads one. Without fields the comma is left out too: Mixed becomes "{type:
  // StatModRelicSO, relicId: Mixed}".
  static Ref<RelicSO> Relic(std::string_view id, std::string_view kind,
                            std::string_view fields = {}) {
    Content().AddFile(
        fmt::format("definitions/TestRelics/{}.yaml", id),
        fmt::format("{{type: {}, relicId: {}{}{}}}", kind, id, fields.empty() ? "" : ", ", fields));
    return Content().Find<RelicSO>(id);
  }
  static Ref<RelicSO> Find(std::string_view id) { return Content().Find<RelicSO>(id); }
  // Keeps order and repeats, as the tests check both.
  static std::vector<std::string> Ids(const std::vector<Ref<RelicSO>>& list) {
    std::vector<std::string> ids;
    ids.reserve(list.size());
    for (const auto& relic : list) ids.push_back(relic->relicId);
    return ids;
  }
  float HeroStat(Stat stat) const { return hero.stats->GetStat(stat); }
  // Clears the log first, so that it holds this cast alone, and uses slot 1. A cooldown left by an
  // earlier cast has to be cleared by the test.
  void Cast() {
    SkillPartsLog::Clear();
    ASSERT_TRUE(store->Use(1, hero.object));
  }

  TestUnit hero;
  Ref<RelicsCollection> relics;
  Ref<SkillsStore> store;
};

// Each value follows a rule of its own. The costs 30, 50 and 40 give the highest, the rarity stays
// at the first row's Rare, and the unlock levels 2, 0 and 0 give the last.
TEST_F(RelicDefinitionTest, ARelicSumsUpItsRowsAndNamesTheirNumbers) {
  const auto mixed = Find("Mixed");
  EXPECT_EQ(mixed->GetCost(), 50) << "the dearest row";
  EXPECT_EQ(mixed->GetRarity(), Rarity::Rare) << "a row of no rarity leaves it";
  EXPECT_EQ(mixed->UnlockLevel(), 0) << "the last row's";
  EXPECT_THAT(Ids(mixed->GetExcludedRelics()), ElementsAre("Plain", "Echo"))
      << "each once, from the first row";
  EXPECT_THAT(Ids(Find("Plain")->GetExcludedRelics()), ElementsAre("Echo"))
      << "\" Mixed\" keeps its blank and names nothing";
  // Numbered by row. A row with one modifier uses it for both forms, so 5 is also 500% and 0.25 is
  // also 25%. The third row has both: the additive 2 fills {value3} and the share 0.5 fills
  // {valuePct3}.
  EXPECT_THAT(
      mixed->GetValueReplacements(),
      ElementsAre(Pair("{value}", "5"), Pair("{valuePct}", "500%"), Pair("{value2}", "0.25"),
                  Pair("{valuePct2}", "25%"), Pair("{value3}", "2"), Pair("{valuePct3}", "50%")));
  EXPECT_TRUE(mixed->DoesRelicTarget(Target::Hero));
  EXPECT_FALSE(mixed->DoesRelicTargetSkill());
  EXPECT_EQ(mixed->GetRequiredSkill(), "");
  EXPECT_EQ(Find("Hybrid")->GetRequiredSkill(), "Strike") << "the first row that names one";
}

// A relic that asks for a play style weighs 0 or 1. One that asks for a stat weighs the hero's
// stat divided by the amount required, up to 1: 100 / 200 gives 0.5, and 300 / 200 is cut to 1.
TEST_F(RelicDefinitionTest, TheOfferWeightFollowsThePlayStyleAndTheHerosStat) {
  const auto plain = Find("Plain");  // needs summons, and no stat
  EXPECT_EQ(plain->GetRequirementValue({}, *hero.stats), 0);
  EXPECT_EQ(plain->GetRequirementValue({RelicRequirement::Summons}, *hero.stats), 1);

  // Its first row asks for summons, yet an empty set of styles does not bring the weight to 0,
  // since the last row decides.
  const auto mixed = Find("Mixed");  // the last row: no play style, 200 HP
  EXPECT_FLOAT_EQ(mixed->GetRequirementValue({}, *hero.stats), 0.5f) << "100 of 200 HP";
  hero.Set(Stat::HP, 300);
  EXPECT_EQ(mixed->GetRequirementValue({}, *hero.stats), 1) << "no more than 1";
}

TEST_F(RelicDefinitionTest, OffersLeaveOutWhatIsOwnedExcludedLockedOrForASkillNotOwned) {
  const auto mastery = Make("components: {MasteryManager: }")->GetComponent<MasteryManager>();
  RunFrames();
  // Echo unlocks at 5, Mixed at 0.
  mastery->UpdateLevel(1);
  EXPECT_TRUE(relics->CanAddToCollection(Find("Mixed")));
  EXPECT_FALSE(relics->CanAddToCollection(Find("Echo"))) << "locked below level 5";
  // Lifts the level lock, so that the refusals below can only come from owning, excluding or a
  // skill not held.
  mastery->SetAllUnlocked(true);
  EXPECT_TRUE(relics->CanAddToCollection(Find("Echo")));

  relics->AddToCollection(Find("Mixed"));
  EXPECT_FALSE(relics->CanAddToCollection(Find("Mixed"))) << "owned";
  EXPECT_FALSE(relics->CanAddToCollection(Find("Echo"))) << "excluded by Mixed";
  EXPECT_FALSE(relics->CanAddToCollection(Find("Plain"))) << "excluded by Mixed";

  EXPECT_FALSE(relics->CanAddToCollection(Find("StrikeUp"))) << "Strike is not owned";
  EXPECT_FALSE(relics->CanAddToCollection(Find("Extra")));
  // Obtaining the skill is the only change between the two pairs of checks, so it alone opens both
  // the upgrade and the plain relic that name it.
  Content().Find<SkillSO>("Strike")->Obtain();
  EXPECT_TRUE(relics->CanAddToCollection(Find("StrikeUp")));
  EXPECT_TRUE(relics->CanAddToCollection(Find("Extra")));
  EXPECT_FALSE(relics->CanAddToCollection(Find("Nameless"))) << "an upgrade of no skill";
}

// IsSkillUpgrade decides the list: StrikeUp goes to the upgrades, and the others, Plain twice, to
// the relics. Each list has its own event and its own key in the save.
TEST_F(RelicDefinitionTest, SkillUpgradesAndRelicsGoToTheirOwnListsAndAreSavedByIdInOrder) {
  int addedRelics = 0;
  int addedUpgrades = 0;
  relics->OnRelicAdded.Subscribe(&listener, [&] { ++addedRelics; });
  relics->OnSkillUpgradeAdded.Subscribe(&listener, [&] { ++addedUpgrades; });
  for (const char* id : {"Plain", "StrikeUp", "Mixed", "Plain"}) relics->AddToCollection(Find(id));
  EXPECT_THAT(Ids(relics->GetObtainedRelicsList()), ElementsAre("Plain", "Mixed", "Plain"))
      << "the collection refuses nothing itself";
  EXPECT_THAT(Ids(relics->GetObtainedSkillUpgradesList()), ElementsAre("StrikeUp"));
  EXPECT_THAT(Ids(relics->GetObtainedSkillUpgradesList("Strike")), ElementsAre("StrikeUp"));
  EXPECT_THAT(relics->GetObtainedSkillUpgradesList("Other"), IsEmpty());
  EXPECT_EQ(addedRelics, 3);
  EXPECT_EQ(addedUpgrades, 1);
  // The upgrade has also taken effect and not merely been listed: its row lowers the cooldown by
  // 1.
  EXPECT_FLOAT_EQ(
      hero.Get<SkillUpgradesCollection>()->GetUpgradeAdditionalValue("Strike", SkillStat::Cooldown),
      -1);

  relics->SaveState();
  EXPECT_THAT(SaveStore::Load<std::vector<std::string>>("relicIdsList"),
              ElementsAre("Plain", "Mixed", "Plain"));
  EXPECT_THAT(SaveStore::Load<std::vector<std::string>>("skillUpgradeIdsList"),
              ElementsAre("StrikeUp"));
}

TEST_F(RelicDefinitionTest, ARestoreAddsEverySavedRelicItKnowsAgain) {
  // "Gone" has no definition, so it is passed over without stopping the restore of the ids after
  // it.
  SaveStore::Save("relicIdsList", std::vector<std::string>{"Gone", "Plain"});
  int added = 0;
  relics->OnRelicAdded.Subscribe(&listener, [&] { ++added; });
  relics->LoadStateStart();
  EXPECT_THAT(Ids(relics->GetObtainedRelicsList()), ElementsAre("Plain"));
  // A restored relic is announced like one newly added.
  EXPECT_EQ(added, 1);
  EXPECT_EQ(HeroStat(Stat::HP), 100) << "Plain adds 0";
}

// The first row adds 7 attack as a StatMod and the second 2 units to Strike as a SkillStat. The
// third would add 9 armour, but its type has no effect here, so the armour stays 0.
TEST_F(RelicDefinitionTest, AHybridActsRowByRowAsTheKindOfEachRowWould) {
  relics->AddToCollection(Find("Hybrid"));
  EXPECT_EQ(HeroStat(Stat::AttackPower), 7);
  EXPECT_EQ(HeroStat(Stat::Armor), 0) << "a status-effect row does nothing in a hybrid";
  EXPECT_FLOAT_EQ(
      hero.Get<SkillUpgradesCollection>()->GetUpgradeAdditionalValue("Strike", SkillStat::NUnits),
      2);
}

// Extra effects are attached when the relic is added, so the order counts: Extra added before
// Strike is obtained leaves the first cast unchanged, and it has to be added again to join the
// second.
TEST_F(RelicDefinitionTest, ExtraEffectsJoinTheCastsOfTheirSkillAtOnceOrAfterTheirDelay) {
  relics->AddToCollection(Find("Extra"));
  Content().Find<SkillSO>("Strike")->Obtain();
  Cast();
  EXPECT_THAT(SkillPartsLog::steps, ElementsAre("target", "effect hit"))
      << "obtained before the skill: nothing to add to";

  relics->AddToCollection(Find("Extra"));
  relics->AddToCollection(Find("Echoing"));
  // Strike has just been cast, and its cooldown would stand in the way of the next cast.
  hero.Get<SkillCooldownStore>()->ReduceAllCooldowns(100);
  Cast();
  // The effect without delay runs within the cast itself, after the skill's own.
  EXPECT_THAT(SkillPartsLog::steps, ElementsAre("target", "effect hit", "effect extra"));
  RunSeconds(0.4f);
  EXPECT_EQ(SkillPartsLog::steps.size(), 3u) << "the echo waits half a second";
  // 0.6 s in all, just past the delay of 0.5 s.
  RunSeconds(0.2f);
  EXPECT_THAT(SkillPartsLog::steps,
              ElementsAre("target", "effect hit", "effect extra", "effect echo"));
}

using RelicContentTest = WorldTest;

// Each case breaks one rule: the base kind, a cost of 0, a placeholder beyond the rows, a wrong
// target, and two relics that share an unlock level above 0.
TEST_F(RelicContentTest, TheContentCheckNamesARelicThatCannotWorkAsWritten) {
  const struct {
    std::string kind, rows, description, problem;
  } cases[] = {
      {"RelicSO", "Odd,,,Rare,0,5,HP,Hero,,,,,,,,30,0", "{value}", "one of the kinds of relic"},
      {"StatModRelicSO", "Odd,,,Rare,0,5,HP,Hero,,,,,,,,0,0", "{value}", "a Cost above 0"},
      {"StatModRelicSO", "Odd,,,Rare,0,5,HP,Hero,,,,,,,,30,0", "{value} and {value2}",
       "shows {value2}, which no row fills"},
      {"OnEventActivateRelicSO", "Odd,,,Rare,0,0,HP,ArcherTower,,,,,,,,30,0", "Odd.",
       "must target Hero, not ArcherTower"},
      {"StatModRelicSO", "Odd,,,Rare,0,5,HP,Hero,,,,,,,,30,3\nEven,,,Rare,0,5,HP,Hero,,,,,,,,30,3",
       "{value}", "'Odd' and 'Even' both unlock at mastery level 3"},
  };
  for (const auto& [kind, rows, description, problem] : cases) {
    SCOPED_TRACE(problem);
    Restart();
    Content().AddFile("tables/RelicsDB.csv", RelicsTable(rows));
    // Both relics are always defined, though only the last case has rows for Even. Further
    // problems that this may raise do no harm, because the check looks for one message among all.
    for (const char* id : {"Odd", "Even"}) {
      Content().AddFile(
          fmt::format("definitions/relics/{}.yaml", id),
          fmt::format("{{type: {}, relicId: {}, sprite: relics/HeroThorns}}", kind, id));
    }
    Content().AddFile("definitions/RelicsListSO.yaml",
                      "{type: RelicsListSO, relicsList: [Odd, Even]}");
    // {0} puts the same description into both entries. Braces within the inserted text are not
    // read again by fmt, so {value} arrives unchanged.
    Content().AddFile("strings/en/Descriptions.yaml",
                      fmt::format("RelicId.Odd.DisplayName: Odd\nRelicId.Odd.Description: \"{0}\"\n"
                                  "RelicId.Even.DisplayName: Even\nRelicId.Even.Description: "
                                  "\"{0}\"\n",
                                  description));
    EXPECT_THAT(Content().LoadEverything(), testing::Contains(testing::HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace keepward
