/*
 * Checks how RunDamageTracker assigns logged damage to its sources, how it orders them and that
 * the result can be saved and loaded. The fixture makes one tracker and builds attackers whose
 * tower or summon id decides the source. Each test then logs damage and reads the totals back
 * through Tracker(). Damage that belongs to no source is expected to vanish from the list, not to
 * appear as Other.
 */
#include "abilities/data/SkillSO.h"
#include "core/stats/StatsSystem.h"
#include "defenders/data/BuildingTypeSO.h"
#include "defenders/data/SummonSO.h"
#include "defenders/summons/SummonHolder.h"
#include "defenders/towers/TowerAttack.h"
#include "engine/storage/SaveStore.h"
#include "run/scores/RunDamageTracker.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using enum DamageSource;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class RunDamageTrackerTest : public WorldTest {
 protected:
  RunDamageTrackerTest() {
    Make("components: {RunDamageTracker: }");
    RunFrames();
  }

  // Looks the instance up on each call, so after a second tracker is made the same helper reads
  // the new one.
  static RunDamageTracker& Tracker() { return *RunDamageTracker::Instance; }
  static int Total() {
    int total = 0;
    for (const auto& [source, damage] : Tracker().GetDamageSourcesOrdered()) total += damage;
    return total;
  }

  // The component refers to the type without owning it, so towerTypes keeps it alive for the whole
  // test. Holding it by unique_ptr keeps its address fixed when the vector grows.
  Ref<AutoAttacker> Tower(std::string id) {
    auto& type = towerTypes.emplace_back(std::make_unique<BuildingTypeSO>());
    type->towerId = std::move(id);
    const auto tower = Make("components: {StatsSystem: {}, TowerAttack: {}}");
    tower->GetComponent<TowerAttack>()->buildingType = type.get();
    return tower->GetComponent<TowerAttack>();
  }
  Ref<AutoAttacker> Summon(std::string id) {
    auto& type = summonTypes.emplace_back(std::make_unique<SummonSO>());
    type->summonId = std::move(id);
    // Built as a hero unit with a SummonHolder added, so the tracker has to tell it from the real
    // hero by that component.
    const TestUnit summon =
        TestUnit::Hero({}, Vec2(0), "SummonStatModifiers: {}, SummonHolder: {}");
    summon.Get<SummonHolder>()->summonHolder = type.get();
    return summon.attacker;
  }
  // The caller's vector owns the skill and has to outlive the returned reference.
  static Ref<SkillSO> Skill(std::vector<std::unique_ptr<SkillSO>>& skills, std::string id) {
    auto& skill = skills.emplace_back(std::make_unique<SkillSO>());
    skill->skillId = std::move(id);
    return skill.get();
  }

  std::vector<std::unique_ptr<BuildingTypeSO>> towerTypes;
  std::vector<std::unique_ptr<SummonSO>> summonTypes;
};

TEST_F(RunDamageTrackerTest, EachAttackerCountsForItsSourceAndEnemiesOnlyForReflections) {
  const Ref<AutoAttacker> hero = TestUnit::Hero().attacker;
  const Ref<AutoAttacker> enemy = TestUnit::Enemy().attacker;
  // The hint is what the caller claims and counted is where the damage must go. A tower's id
  // outweighs the hint, so a mortar's reflection still counts for Mortars, but a reflection by the
  // hero or a summon is dropped.
  const struct {
    Ref<AutoAttacker> attacker;
    DamageSource hint;
    DamageSource counted;
  } cases[] = {
      {hero, HeroBaseAttack, HeroBaseAttack},
      {hero, HeroCriticalAttack, HeroCriticalAttack},
      {hero, DamageReflection, Other},
      {enemy, HeroBaseAttack, Other},
      {enemy, DamageReflection, DamageReflection},
      {Tower("ArcherTower"), HeroBaseAttack, ArcherTowers},
      {Tower("MageHut"), HeroCriticalAttack, MageTowers},
      {Tower("WarriorsHut"), HeroBaseAttack, BarbarianHuts},
      {Tower("MortarTower"), DamageReflection, Mortars},
      {Tower("Ballista"), HeroBaseAttack, Other},
      {Summon("Valkyrie"), HeroCriticalAttack, SummonValks},
      {Summon("Barbarian"), HeroBaseAttack, SummonBarbs},
      {Summon("Wolf"), HeroBaseAttack, SummonBarbs},
      {Summon("Valkyrie"), DamageReflection, Other},
  };
  for (const auto& [attacker, hint, counted] : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(hint) << " counted as " << EnumName(counted));
    // Rows share one tracker and some share a source: Barbarian and Wolf bring SummonBarbs to 40
    // and then 80. Only the difference made by each row can be compared.
    const int before = Total();
    const int sourceBefore = Tracker().GetDamageBySource(counted);
    Tracker().LogDamage(*attacker, 40, hint);
    EXPECT_EQ(Total() - before, counted == Other ? 0 : 40);
    if (counted != Other) {
      EXPECT_EQ(Tracker().GetDamageBySource(counted) - sourceBefore, 40);
    }
  }
}

TEST_F(RunDamageTrackerTest, OnlyTwoOfTheHerosSkillsAndOnlyPoisonAndBurnOnEnemiesCount) {
  std::vector<std::unique_ptr<SkillSO>> skills;
  const TestUnit hero = TestUnit::Hero();
  const TestUnit enemy = TestUnit::Enemy();
  // Whatever must be ignored is logged as 50, more than any damage that counts, so it would come
  // first in the list if it slipped in. "Swordbeam" differs from the counted id only in the case
  // of one letter.
  Tracker().LogDamageSkill(*hero.attacker, 30, Skill(skills, "SwordBeam"));
  Tracker().LogDamageSkill(*hero.attacker, 20, Skill(skills, "Taunt"));
  Tracker().LogDamageSkill(*hero.attacker, 50, Skill(skills, "Swordbeam"));
  Tracker().LogDamageSkill(*enemy.attacker, 50, Skill(skills, "SwordBeam"));
  Tracker().LogDamageStatusEffect(*enemy.target, 7, StatusEffect::Poison);
  Tracker().LogDamageStatusEffect(*enemy.target, 9, StatusEffect::Burn);
  Tracker().LogDamageStatusEffect(*enemy.target, 50, StatusEffect::Freeze);
  Tracker().LogDamageStatusEffect(*hero.target, 50, StatusEffect::Burn);
  EXPECT_THAT(Tracker().GetDamageSourcesOrdered(),
              ElementsAre(Pair(SwordBeam, 30), Pair(Taunt, 20), Pair(Burn, 9), Pair(Poison, 7)));
}

TEST_F(RunDamageTrackerTest, TheOrderIsByDamageThenByFirstBloodAndSurvivesASave) {
  const Ref<AutoAttacker> hero = TestUnit::Hero().attacker;
  const Ref<AutoAttacker> archers = Tower("ArcherTower");
  EXPECT_THAT(Tracker().GetDamageSourcesOrdered(), IsEmpty());
  // Archers and the hero's base attack both end at 10. The archers were logged first and so stay
  // ahead, and the saved data has to keep that order too.
  Tracker().LogDamage(*archers, 10, HeroBaseAttack);
  Tracker().LogDamage(*hero, 25, HeroCriticalAttack);
  Tracker().LogDamage(*hero, 10, HeroBaseAttack);
  const auto ordered =
      ElementsAre(Pair(HeroCriticalAttack, 25), Pair(ArcherTowers, 10), Pair(HeroBaseAttack, 10));
  EXPECT_THAT(Tracker().GetDamageSourcesOrdered(), ordered);

  Tracker().SaveState();
  // The new tracker starts empty, which proves that the list read after loading comes from the
  // store and not from memory.
  Make("components: {RunDamageTracker: }");
  RunFrames();
  EXPECT_THAT(Tracker().GetDamageSourcesOrdered(), IsEmpty());
  Tracker().LoadStateAwake();
  EXPECT_THAT(Tracker().GetDamageSourcesOrdered(), ordered);

  // With another default path there is no saved damage to find, and loading has to clear what the
  // tracker held before.
  SaveStore::SetDefaultPath({});
  Tracker().LoadStateAwake();
  EXPECT_THAT(Tracker().GetDamageSourcesOrdered(), IsEmpty());
}

}  // namespace
}  // namespace keepward
