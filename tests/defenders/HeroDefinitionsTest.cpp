/*
 * Checks how heroes and weapons get their figures from the game's content: level rows, stats
 * derived from them, experience thresholds, weapon increments and the options offered in a run.
 * The first three tests add small tables and definitions and only then look the assets up, so
 * their numbers can be traced by hand. The last two read the shipped catalogues instead, so the
 * counts they expect change whenever a weapon, kind or level is added there.
 */
#include <fstream>

#include "app/BuildInfo.h"
#include "core/data/ProjectileSO.h"
#include "core/master_data/DataContainer.h"
#include "core/stats/StatsSystem.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/HeroListSO.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/HeroExperience.h"
#include "defenders/hero/WeaponManager.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

/// The heroes' definitions, the experience that climbs their levels, and the weapons.
class HeroDefinitionsTest : public WorldTest {
 protected:
  /// The header line of one of the game's tables.
  static std::string Header(const std::string& table) {
    // The header comes from the shipped table, so the rows written in the tests must follow its
    // column order; a column moved there changes what their cells mean. The line is returned
    // without its newline, and a file that cannot be opened gives an empty string.
    std::ifstream file(BuildInfo::ContentDir() / "tables" / (table + ".csv"));
    std::string line;
    std::getline(file, line);
    return line;
  }

  /// Three levels that need 100, 150 and 200, a second row for the third level, and a row of
  /// another hero that nobody reads.
  void UseSmallLevelTable() {
    // Each row starts with a newline because the header arrives without one. The two rows of level
    // 3 differ in HP, 540 against 600, and in critical chance, 0.05 against 0.1, which lets a test
    // tell which one won. The archer's row holds figures like 999 that would stand out if they
    // were ever read.
    Content().AddFile("tables/HeroLevels.csv",
                      Header("HeroLevels") +
                          "\nWarrior,1,100,8,1,2,0.05,500,0,6,3,8,2.6,0,2.5,0.6"
                          "\nWarrior,2,150,9,1,2,0.05,520,0,6,3,8,2.6,0,2.5,0.6"
                          "\nWarrior,3,200,9,1,2,0.05,540,0,6,3,8,2.6,0,2.5,0.6"
                          "\nWarrior,3,200,10,1,2,0.1,600,0,6,3,8,2.6,0,2.5,0.6"
                          "\nArcher,1,999,99,9,9,0.9,999,9,9,9,9,9,9,9,9\n");
    Content().AddFile("definitions/SmallWarrior.yaml",
                      "{type: HeroSO, _hero: Warrior, ExpBonus: 0.25}");
    // No ExpBonus is given here, so experience reaches this archer unscaled. The tests that need
    // exact totals use him for that reason.
    Content().AddFile("definitions/SmallArcher.yaml", "{type: HeroSO, _hero: Archer}");
  }

  static Ref<WeaponSO> Weapon(std::string_view id) {
    return Content().Catalogue<WeaponListSO>()->GetWeaponById(id);
  }
};

TEST_F(HeroDefinitionsTest, EveryHeroClimbsTheWarriorsRowsAndTheArcherHasLessHealth) {
  UseSmallLevelTable();
  const auto warrior = Content().Find<HeroSO>("SmallWarrior");
  const auto archer = Content().Find<HeroSO>("SmallArcher");

  EXPECT_EQ(warrior->GetBaseStat(Stat::HP, 1), 500);
  EXPECT_EQ(warrior->GetBaseStat(Stat::HealthRegenPerSec, 1), 6);
  // The archer's health figures are worked out from the warrior's row: 500 * 0.6 makes 300 HP, and
  // 300 / 5 - 2 makes a regeneration of 58, although the row itself says 6.
  EXPECT_EQ(archer->GetBaseStat(Stat::HP, 1), 300) << "60 % of the warrior's";
  EXPECT_EQ(archer->GetBaseStat(Stat::HealthRegenPerSec, 1), 58) << "a fifth of his HP, less 2";
  EXPECT_EQ(archer->GetBaseStat(Stat::AttackPower, 1), 8) << "not the archer's own row";

  // Four warrior rows count as three levels. Asking for level 12 falls back to level 3, and there
  // the later of the two rows answers, with 600 HP.
  EXPECT_EQ(warrior->GetBaseStatNLevels(Stat::HP), 3) << "distinct levels";
  EXPECT_EQ(warrior->GetBaseStat(Stat::HP, 3), 600) << "the later row of a level";
  EXPECT_EQ(warrior->GetBaseStat(Stat::HP, 12), 600) << "beyond the rows, the highest level";
  EXPECT_FLOAT_EQ(warrior->GetBaseStat(Stat::CriticalChance, 3), 0.1f);
  EXPECT_EQ(warrior->GetBaseStat(Stat::LifeSteal, 1), 0) << "no column";
  // This bonus comes from the hero's definition and not from the level table, which is why it does
  // not vary with the level.
  EXPECT_EQ(warrior->GetBaseStat(Stat::ExpBonus, 1), 0.25f);
  EXPECT_EQ(warrior->GetBaseStat(Stat::ExpBonus, 3), 0.25f) << "the same at every level";
}

TEST_F(HeroDefinitionsTest, ExperienceMakesTheLevelAndNeverLowersOneThatAWaveGave) {
  UseSmallLevelTable();
  // The needs of the rows add up to thresholds of 100, 250 and 450. So 120 is level 2 with 20
  // gathered, 449 is still level 3 with 449 - 250 = 199, and 450 is exactly enough for level 4,
  // one above the highest row.
  const struct {
    float experience;
    int level;
    float inLevel, needed;
  } cases[] = {
      {0, 1, 0, 100}, {120, 2, 20, 150}, {449, 3, 199, 0}, {450, 4, 0, 200}, {460, 4, 10, 200},
  };
  for (const auto& each : cases) {
    // Each case makes a new hero, since experience adds up and a reused one would carry over the
    // earlier amounts.
    const auto hero =
        Make("components: {StatsSystem: {_baseStatsSO: SmallArcher}, HeroExperience: }");
    RunFrames();
    const auto stats = hero->GetComponent<StatsSystem>();
    hero->GetComponent<HeroExperience>()->GainExp(each.experience);
    EXPECT_EQ(stats->CurrentLevel, each.level) << each.experience;
    EXPECT_EQ(stats->CurrentLevelExp, each.inLevel) << each.experience;
    EXPECT_EQ(stats->ExpToNextLevel, each.needed) << each.experience;
  }

  const auto warrior =
      Make("components: {StatsSystem: {_baseStatsSO: SmallWarrior}, HeroExperience: }");
  RunFrames();
  const auto stats = warrior->GetComponent<StatsSystem>();
  const auto experience = warrior->GetComponent<HeroExperience>();
  EXPECT_EQ(stats->ExpToNextLevel, 100) << "before any experience";
  experience->GainExp(8);
  EXPECT_EQ(experience->exp, 10) << "with the warrior's bonus of 25 %";
  stats->ManualSetUpCurrentLevel(3);
  // The gain is 80 * 1.25 = 100, which brings the total to 110. That alone is worth level 2 with
  // 10 of 150 gathered, so the progress shown follows the experience while the level stays at the
  // 3 set by hand.
  experience->GainExp(80);
  EXPECT_EQ(stats->CurrentLevel, 3) << "the wave's level stays";
  EXPECT_EQ(stats->CurrentLevelExp, 10);
  EXPECT_EQ(stats->ExpToNextLevel, 150);

  const auto archer =
      Make("components: {StatsSystem: {_baseStatsSO: SmallArcher}, HeroExperience: }");
  RunFrames();
  const auto archerStats = archer->GetComponent<StatsSystem>();
  const auto archerExperience = archer->GetComponent<HeroExperience>();
  int gains = 0;
  archerExperience->OnExpGained.Subscribe(&listener, [&] { ++gains; });
  archerExperience->FreeLevelUp();
  EXPECT_EQ(archerStats->CurrentLevel, 2);
  // A free level grants the experience that is missing up to the threshold of the level asked for:
  // level 4 starts at 100 + 150 + 200 = 450. Asking for level 2 afterwards adds nothing, yet
  // OnExpGained is raised again, which makes three calls and three events.
  archerExperience->FreeLevelUp(4);
  EXPECT_EQ(archerExperience->exp, 100 + 150 + 200);
  EXPECT_EQ(archerStats->CurrentLevel, 4);
  archerExperience->FreeLevelUp(2);
  EXPECT_EQ(archerExperience->exp, 450) << "nothing for a level below";
  EXPECT_EQ(gains, 3) << "but the figures are told again";
}

TEST_F(HeroDefinitionsTest, AWeaponAddsItsRowsIncrementsAndReadsAsItsKindAndLevel) {
  // Twice_1 stands in the table twice with different kinds, and its empty cells must parse too.
  // Nameless is defined below without any row here, to cover a weapon the table does not know.
  Content().AddFile("tables/WeaponsDB.csv", Header("WeaponsDB") +
                                                "\nPike_3,3,Warrior,Spear,0.1,4,0.5,2,-0.2,0.05,150"
                                                "\nTwice_1,1,Archer,Bow,,3,,,,,10"
                                                "\nTwice_1,1,Archer,LongBow,,7,,,,,20\n");
  Content().AddFile("definitions/Pike_3.yaml", "{type: WeaponSO, weaponId: Pike_3, level: 3}");
  Content().AddFile("definitions/Twice_1.yaml", "{type: WeaponSO, weaponId: Twice_1}");
  Content().AddFile("definitions/Nameless.yaml", "{type: WeaponSO, weaponId: Nameless, level: 7}");
  const auto pike = Content().Find<WeaponSO>("Pike_3");

  // The range column feeds two stats: its 0.5 raises both AttackRangeRadius and SetTargetRadius.
  // HP has no column and stays at 0.
  const std::pair<Stat, float> added[] = {
      {Stat::AttackPower, 4},
      {Stat::AttackSpeed, 0.1f},
      {Stat::AttackRangeRadius, 0.5f},
      {Stat::SetTargetRadius, 0.5f},
      {Stat::Armor, 2},
      {Stat::MovementSpeed, -0.2f},
      {Stat::CriticalChance, 0.05f},
      {Stat::HP, 0},
  };
  for (const auto& [stat, value] : added) {
    EXPECT_FLOAT_EQ(pike->GetAdditiveModifiers(stat), value) << EnumName(stat);
    EXPECT_EQ(pike->GetPercentageModifiers(stat), 0) << EnumName(stat);
  }
  // The title is built from the kind in the row, Spear, and not from the id, Pike_3.
  EXPECT_EQ(pike->GetTitle(), "Spear III") << "the kind's name and the level";
  EXPECT_EQ(pike->GetLevelText(), "Lvl 3");
  EXPECT_EQ(pike->GetCost(), 150);
  EXPECT_EQ(pike->GetRarity(), Rarity::Epic);
  EXPECT_EQ(pike->GetStatValueString(Stat::AttackPower), "4");

  EXPECT_EQ(Content().Find<WeaponSO>("Twice_1")->GetWeaponType(), WeaponType::LongBow)
      << "the later row";

  const auto nameless = Content().Find<WeaponSO>("Nameless");
  EXPECT_EQ(nameless->GetAdditiveModifiers(Stat::AttackPower), 0) << "no row adds nothing";
  EXPECT_EQ(nameless->GetCost(), 0);
  EXPECT_EQ(nameless->GetLevelText(), "");
}

TEST_F(HeroDefinitionsTest, TheCatalogueOffersTheHerosOtherWeaponsByTheChanceOfTheirLevel) {
  const auto catalogue = Content().Catalogue<WeaponListSO>();
  EXPECT_EQ(catalogue->GetNextLevelWeapon(Weapon("Bow_2")), Weapon("Bow_3"));
  // A weapon at its highest level is its own successor, so callers get a weapon back and not null.
  EXPECT_EQ(catalogue->GetNextLevelWeapon(Weapon("Bow_4")), Weapon("Bow_4"));
  EXPECT_TRUE(Weapon("Bow_4")->IsMaxLevel());
  EXPECT_FALSE(Weapon("Bow_3")->IsMaxLevel());
  EXPECT_EQ(catalogue->GetWeaponTypeMaxLevel(Weapon("Axe_1")), 4);
  EXPECT_EQ(catalogue->GetWeaponsByLevelHero(Hero::Archer, 2).size(), 6u);

  const auto& sorted = catalogue->GetWeaponListSorted();
  EXPECT_TRUE(std::ranges::is_sorted(sorted, [](const auto& a, const auto& b) {
    return std::pair(a->GetWeaponType(), a->level) < std::pair(b->GetWeaponType(), b->level);
  }));

  // The warrior carries two weapons; the run is his, since no choice says otherwise.
  const auto hero = Make("{tag: Player, components: {StatsSystem: , WeaponManager: }}");
  // Both weapons must be in his hands before the options are asked for, because the catalogue
  // leaves out what the hero carries.
  hero->GetComponent<WeaponManager>()->UpdateMainWeapon(Weapon("Sword_2"));
  hero->GetComponent<WeaponManager>()->UpdateSecondaryWeapon(Weapon("Axe_4"));
  const auto [items, weights] = catalogue->GetWeaponOptionWeights(0.5f, 0.3f, 0.2f, 0);
  ASSERT_EQ(items.size(), 22u) << "the warrior's 24 but the two he carries";
  ASSERT_EQ(weights.size(), items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const auto weapon = items[i].item.As<WeaponSO>();
    EXPECT_NE(weapon, Weapon("Sword_2"));
    EXPECT_NE(weapon, Weapon("Axe_4"));
    EXPECT_EQ(weapon->GetHero(), Hero::Warrior);
    EXPECT_FALSE(items[i].purchased);
    // Each weapon gets the full chance of its level, not a share of it, so the weights need not
    // add up to 1. The level 4 weapons stay in the list although their chance is passed as 0.
    EXPECT_FLOAT_EQ(weights[i], WeaponListSO::GetLevelProb(weapon->level, 0.5f, 0.3f, 0.2f, 0));
  }
  // Bow_1 is passed over as an archer's weapon and Nothing as an unknown id. Spear_2 comes before
  // Sword_1 in the list, so the list's order decides.
  EXPECT_EQ(catalogue->GetFirstHeroWeaponFromList({"Bow_1", "Nothing", "Spear_2", "Sword_1"}),
            "Spear_2");
}

TEST_F(HeroDefinitionsTest, EveryWeaponHasItsRowItsHerosSkinAndAnAttackThatFitsIt) {
  const auto heroes = Content().Catalogue<HeroListSO>();
  const auto hero = Template::Named("heroes/Hero").Root();
  const auto& rows = DataContainer::Get().weaponsData;
  const auto& weapons = Content().Catalogue<WeaponListSO>()->list;
  EXPECT_EQ(weapons.size(), 48u) << "twelve kinds at four levels";
  for (const Ref<WeaponSO>& weapon : weapons) {
    const std::string& id = weapon->weaponId;
    ASSERT_TRUE(LastRow(rows, &WeaponsDB::WeaponId, id)) << id;
    // The id must be the kind and level joined by an underscore, because the same string finds the
    // table row above and the skin below.
    EXPECT_EQ(id, fmt::format("{}_{}", EnumName(weapon->GetWeaponType()), weapon->level));
    EXPECT_GT(weapon->GetCost(), 0) << id;
    EXPECT_TRUE(weapon->IsLocalized()) << id;
    EXPECT_TRUE(weapon->GetImage()) << id;

    const auto heroSO = heroes->GetHeroSOById(weapon->GetHero());
    ASSERT_TRUE(heroSO) << id;
    EXPECT_TRUE(heroSO->HeroSkeletonDataAsset->FindSkin(id)) << id << " has no skin";

    const auto controller = weapon->animatorOverride;
    ASSERT_TRUE(controller) << id;
    const auto& states = controller->Machine().states;
    for (const bool running : {false, true}) {
      const std::string& clipName = weapon->GetAttackAnimationName(running);
      // The state is found by its fixed name, then its clip is compared with the one the weapon
      // names, so the two sources cannot drift apart. The assertion has to come before the
      // iterator is used.
      const auto state =
          std::ranges::find(states, running ? "AttackRun" : "Attack", &StateMachine::State::name);
      ASSERT_NE(state, states.end()) << id;
      EXPECT_EQ(state->clip->Name(), clipName) << id << " names another clip than it plays";
      // A weapon that shoots lands its blow through its projectile.
      const std::string event = weapon->GetProjectile() ? "OnShoot" : "OnHit";
      EXPECT_TRUE(std::ranges::any_of(state->clip->Events(),
                                      [&](const ClipEvent& each) { return each.name == event; }))
          << id << " " << clipName << " has no " << event;
    }
    if (weapon->GetProjectile()) {
      EXPECT_TRUE(hero->Find("CharacterGFX/ArrowsFirePoints/" + weapon->GetProjectileSpawnPos()))
          << id << " shoots from a point the hero lacks";
    }
  }
}

}  // namespace
}  // namespace keepward
