// The bosses in the campaign scene: drawn for the run, equipped from those draws as they come out
// of the pool, fighting with their skills, and kept by a save.

#include "abilities/SkillManager.h"
#include "abilities/data/SkillSO.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "core/scenes/Loader.h"
#include "core/scenes/LoadingScreen.h"
#include "defenders/data/WeaponSO.h"
#include "enemies/BossInitializer.h"
#include "enemies/BossManager.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyPoolManager.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "engine/scene/Time.h"
#include "run/StartRunDecisions.h"
#include "support/GameSceneTest.h"

namespace keepward {
namespace {

class BossGameTest : public GameSceneTest {
 protected:
  void EnterRun() {
    EnterScene();
    ASSERT_TRUE(BossManager::Instance);
    hero = FindWithTag("Player");
    ASSERT_TRUE(hero);
  }
  static Ref<SkillSO> Skill(std::string_view id) { return Content().Find<SkillSO>(id); }
  static std::vector<std::string> Ids(const std::vector<Ref<SkillSO>>& skills) {
    std::vector<std::string> ids;
    ids.reserve(skills.size());
    for (const auto& skill : skills) ids.push_back(skill ? skill->skillId : "none");
    return ids;
  }
  /// A boss out of the pool a few steps from the hero, on a road that leads away from the castle,
  /// so that the fight lasts.
  Ref<EnemyAI> SpawnBoss(const Ref<EnemyTypeSO>& kind) {
    const Vec2 at = hero->Position() + Vec2(-2.5f, 0);
    const auto boss = EnemyPoolManager::Instance->GetEnemy(
        at, kind, {at, at - Vec2(4, 0), at - Vec2(8, 0), at - Vec2(12, 0), at - Vec2(16, 0)},
        Vec2(0));
    RunFrames(2);
    return boss;
  }
  static std::vector<Ref<SkillSO>> SlotSkills(const Ref<EnemyAI>& boss) {
    std::vector<Ref<SkillSO>> skills;
    for (const auto& slot : boss->GetObject()->GetComponentsInChildren<SkillManager>()) {
      skills.push_back(slot->GetSkill());
    }
    return skills;
  }

  Ref<SceneObject> hero;
};

TEST_F(BossGameTest, TheRunsBossesTakeWhatWasDrawnForThemAndFightWithTheirSkills) {
  EnterRun();
  const auto bosses = BossManager::Instance;
  ASSERT_EQ(StartRunDecisions::Instance->GetHero(), Hero::Warrior);
  EXPECT_EQ(bosses->GetBossHero(3), Hero::Archer);
  ASSERT_TRUE(bosses->GetBossWeapon(3));
  EXPECT_EQ(bosses->GetBossWeapon(3)->GetHero(), Hero::Archer);
  const auto finalSkills = Ids(bosses->GetBossSkills(5));
  ASSERT_EQ(finalSkills.size(), 2);
  EXPECT_NE(finalSkills[0], finalSkills[1]);
  for (const auto& id : finalSkills) {
    EXPECT_TRUE(id == "LichRaise" || id == "LichFrost" || id == "LichMend") << id;
  }

  // Two skill choices hand the rival the twins of what was passed over.
  bosses->AddBossSkill({Skill("SwordBeam")});
  bosses->AddBossSkill({Skill("SpawnValkyrie")});
  EXPECT_THAT(Ids(bosses->GetBossSkills(3)), testing::ElementsAre("DarkBeam", "DarkSummon"));

  const auto& kinds = *Content().Catalogue<EnemyTypeListSO>();
  const auto rival = SpawnBoss(kinds.GetMapBoss(3));
  EXPECT_EQ(rival->GetObject()->GetComponent<BossInitializer>()->GetMainWeapon(),
            bosses->GetBossWeapon(3));
  EXPECT_THAT(Ids(SlotSkills(rival)), testing::ElementsAre("DarkBeam", "DarkSummon"));
  const auto lich = SpawnBoss(kinds.GetMapBoss(5));
  EXPECT_EQ(Ids(SlotSkills(lich)), finalSkills);

  // Both cast both their skills at the hero, the first 5 s in and the second 10 s in.
  std::set<std::pair<int, int>> casts;
  for (int b = 0; b < 2; ++b) {
    const auto boss = b == 0 ? rival : lich;
    const auto slots = boss->GetObject()->GetComponentsInChildren<SkillManager>();
    for (int i = 0; i < 2; ++i) {
      slots[i]->OnSkillUsed.Subscribe(&listener, [&casts, b, i] { casts.insert({b, i}); });
    }
  }
  EXPECT_TRUE(RunUntil([&] { return casts.size() == 4; }, 60)) << casts.size() << " cast";
}

TEST_F(BossGameTest, ASaveKeepsTheBossesOfTheRun) {
  EnterRun();
  BossManager::Instance->AddBossSkill({Skill("Taunt")});
  const std::string weapon = BossManager::Instance->GetBossWeapon(3)->weaponId;
  const auto finalSkills = Ids(BossManager::Instance->GetBossSkills(5));
  Time::SetScale(0);
  bool saved = false;
  SaveManager::Instance->OnSaved.Subscribe(&listener, [&] { saved = true; });
  SaveManager::Instance->Save();
  ASSERT_TRUE(RunUntil([&] { return saved; }));

  Launch();
  EnterRun();
  const auto bosses = BossManager::Instance;
  ASSERT_TRUE(bosses->GetBossWeapon(3));
  EXPECT_EQ(bosses->GetBossWeapon(3)->weaponId, weapon);
  EXPECT_THAT(Ids(bosses->GetBossHeroSkills(3)), testing::ElementsAre("Taunt"));
  EXPECT_THAT(Ids(bosses->GetBossSkills(3)), testing::ElementsAre("DarkRally"));
  EXPECT_EQ(Ids(bosses->GetBossSkills(5)), finalSkills);
}

}  // namespace
}  // namespace keepward
