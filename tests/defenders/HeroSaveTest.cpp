// The hero saved in the middle of a level of the campaign, and brought back by a new launch.

#include <filesystem>

#include "core/health/HealthSystem.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "core/scenes/Loader.h"
#include "core/scenes/LoadingScreen.h"
#include "core/stats/StatsSystem.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/HeroDeath.h"
#include "defenders/hero/HeroExperience.h"
#include "defenders/hero/WeaponManager.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "run/PhaseTransitionsManager.h"
#include "support/GameSceneTest.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

/// What a save must bring back of the hero.
struct HeroState {
  Vec2 position{0};
  int level = 0;
  float experience = 0;
  int health = 0;
  int healthMax = 0;
  std::string mainWeapon;
  std::string secondaryWeapon;
  std::string weaponLook;
  float attackPower = 0;
  bool dead = false;
  float timeToRespawn = 0;

  bool operator==(const HeroState&) const = default;
};

void PrintTo(const HeroState& state, std::ostream* out) {
  *out << fmt::format("at {},{} level {} ({} xp) {}/{} HP, {} and {} ({}), power {}, dead {} ({})",
                      state.position.x, state.position.y, state.level, state.experience,
                      state.health, state.healthMax, state.mainWeapon, state.secondaryWeapon,
                      state.weaponLook, state.attackPower, state.dead, state.timeToRespawn);
}

class HeroSaveTest : public WorldTest {
 protected:
  /// A new launch that continues slot 1, with that hero chosen for a new run, by a player who has
  /// been through the tutorial, whose pages would hold the game up.
  void Launch(Hero hero = Hero::Warrior) {
    Restart();
    PassTutorial();
    Make("components: {DontDestroyOnLoadManager: , SaveManager: }");
    Make(fmt::format("components: {{StartRunDecisions: {{_hero: {}}}}}", EnumName(hero)));
    SaveManager::Instance->SetSavePath(SaveSlotFile(0));
  }
  void EnterRun() {
    Loader::Load("Run");
    RunFrames();
    ASSERT_TRUE(RunUntil([] { return !FindOfType<LoadingProgressBar>(); }, 30));
    // The hero walks into the first map while the screen fades in, and nobody steers him then.
    ASSERT_TRUE(RunUntil([] { return !PhaseTransitionsManager::Instance->IsFading(); }));
  }
  void SaveNow() {
    Time::SetScale(0);
    bool saved = false;
    SaveManager::Instance->OnSaved.Subscribe(&listener, [&] { saved = true; });
    SaveManager::Instance->Save();
    ASSERT_TRUE(RunUntil([&] { return saved; }));
  }

  static Ref<SceneObject> TheHero() { return FindWithTag("Player"); }
  static Ref<WeaponSO> Weapon(std::string_view id) {
    return Content().Catalogue<WeaponListSO>()->GetWeaponById(id);
  }
  static HeroState Capture() {
    const auto hero = TheHero();
    const auto health = hero->GetComponent<HealthSystem>();
    const auto weapons = hero->GetComponent<WeaponManager>();
    const auto stats = hero->GetComponent<StatsSystem>();
    const auto death = hero->GetComponent<HeroDeath>();
    return {hero->Position(),
            stats->CurrentLevel,
            hero->GetComponent<HeroExperience>()->exp,
            health->GetHealthAmount(),
            health->GetHealthAmountMax(),
            weapons->GetMainWeapon()->weaponId,
            weapons->GetSecondaryWeapon() ? weapons->GetSecondaryWeapon()->weaponId : "",
            hero->GetComponentInChildren<SkeletonView>()->SkinName(),
            stats->GetStat(Stat::AttackPower),
            death->IsDead(),
            death->TimeToRespawn()};
  }

  /// Saves the hero as the test leaves him, and captures him as a new launch restores him. The
  /// main menu's Continue chooses no hero: the run's own comes back with the save.
  HeroState SaveAndRestore() {
    SaveNow();
    Launch();
    std::optional<HeroState> restored;
    SaveManager::Instance->OnAllLoaded.Subscribe(&listener, [&] { restored = Capture(); });
    EnterRun();
    EXPECT_TRUE(restored);
    return restored.value_or(HeroState{});
  }
};

TEST_F(HeroSaveTest, EachHeroComesBackWithHisPlaceLevelExperienceWeaponsAndHealth) {
  const struct {
    Hero hero;
    const char* newWeapon;
    const char* firstWeapon;
  } cases[] = {{Hero::Warrior, "Spear_3", "Sword_1"}, {Hero::Archer, "LongBow_2", "Bow_1"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(EnumName(each.hero));
    // Each begins a new run, as an emptied slot does.
    std::filesystem::remove(SaveSlotFile(0));
    Launch(each.hero);
    EnterRun();
    const auto hero = TheHero();
    const auto weapons = hero->GetComponent<WeaponManager>();
    ASSERT_EQ(weapons->GetMainWeapon(), Weapon(each.firstWeapon));
    Weapon(each.newWeapon)->Obtain();
    weapons->SwapMainSecondaryWeapons();
    hero->GetComponent<StatsSystem>()->ManualSetUpCurrentLevel(4);
    hero->GetComponent<HeroExperience>()->GainExp(120);
    hero->GetComponent<HealthSystem>()->Damage(47);
    hero->SetPosition({1.5f, -2.25f});
    const HeroState before = Capture();
    EXPECT_EQ(before.mainWeapon, each.newWeapon);
    EXPECT_EQ(before.weaponLook, "CustomCharacter");

    EXPECT_EQ(SaveAndRestore(), before);
  }
}

TEST_F(HeroSaveTest, AHeroSavedDeadGoesOnCountingDownToHisRevival) {
  Launch(Hero::Warrior);
  EnterRun();
  TheHero()->GetComponent<HealthSystem>()->Damage(1000);
  RunSeconds(3);
  const HeroState before = Capture();
  ASSERT_TRUE(before.dead);

  const HeroState restored = SaveAndRestore();
  EXPECT_TRUE(restored.dead);
  EXPECT_EQ(restored.health, 0);
  EXPECT_FLOAT_EQ(restored.timeToRespawn, before.timeToRespawn);
  Time::SetScale(1);
  ASSERT_TRUE(RunUntil([] { return !TheHero()->GetComponent<HeroDeath>()->IsDead(); },
                       before.timeToRespawn + 0.5f));
  EXPECT_EQ(TheHero()->GetComponent<HealthSystem>()->GetHealthAmount(), 108);
}

}  // namespace
}  // namespace keepward
