/*
 * Spawns the game's bosses and checks how they take on the choices held by a BossManager: weapon,
 * look, stats and skills. Tests write straight to the manager's fields and then spawn, because a
 * boss is equipped as it enters the level; changing a field comes before SpawnBoss for that
 * reason. The two dark heroes use the map 3 fields and the Lich King the map 5 skills. Later tests
 * let the bosses fight a defender and compare a player's game with a developer's.
 */
#include "abilities/SkillManager.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillsListSO.h"
#include "defenders/data/WeaponListSO.h"
#include "enemies/BossInitializer.h"
#include "enemies/BossManager.h"
#include "enemies/EnemyTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/SkeletonView.h"

namespace keepward {
namespace {

using enum Stat;

/// The game's three bosses out of the pool, equipped by a boss manager whose choices the test
/// sets, on a road from the left to the right.
class BossesTest : public EnemyTest {
 protected:
  // Running frames here lets the manager finish its own start-up draw, so it cannot overwrite the
  // choices a test sets afterwards.
  BossesTest() {
    bosses = Make("components: {BossManager: }")->GetComponent<BossManager>();
    RunFrames();
  }

  static Ref<WeaponSO> Weapon(std::string_view id) {
    return Content().Catalogue<WeaponListSO>()->GetWeaponById(id);
  }
  static Ref<SkillSO> Skill(std::string_view id) {
    return Content().Catalogue<SkillsListSO>()->GetSkillSOFromId(id);
  }
  static std::vector<Vec2> Road() { return {{-6, 0}, {-2, 0}, {2, 0}, {6, 0}, {10, 0}, {14, 0}}; }

  // The two frames give the boss time to equip itself before a test looks at it.
  Ref<EnemyAI> SpawnBoss(std::string_view id) {
    const auto boss = Spawn(id, {-6, 0}, Road());
    RunFrames(2);
    return boss;
  }
  // Gives one entry for each skill slot, in the order the components are found, with null for an
  // empty slot. The length therefore tells how many slots the boss has, not how many skills it was
  // given.
  static std::vector<Ref<SkillSO>> SlotSkills(const Ref<EnemyAI>& boss) {
    std::vector<Ref<SkillSO>> skills;
    for (const auto& slot : boss->GetObject()->GetComponentsInChildren<SkillManager>()) {
      skills.push_back(slot->GetSkill());
    }
    return skills;
  }

  Ref<BossManager> bosses;
};

TEST_F(BossesTest, TheRivalTakesUpItsWeaponWithItsLookAttackAndShot) {
  // The slot is the skeleton slot that shows the weapon, and fire is the child object that shots
  // leave from. An empty fire, as for the spear, skips the check of the shooting point.
  struct Case {
    std::string rival, weapon, slot, fire;
  };
  for (const Case& each :
       std::vector<Case>{{"DarkHeroArcher", "ThrowingAxes_3", "WEAPON", "FirePoint_Throw"},
                         {"DarkHeroArcher", "LongBow_3", "OFFHAND1", "FirePoint_LongBow"},
                         {"DarkHeroWarrior", "Spear_3", "WEAPON", ""}}) {
    SCOPED_TRACE(each.weapon);
    bosses->_m3Weapon = Weapon(each.weapon);
    const auto rival = SpawnBoss(each.rival);
    const auto object = rival->GetObject();
    EXPECT_EQ(object->GetComponent<BossInitializer>()->GetMainWeapon(), bosses->_m3Weapon);

    const auto view = object->GetComponentInChildren<SkeletonView>();
    EXPECT_EQ(view->SkinName(), "CustomCharacter");
    EXPECT_THAT(view->SlotPicture(each.slot).Name(), testing::HasSubstr(each.weapon))
        << "it holds the weapon's own picture";
    // The controller is found by the weapon's type and not by its id, so weapons of one type share
    // the same animations.
    const std::string kind(EnumName(bosses->_m3Weapon->GetWeaponType()));
    const auto animator = object->GetComponentInChildren<Animator>();
    EXPECT_EQ(animator->Controller(), Content().Find<AnimatorController>("bosses/" + kind));
    EXPECT_FLOAT_EQ(animator->GetFloat("CastSkill1Multi"), 0.75f);
    // With a clip of length 1, the playback speed equals the attack speed stat itself, with no
    // conversion.
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), StatOf(rival, AttackSpeed))
        << "every attack clip lasts 1";
    if (!each.fire.empty()) {
      EXPECT_EQ(Part<EnemyAttack>(rival)->GetProjectileSpawnPositon(),
                object->Find("CharacterGFX/ArrowsFirePoints/" + each.fire)->Position())
          << "it shoots from where the weapon lets go";
    }
  }
}

TEST_F(BossesTest, TheRivalGetsPartOfItsWeaponsSpeedAndShrugsOffStatusEffects) {
  // Dagger_3 adds 0.6 to the attack speed, 0.4 to the speed and 5 to the power.
  struct Case {
    Hero hero;
    std::string weapon;
    Stat stat;
    float added;
  };
  // An Archer gets half of the dagger's attack speed (0.6 to 0.3) and a Warrior a quarter (0.6 to
  // 0.15). The Warrior's movement speed gets 15% (0.4 to 0.06), while power passes whole. The 80
  // resistance comes with having a weapon, so the rows without one expect 0.
  const std::vector<Case> cases{{Hero::Archer, "Dagger_3", AttackSpeed, 0.3f},
                                {Hero::Warrior, "Dagger_3", AttackSpeed, 0.15f},
                                {Hero::Warrior, "Dagger_3", MovementSpeed, 0.06f},
                                {Hero::Warrior, "Dagger_3", AttackPower, 5},
                                {Hero::Warrior, "Dagger_3", PoisonResistance, 80},
                                {Hero::Archer, "Bow_3", FreezeResistance, 80},
                                {Hero::Archer, "Bow_3", BurnResistance, 80},
                                {Hero::Warrior, "Spear_3", BreakResistance, 80},
                                {Hero::Warrior, "", AttackPower, 0},
                                {Hero::Warrior, "", PoisonResistance, 0}};
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", EnumName(each.hero), each.weapon, EnumName(each.stat)));
    // The spawned template stays DarkHeroWarrior in every row, so an Archer's result shows that
    // the class comes from the manager and not from the template.
    bosses->_m3Hero = each.hero;
    bosses->_m3Weapon = each.weapon.empty() ? nullptr : Weapon(each.weapon);
    const auto rival = SpawnBoss("DarkHeroWarrior");
    const auto initializer = Part<BossInitializer>(rival);
    EXPECT_EQ(initializer->GetHero(), each.hero);
    EXPECT_NEAR(initializer->GetAdditiveModifiers(each.stat), each.added, 1e-5f);
    // The whole bonus is additive; a percentage on top would count the weapon twice.
    EXPECT_EQ(initializer->GetPercentageModifiers(each.stat), 0);
  }

  // The final boss shrugs them off with or without a weapon, and gains nothing else.
  const auto lich = Part<LichKingInitializer>(SpawnBoss("LichKing"));
  for (const Stat stat : {PoisonResistance, BreakResistance, BurnResistance, FreezeResistance}) {
    EXPECT_EQ(lich->GetAdditiveModifiers(stat), 80);
  }
  EXPECT_EQ(lich->GetAdditiveModifiers(AttackPower), 0);
}

TEST_F(BossesTest, TheRivalKeepsItsOwnArmsWithoutAWeaponAndElsewhereThanMapThree) {
  // Without a weapon the rival keeps the animator controller of its own template.
  bosses->_m3Weapon = nullptr;
  const auto rival = SpawnBoss("DarkHeroArcher");
  const auto animator = rival->GetObject()->GetComponentInChildren<Animator>();
  EXPECT_EQ(animator->Controller(), Content().Find<AnimatorController>("controllers/EnemyArcher"));
  EXPECT_FALSE(Part<BossInitializer>(rival)->GetMainWeapon());

  // The manager now offers a weapon and the Archer class, so a boss that wrongly read them would
  // be noticed. With _mapN at 4 the boss ignores both and remains a Warrior.
  bosses->_m3Weapon = Weapon("Bow_3");
  bosses->_m3Hero = Hero::Archer;
  const auto other = Make(R"(
extends: enemies/DarkHeroWarrior
components: {BossInitializer: {_mapN: 4}}
)",
                          EnemyPoolManager::Instance->GetObject())
                         ->GetComponent<EnemyAI>();
  // This variant is made directly and not through Spawn, so the test has to start it on its road
  // itself.
  other->InitializeEnemy({-6, 0}, Road(), Vec2(0));
  RunFrames(2);
  EXPECT_FALSE(Part<BossInitializer>(other)->GetMainWeapon());
  EXPECT_EQ(Part<BossInitializer>(other)->GetHero(), Hero::Warrior);
}

TEST_F(BossesTest, EachBossPutsItsSkillsInItsSlotsInOrder) {
  // The two lists differ, so a boss reading the other map's list would fail the comparison.
  bosses->_m3BossSkills = {Skill("DarkBeam"), Skill("DarkRally")};
  bosses->_m5BossSkills = {Skill("LichFrost"), Skill("LichRaise")};
  EXPECT_EQ(SlotSkills(SpawnBoss("DarkHeroWarrior")), bosses->_m3BossSkills);
  EXPECT_EQ(SlotSkills(SpawnBoss("LichKing")), bosses->_m5BossSkills);

  bosses->_m3BossSkills = {Skill("DarkSummon")};
  EXPECT_EQ(SlotSkills(SpawnBoss("DarkHeroArcher")),
            (std::vector<Ref<SkillSO>>{Skill("DarkSummon"), nullptr}))
      << "a slot left over stays empty";

  // Two slots take the first two of three skills, and DarkRally, the last, is dropped.
  bosses->_m3BossSkills = {Skill("DarkSummon"), Skill("DarkBeam"), Skill("DarkRally")};
  EXPECT_EQ(SlotSkills(SpawnBoss("DarkHeroArcher")),
            (std::vector<Ref<SkillSO>>{Skill("DarkSummon"), Skill("DarkBeam")}))
      << "a skill without a slot is left out";
}

TEST_F(BossesTest, EachBossCastsBothItsSkillsAtTheDefenders) {
  struct Case {
    std::string boss;
    std::vector<std::string> skills;
  };
  for (const Case& each : std::vector<Case>{{"DarkHeroWarrior", {"DarkBeam", "DarkRally"}},
                                            {"DarkHeroArcher", {"DarkSummon", "DarkBeam"}},
                                            {"LichKing", {"LichFrost", "LichMend"}},
                                            {"LichKing", {"LichRaise", "LichFrost"}}}) {
    SCOPED_TRACE(each.boss + " " + each.skills[0] + " " + each.skills[1]);
    // The huge health keeps the hero alive as a target until both skills have been cast, and the
    // place on the road is close to where the boss appears.
    const auto hero = TestUnit::Hero({{HP, 100000}}, {-3, 0});
    hero.object->SetTag("Player");
    std::vector<Ref<SkillSO>> skills;
    for (const auto& id : each.skills) skills.push_back(Skill(id));
    // Both lists get the same skills so that one loop serves the rivals and the Lich King,
    // whichever list the boss reads.
    bosses->_m3BossSkills = skills;
    bosses->_m5BossSkills = skills;
    const auto boss = SpawnBoss(each.boss);
    std::vector<int> casts(2, 0);
    const auto slots = boss->GetObject()->GetComponentsInChildren<SkillManager>();
    for (int i = 0; i < 2; ++i) {
      // The slot number is captured by value because the loop variable changes, while casts is
      // captured by reference and lives for one round. The boss is destroyed before the round
      // ends, so no slot is left to count into a vector that is gone.
      slots[i]->OnSkillUsed.Subscribe(&listener, [&casts, i] { ++casts[i]; });
    }
    const int healthBefore = hero.Health();
    EXPECT_TRUE(RunUntil([&] { return casts[0] > 0 && casts[1] > 0; }, 20))
        << casts[0] << " and " << casts[1] << " casts";
    EXPECT_LT(hero.Health(), healthBefore) << "it fought as well";
    Destroy(hero.object);
    Destroy(boss->GetObject());
    RunFrames();
  }
}

TEST_F(BossesTest, OnlyInsideTheEditorDoesTheFinalBossCastTheSkillsGivenByHand) {
  // The template asks for the override in both halves of the test; what differs is the platform's
  // developer flag, which stands for the editor here.
  const std::string forced = R"(
extends: enemies/LichKing
components: {LichKingInitializer: {_forceSkills: [DarkSummon], _shouldOverrideSkills: true}}
)";
  // Making the boss by hand lets it carry the extra fields, and the pool manager's object is its
  // parent.
  const auto spawn = [&] {
    const auto lich =
        Make(forced, EnemyPoolManager::Instance->GetObject())->GetComponent<EnemyAI>();
    lich->InitializeEnemy({-6, 0}, Road(), Vec2(0));
    RunFrames(2);
    return SlotSkills(lich);
  };
  bosses->_m5BossSkills = {Skill("LichRaise"), Skill("LichMend")};
  EXPECT_EQ(spawn(), bosses->_m5BossSkills) << "a player's game draws them";

  // The restart replaces the running game, so the level and the manager have to be made again and
  // bosses pointed at the new one before its skills are set.
  Restart([](Platform& platform) { platform.developer = true; });
  MakeLevel();
  bosses = Make("components: {BossManager: }")->GetComponent<BossManager>();
  RunFrames();
  bosses->_m5BossSkills = {Skill("LichRaise"), Skill("LichMend")};
  // The forced list replaces the manager's choice instead of adding to it: one forced skill leaves
  // the second slot empty, although two skills were set above.
  EXPECT_EQ(spawn(), (std::vector<Ref<SkillSO>>{Skill("DarkSummon"), nullptr}));
}

}  // namespace
}  // namespace keepward
