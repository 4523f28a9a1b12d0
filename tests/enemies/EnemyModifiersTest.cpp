/*
 * Checks the components that change an enemy's stats or act on its death: thresholds of health,
 * growth by map, gold, a cast skill and summoned skeletons. Most tests spawn a unit, bring about
 * the trigger and compare its stats with the base values of its kind. Death comes in two forms
 * that must stay apart: Damage is a kill and sets off the rewards and summons, while Kill takes
 * the unit out as at the castle and sets off none. The skill test plugs in its own strategies,
 * which write to a shared static log.
 */
#include "abilities/skills/SkillStrategies.h"
#include "abilities/status/StatusEffectHandler.h"
#include "battle_ui/hud/CollectCoinUI.h"
#include "core/combat/UtilsCombat.h"
#include "defenders/CurrenciesManager.h"
#include "enemies/EnemyTest.h"
#include "run/RunManager.h"

namespace keepward {
namespace {

using enum Stat;

/// Adds a fixed amount to one stat.
class Bonus final : public Component, public IStatsModifier {
 public:
  float GetAdditiveModifiers(Stat asked) const override { return asked == stat ? amount : 0; }
  float GetPercentageModifiers(Stat) const override { return 0; }

  // GoldBonus is the default, so the gold test sets nothing but the amount.
  Stat stat = GoldBonus;
  float amount = 0;
};

/// A skill's parts that note what they were given.
struct SkillLog {
  // The strategies are made from the type names in the skill's definition, so the test holds no
  // pointer to them and reads this static log instead. It outlives a test and must be cleared
  // before use.
  static inline std::vector<std::string> steps;
  static inline std::vector<float> stats;
};

class PickUser final : public TargetingStrategy {
 public:
  void StartTargeting(std::shared_ptr<SkillData> data, std::function<void()> finished) override {
    SkillLog::steps.push_back("target");
    // The user is given twice on purpose, so that the filter has something to drop and its work
    // shows in the effect's count.
    data->SetTargets({data->GetUser(), data->GetUser()});
    data->SetTargetedPoint(data->GetUser()->Position());
    // Finishing at once lets the whole chain run inside the call that kills the unit, so the log
    // can be read without running a frame.
    finished();
  }
};

class KeepOne final : public FilterStrategy {
 public:
  TargetSequence Filter(const SkillData&, TargetSequence sequence) override {
    SkillLog::steps.push_back("filter");
    auto objects = sequence.Enumerate();
    // Relies on at least one target coming in. On an empty list, resize would add an empty entry
    // instead of cutting.
    objects.resize(1);
    return objects;
  }
};

class NoteIt final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override {
    SkillLog::steps.push_back(fmt::format("effect on {}", data->GetTargets().size()));
    // The order of this list is the order in which the test expects the numbers: 6, 3 and 0.5.
    for (const SkillStat stat : {SkillStat::Cooldown, SkillStat::NUnits, SkillStat::Size}) {
      SkillLog::stats.push_back(data->GetSkillStat(stat));
    }
    // A refusal adds a step of its own, so the exact match on three steps also proves that a dead
    // user may cast.
    if (!data->CanCastDead()) SkillLog::steps.push_back("refused: the user is dead");
    finished();
  }
};

class EnemyModifiersTest : public EnemyTest {
 protected:
  void SetMap(int mapN) {
    // The manager is made on the first call and kept, so a later call changes just the map number.
    if (!RunManager::Instance) Make("components: {RunManager: {}}");
    RunManager::Instance->MapN = mapN;
  }
};

TEST_F(EnemyModifiersTest, AWoundedUnitChangesItsStatsBelowEachThreshold) {
  const auto orc = SpawnMade(
      "{extends: enemies/Orc, components: {ChangeStatOnHPChange: {_statChanges: ["
      "{hpPct: 0.3, stat: AttackSpeed, change: 0.5}, {hpPct: 1, stat: Armor, additive: true, "
      "change: 7}]}}}",
      {0, 0});
  RunFrames();
  const auto health = Part<HealthSystem>(orc);
  const float speed = Kind("Orc")->GetBaseStat(AttackSpeed);
  const float armour = Kind("Orc")->GetBaseStat(Armor) + 7;
  EXPECT_FLOAT_EQ(StatOf(orc, AttackSpeed), speed);
  EXPECT_FLOAT_EQ(StatOf(orc, Armor), armour) << "a threshold of 1 holds always";

  const int max = health->GetHealthAmountMax();
  // Leaves exactly the whole part of 30% of the health, at or just under the threshold. With a
  // maximum of 55 that is 16, and the blow is 39.
  health->Damage(max - static_cast<int>(max * 0.3f));
  EXPECT_FLOAT_EQ(StatOf(orc, AttackSpeed), speed * 1.5f);
  // Healing back over the threshold must take the bonus away again, so the change follows the
  // current health and is not a one-time gain.
  health->Heal(5);
  EXPECT_FLOAT_EQ(StatOf(orc, AttackSpeed), speed);
  EXPECT_FLOAT_EQ(StatOf(orc, Armor), armour);
}

TEST_F(EnemyModifiersTest, AFlameBombersFuseIsLitByABlowAndItDashes) {
  const auto bomber = Spawn("FlameKamikaze", {0, 0});
  RunFrames();
  const float speed = Kind("FlameKamikaze")->GetBaseStat(MovementSpeed);
  EXPECT_FLOAT_EQ(StatOf(bomber, MovementSpeed), speed);
  const auto health = Part<HealthSystem>(bomber);
  health->Damage(health->GetHealthAmountMax() / 2);
  EXPECT_FLOAT_EQ(StatOf(bomber, MovementSpeed), speed * 1.6f);
}

TEST_F(EnemyModifiersTest, PoisonThatStacksOnAnOrcCannotTouchASkeleton) {
  const auto poisoner = TestUnit::Hero({{PoisonPower, 800}}, {0, 5});
  const auto orc = Spawn("Orc", {0, 0});
  const auto skeleton = Spawn("Skeleton", {2, 0});
  RunFrames();
  // Both get the same treatment from the same poisoner. The orc shows that it does poison, so the
  // skeleton's 0 means immunity and not a call without effect.
  for (const auto& enemy : {orc, skeleton}) {
    UtilsCombat::TryToApplyStatusEffects(*poisoner.stats, *Part<StatsSystem>(enemy),
                                         *Part<EnemyTarget>(enemy));
  }
  EXPECT_GT(Part<StatusEffectHandler>(orc)->GetStatusEffectStacks(StatusEffect::Poison), 0);
  EXPECT_EQ(Part<StatusEffectHandler>(skeleton)->GetStatusEffectStacks(StatusEffect::Poison), 0);
}

TEST_F(EnemyModifiersTest, LaterMapsCountTheirGainsOncePerMapAfterTheFirst) {
  // Armour has a gain per map and a fixed one, and HP a share per map. The second fixed entry of
  // 50 is there to be ignored.
  const std::string kind =
      "{extends: enemies/Goblin, components: {ModifyStatsMap: {"
      "_mapStatModsAdd: [{stat: Armor, pctIncreaseMap: 5}], "
      "_fixStatModsAdd: [{stat: Armor, pctIncreaseMap: 2}, {stat: Armor, pctIncreaseMap: 50}], "
      "_mapStatModsPct: [{stat: HP, pctIncreaseMap: 0.1}]}}}";
  const float armour = Kind("Goblin")->GetBaseStat(Armor);
  const float hp = Kind("Goblin")->GetBaseStat(HP);
  SetMap(1);
  const auto first = SpawnMade(kind, {0, 0});
  EXPECT_FLOAT_EQ(StatOf(first, Armor), armour + 2) << "only the first entry of a stat counts";
  EXPECT_FLOAT_EQ(StatOf(first, HP), hp);
  // Map 5 is four maps after the first: armour gains 4 * 5 + 2 = 22 and HP 4 * 0.1, hence the
  // factor of 1.4. On map 1 the per-map gains are 0. The map is set before the spawn so that the
  // new unit starts with it.
  SetMap(5);
  const auto last = SpawnMade(kind, {0, 1});
  EXPECT_FLOAT_EQ(StatOf(last, Armor), armour + 22);
  EXPECT_FLOAT_EQ(StatOf(last, HP), hp * 1.4f);
}

TEST_F(EnemyModifiersTest, ARichGoblinPaysItsGoldOnlyWhenItDies) {
  Register<Bonus>();
  Make("components: {CollectCoinUI: {}}");
  const auto wallet =
      Make("components: {CurrenciesManager: {}}")->GetComponent<CurrenciesManager>();
  // The coins announce their whole amount to the wallet at once.
  const auto announced = [&] { return wallet->GetDelayedCurrency(Currency::Gold); };
  // The expected sums are 25 plus the bonus cut towards zero: 2.9 adds 2, 0.25 adds 0 and -1.5
  // takes 1. Rounding the total down would give 23 for the last one, not 24.
  const std::pair<float, int> bonuses[] = {{2.9f, 27}, {0.25f, 25}, {-1.5f, 24}};
  for (const auto& [bonus, gold] : bonuses) {
    const auto goblin = Spawn("RichGoblin", {0, 0});
    auto modifier = Part<Bonus>(goblin);
    // A goblin from the pool may still carry the component from an earlier round. A second one
    // would add its amount to the first.
    if (!modifier) modifier = goblin->GetObject()->AddComponent<Bonus>();
    modifier->amount = bonus;
    Part<StatsSystem>(goblin)->UpdateStats();
    // The wallet keeps its total across rounds, so each payment is measured as a difference.
    const int before = announced();
    Part<HealthSystem>(goblin)->Damage(10000);
    EXPECT_EQ(announced() - before, gold) << bonus;
    RunSeconds(2);
  }

  const auto escaping = Spawn("RichGoblin", {0, 0});
  const int before = announced();
  escaping->Kill();
  EXPECT_EQ(announced(), before) << "one that reaches the castle keeps its gold";
}

TEST_F(EnemyModifiersTest, ADyingUnitCastsItsSkillOnceWithTheSkillsOwnNumbers) {
  Register<PickUser, KeepOne, NoteIt>();
  // The row gives the skill a cooldown of 6, 3 units and a size of 0.5, the numbers that NoteIt
  // should read back. The table and the definition are added before the necromancer that names the
  // skill is spawned.
  Content().AddFile("tables/SkillsDB.csv",
                    "SkillId,SkillType,SkillSlot,Cooldown,Duration,Range,NUnits,StatMultiplier,"
                    "Size,Character\nRaiseDead,Spawn,1,6,0,2,3,1,0.5,\n");
  Content().AddFile("definitions/RaiseDead.yaml",
                    "{type: SkillSO, skillId: RaiseDead, targetingStrategy: {type: PickUser}, "
                    "filterStrategies: [{type: KeepOne}], effectStrategies: [{type: NoteIt}]}");
  SkillLog::steps.clear();
  SkillLog::stats.clear();
  const auto necromancer = SpawnMade(
      "{extends: enemies/Necromancer, components: {SpawnEnemiesOnDie: {_skill: RaiseDead}}}",
      {0, 0});
  necromancer->Kill();
  EXPECT_TRUE(SkillLog::steps.empty()) << "a unit taken out at the castle casts nothing";

  // Puts the same unit back into play after Kill, so that it can die a second time, now from
  // damage.
  necromancer->InitializeEnemy({0, 0}, {}, Vec2(0));
  Part<HealthSystem>(necromancer)->Damage(10000);
  // A blow on the dead body must not cast again, which would double the logged steps.
  Part<HealthSystem>(necromancer)->Damage(10000);
  EXPECT_THAT(SkillLog::steps, testing::ElementsAre("target", "filter", "effect on 1"));
  EXPECT_THAT(SkillLog::stats, testing::ElementsAre(6, 3, 0.5f));
}

TEST_F(EnemyModifiersTest, AFallenSkeletonKnightsBonesRiseAsLittleSkeletonsOnItsRoad) {
  // The hero's attacker runs the calls, as it does for every enemy's summons.
  TestUnit::Hero({{HP, 100000}}, {0, 5}).object->SetTag("Player");
  const std::vector<Vec2> road{{-6, 0}, {-2, 0}, {2, 0}, {6, 0}, {10, 0}};
  const auto littleOnes = [] {
    std::vector<Ref<EnemyAI>> found;
    for (const auto& each : FindAllOfType<EnemyAI>()) {
      // Dead ones are left out, so the count covers those still on the field.
      if (each->GetEnemyType()->enemyId == "SkeletonMini" && !each->IsDead()) found.push_back(each);
    }
    return found;
  };

  const auto escaping = Spawn("SkeletonKnight", {-6, 0}, road);
  RunFrames(2);
  escaping->Kill();
  RunSeconds(1);
  EXPECT_THAT(littleOnes(), testing::IsEmpty()) << "one taken out at the castle calls nobody";

  const auto knight = Spawn("SkeletonKnight", {-6, 0}, road);
  // The knight walks for a while first, so that the place where it falls differs from where it was
  // spawned.
  RunSeconds(1.5f);
  const Vec2 fellAt = knight->GetObject()->Position();
  // Read before the blow, while the knight is still on its road. The skeletons should have one
  // waypoint fewer than this.
  const size_t stepsLeft = knight->GetWaypointsLeft().size();
  Part<HealthSystem>(knight)->Damage(100000);
  RunSeconds(0.2f);
  const auto risen = littleOnes();
  ASSERT_EQ(risen.size(), 2u);
  for (const auto& little : risen) {
    EXPECT_LT(Distance(little->GetObject()->Position(), fellAt), 1) << "where the knight fell";
    EXPECT_EQ(little->GetWaypointsLeft().size(), stepsLeft - 1) << "on the rest of its road";
    EXPECT_FALSE(little->ShouldProvideExp()) << "no experience for its bones";
  }
}

}  // namespace
}  // namespace keepward
