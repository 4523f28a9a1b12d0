/*
 * Tests the definitions of enemy kinds: stats read from the EnemyDB table, the choice of a map's
 * boss, the localized texts, and the checks that refuse broken content. One fixture reads the
 * game's own catalogue, while the other puts a small table and definitions of its own in place, so
 * that ties, duplicate rows and overrides can be set up at will. The last tests feed in damaged
 * templates and tables and match part of the complaint, so a reworded message has to be changed
 * here too.
 */
#include <fstream>

#include "app/BuildInfo.h"
#include "defenders/hero/HeroClassManager.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LocalizationTables.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using enum Stat;

// Reads the game's own content unless a test adds files over it.
class EnemyTypeTest : public WorldTest {
 protected:
  static Ref<EnemyTypeSO> Type(std::string_view name) { return Content().Find<EnemyTypeSO>(name); }
  static const EnemyTypeListSO& Game() { return *Content().Catalogue<EnemyTypeListSO>(); }

  // GetMapBoss needs to know the hero's class when it has to pick a rival; an object tagged Player
  // with this component provides it.
  void PlayAs(Hero hero) {
    Make(fmt::format("{{tag: Player, components: {{HeroClassManager: {{_hero: {}}}}}}}",
                     EnumName(hero)));
  }
};

/// Kinds of its own, with the rows and texts that they need.
class TestKindsTest : public EnemyTypeTest {
 protected:
  // The files have to be added before a test asks for a kind or a list, so the constructor does it
  // all.
  TestKindsTest() {
    std::string table =
        "MapFrom,EnemyId,GroupN,HP,AttackPower,AttackSpeed,MovementSpeed,Armor,SetTargetRadius,"
        "AttackRangeRadius,DamageToCastle,SpecialStat,SpecialStatValue,SkillsCooldown,ExpProvided,"
        "IsHealer,IsAggressive,IsBoss,StopAttackOnNoHit,MovementSpeedAnimator,InitialPoolSize\n";
    // Fills the columns in the header's order; those not passed in are fixed, for instance Armor 5
    // and MovementSpeed 1. A column added to the header needs a value at the same place here.
    const auto row = [&](int mapN, std::string_view id, float hp, std::string_view special,
                         float value, float exp, bool boss) {
      table += fmt::format("{},{},1,{},1,1,1,5,1,1,1,{},{},0,{},false,true,{},false,1,1\n", mapN,
                           id, hp, special, value, exp, boss);
    };
    row(1, "Goblin", 40, "", 0, 10, false);
    // Names HP as the special stat but gives it the value 0, which must count as no override.
    row(1, "Plain", 60, "HP", 0, 12, false);
    row(1, "Tough", 60, "HP", 350, 12, false);
    row(1, "Thorny", 60, "Thorns", 4, 12, false);
    // Two rows with one id that differ in HP and exp, so that a result tells which row was used.
    row(1, "Twin", 10, "", 0, 1, false);
    row(1, "Twin", 20, "", 0, 2, false);
    row(3, "Warlord", 900, "", 0, 300, true);
    row(3, "Usurper", 900, "", 0, 300, true);
    // Both rivals are bosses of map 1 here, so on map 3 they can be picked only by the fallback
    // and not by their own rows.
    row(1, "DarkHeroArcher", 900, "", 0, 300, true);
    row(1, "DarkHeroWarrior", 900, "", 0, 300, true);
    Content().AddFile("tables/EnemyDB.csv", table);
    for (const char* id : {"Goblin", "Plain", "Tough", "Thorny", "Twin", "Warlord", "Usurper",
                           "DarkHeroArcher", "DarkHeroWarrior"}) {
      Content().AddFile(fmt::format("definitions/test/{}.yaml", id),
                        fmt::format("{{type: EnemyTypeSO, enemyId: {}}}", id));
    }
    Content().AddFile("definitions/Rivals.yaml",
                      "{type: EnemyTypeListSO, enemySOlist: [test/Goblin, test/Warlord, "
                      "test/DarkHeroArcher, test/DarkHeroWarrior]}");
    Content().AddFile("definitions/Usurpers.yaml",
                      "{type: EnemyTypeListSO, enemySOlist: [test/Goblin, test/Warlord, "
                      "test/Usurper, test/DarkHeroArcher, test/DarkHeroWarrior]}");
  }

  static Ref<EnemyTypeSO> Test(std::string_view id) { return Type(fmt::format("test/{}", id)); }
  static const EnemyTypeListSO& List(std::string_view name) {
    return *Content().Find<EnemyTypeListSO>(name);
  }
};

TEST_F(TestKindsTest, ASpecialStatOverridesItsColumnOnlyWhenItHasAValue) {
  // Plain and Tough share the HP column of 60: the special value 0 leaves it at 60, while 350
  // replaces it. Armor is not Tough's special stat and keeps its column's 5.
  EXPECT_EQ(Test("Plain")->GetBaseStat(HP, 1), 60);
  EXPECT_EQ(Test("Tough")->GetBaseStat(HP, 1), 350);
  EXPECT_EQ(Test("Tough")->GetBaseStat(Armor, 1), 5);
  // Thorns has no column of its own in this table, so it comes from the special stat, or is 0 for
  // a kind without one.
  EXPECT_EQ(Test("Thorny")->GetBaseStat(Thorns, 7), 4);
  EXPECT_EQ(Test("Plain")->GetBaseStat(Thorns, 7), 0);
  // GetBaseStatSwitch reads the plain column and passes over the special stat, hence 60 and not
  // 350.
  EXPECT_EQ(Test("Tough")->GetBaseStatSwitch(HP), 60);
  // No column holds this stat either; the kinds share a fixed 2.
  for (const char* id : {"Plain", "Tough", "Twin"}) {
    EXPECT_EQ(Test(id)->GetBaseStat(CriticalMultiplier, 3), 2) << id;
  }
  EXPECT_EQ(Test("Twin")->GetBaseStat(HP, 1), 10) << "the first of two rows";
  EXPECT_EQ(Test("Twin")->EnemyDifficulty(), 1);
}

TEST_F(TestKindsTest, TheMapBossIsTheOnlyOneOfItsMapOrElseTheRivalOfTheHero) {
  // Warlord is the one boss of map 3 in this list, so no hero is needed yet.
  EXPECT_EQ(List("Rivals").GetMapBoss(3), Test("Warlord"));
  PlayAs(Hero::Warrior);
  // Warlord and Usurper tie on map 3, so the hero's class decides, and a Warrior meets the Archer.
  EXPECT_EQ(List("Usurpers").GetMapBoss(3), Test("DarkHeroArcher"));
  // No boss of the list belongs to map 4, which leads to the same fallback as a tie.
  EXPECT_EQ(List("Rivals").GetMapBoss(4), Test("DarkHeroArcher"));
  // Changes the class on the living component: the boss has to be worked out on each call and not
  // remembered from the first.
  FindWithTag("Player")->GetComponent<HeroClassManager>()->_hero = Hero::Mage;
  EXPECT_EQ(List("Usurpers").GetMapBoss(3), Test("DarkHeroWarrior"));
}

TEST_F(EnemyTypeTest, TheGamesCatalogueHasItsBossesElitesAndFallback) {
  EXPECT_EQ(Game().GetMapBoss(5)->enemyId, "LichKing");
  // Has to come before the question about map 3, where two bosses tie; map 5 has a single boss and
  // was answered without a hero.
  PlayAs(Hero::Archer);
  EXPECT_EQ(Game().GetMapBoss(3)->enemyId, "DarkHeroWarrior") << "both rivals are met on map 3";
  std::vector<std::string> elites;
  for (const auto& elite : Game().GetElitesPool()) elites.push_back(elite->enemyId);
  // Compares the order as well, so moving the elites within the catalogue would fail here.
  EXPECT_THAT(elites, testing::ElementsAre("SkeletonKnight", "SkeletonKnightDread"));
  // An unknown id yields the goblin instead of null, which the loading of saved enemies also
  // builds on.
  EXPECT_EQ(Game().GetEnemyTypeSOById("Dragon")->enemyId, "Goblin");
  // Equal sizes mean that no two listed kinds fall together under one key.
  EXPECT_EQ(Game().GetEnemyDifficultyDictionary().size(), Game().enemySOlist.size());
  for (const auto& type : Game().enemySOlist) {
    EXPECT_GT(type->EnemyDifficulty(), 0) << type->enemyId;
    EXPECT_GT(type->GetBaseStat(MovementSpeed), 0) << type->enemyId;
    EXPECT_TRUE(type->IsLocalized()) << type->enemyId;
    EXPECT_FALSE(type->GetTitle().empty()) << type->enemyId;
  }
}

TEST_F(EnemyTypeTest, ItsTextsComeFromTheTablesAndNameTheirKeywords) {
  const auto cleaver = Type("OrcBerserker");
  EXPECT_EQ(cleaver->GetTitle(), "Orc Berserker");
  EXPECT_THAT(cleaver->GetExtraTooltipKeywords(),
              testing::ElementsAre("Stat.HP", "Stat.AttackSpeed", "Stat.MovementSpeed"));
  EXPECT_THAT(cleaver->GetDescription(), testing::HasSubstr("<color="));
  // An ordinary kind has no boss text, so the result is empty and does not repeat the description.
  EXPECT_EQ(cleaver->GetBossDescription(), "");
  const auto lich = Type("LichKing");
  EXPECT_EQ(
      lich->GetBossDescription(),
      lich->GetDescription() + " " + LocalizationTables::Get("Descriptions", "M3Boss.Description"));
  // An enemy kind is nothing that a player can obtain, so the call must fail loudly.
  EXPECT_THROW(lich->Obtain(), std::exception);
}

TEST_F(EnemyTypeTest, ALanguageWithoutADescriptionKeepsTheLastOne) {
  Content().AddFile("strings/locales.yaml", "[{code: en, name: English}, {code: xx, name: X}]");
  // Gives the second language a name for the goblin but an empty description, so the two texts can
  // be seen to act apart.
  Content().AddFile("strings/xx/Descriptions.yaml",
                    "{EnemyId.Goblin.DisplayName: Gobelin, EnemyId.Goblin.Description: ''}");
  const auto goblin = Type("Goblin");
  // Must be read while English is selected, because it is what the goblin has to keep after the
  // switch.
  const std::string english = goblin->GetDescription();
  int updates = 0;
  goblin->OnLocalizationUpdated.Subscribe(&listener, [&] { ++updates; });
  // The number is the place in the list of locales: 0 is en, 1 is xx.
  LocalizationTables::SelectLocale(1);
  EXPECT_EQ(goblin->GetTitle(), "Gobelin");
  EXPECT_EQ(goblin->GetDescription(), english);
  EXPECT_FALSE(goblin->IsLocalized());
  // Taken after the first switch, so that only updates caused by the way back to English count.
  const int before = updates;
  LocalizationTables::SelectLocale(0);
  EXPECT_TRUE(goblin->IsLocalized());
  EXPECT_GT(updates, before) << "the tooltips learn that the texts are back";
}

TEST_F(EnemyTypeTest, TheContentCheckRejectsPartsThatCouldNeverFinish) {
  // Each pair holds a template and a part of the message it must raise. An attack that casts needs
  // exactly one shot event in its Attack state: the goblin's clip has 0, and the archer's, with
  // OnShootMid and OnShootUp, has 2. Other entries lack a striking event, a projectile or a needed
  // component, or let a hurt transition cut the swing before OnHit. Two pick-ups may not share a
  // maximum, since that number is the key by which their pool is asked for.
  const std::pair<std::string, std::string> broken[] = {
      {"extends: enemies/Goblin\ncomponents: {EnemyAttack: {_attackIsCasting: true}}",
       "one shot in its state Attack, not 0"},
      {"extends: enemies/SkeletonArcher\ncomponents: {MultiShootEnemyAttack: {_attackIsCasting: "
       "true}}\nchildren: {CharacterGFX: {components: {Animator: {controller: {extends: "
       "controllers/EnemyVolley, states: {Attack: {clip: {extends: humanoid/VolleyShoot, events: "
       "[{time: 0.4, name: OnShootMid}, {time: 0.6, name: OnShootUp}]}}}}}}}}",
       "one shot in its state Attack, not 2"},
      {"extends: enemies/Goblin\nchildren: {CharacterGFX: {components: {Animator: {controller: "
       "{extends: controllers/Enemy, states: {Attack: {clip: humanoid/Run}}}}}}}",
       "state Attack has no event that strikes"},
      {"extends: enemies/Goblin\nchildren: {CharacterGFX: {components: {Animator: {controller: "
       "{extends: controllers/Enemy, states: {Attack: {clip: humanoid/Shoot}}}}}}}",
       "state Attack shoots, but the kind Goblin has no projectile"},
      {"extends: enemies/Goblin\nchildren: {CharacterGFX: {components: {Animator: {controller: "
       "{extends: controllers/Enemy, transitions: [{from: [Attack], to: Hurt, when: "
       "[OnDamaged]}]}}}}}",
       "\"OnDamaged\" can cut state Attack before its OnHit"},
      {"extends: enemies/Kamikaze\ncomponents: {ExplodePassive: remove}",
       "needs an ExplodePassive"},
      {"components: {XPDropsPoolManager: {xpDropTypeList: [{minXPProvided: 0, maxXPProvided: 1, "
       "xpDropTemplate: pickups/XPDrop}]}}",
       "worth at least 1"},
      {"components: {XPDropsPoolManager: {xpDropTypeList: [{maxXPProvided: 5, xpDropTemplate: "
       "pickups/XPDrop}, {maxXPProvided: 5, xpDropTemplate: pickups/XPDropLarge}]}}",
       "two kinds of pick-up have the maximum 5"},
  };
  for (const auto& [yaml, complaint] : broken) {
    // Parsing and Root run inside the lambda, so the matcher catches a complaint from either. The
    // init-capture makes yaml an ordinary reference, which compilers accept even where they refuse
    // to capture a structured binding.
    EXPECT_THAT([&yaml = yaml] { Content().ParseTemplate(yaml).Root(); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(complaint)))
        << yaml;
  }
  // The counterpart: a kind that does cast, with its shot in place, has to pass the same check.
  EXPECT_NO_THROW(Template::Named("enemies/Necromancer").Root());
}

TEST_F(EnemyTypeTest, TheContentCheckNamesTheRowThatLeavesABossMapWithoutItsBoss) {
  std::ifstream file(BuildInfo::ContentDir() / "tables/EnemyDB.csv");
  // The empty braces stand for the end-of-stream iterator, so the whole file is read. Should the
  // file not open, the table is empty and the search for the row fails below.
  const std::string table{std::istreambuf_iterator<char>(file), {}};
  const std::pair<std::string, std::string> cases[] = {
      {"3,DarkHeroArcher,", "EnemyDB DarkHeroArcher: the rival must be a boss with MapFrom 3"},
      {"5,LichKing,", "no enemy of the catalogue is a boss with MapFrom 5"},
  };
  for (const auto& [row, problem] : cases) {
    SCOPED_TRACE(problem);
    std::string changed = table;
    // The leading newline ties the match to the start of a row, so the digit found is the whole
    // MapFrom value and not the tail of a longer number.
    const size_t at = changed.find("\n" + row);
    // Has to stop the test: npos + 1 wraps round to 0, and the next line would overwrite the first
    // letter of the header.
    ASSERT_NE(at, std::string::npos) << row;
    // Turns "3,DarkHeroArcher," into "4,DarkHeroArcher,", which moves the boss to map 4 and leaves
    // the rest of the table as it was.
    changed[at + 1] = '4';
    // Starts afresh before the table goes in, so that the row changed by the case before does not
    // count in this one.
    Restart();
    Content().AddFile("tables/EnemyDB.csv", changed);
    EXPECT_THAT(Content().LoadEverything(), testing::Contains(testing::HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace keepward
