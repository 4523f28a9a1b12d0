/*
 * Casts skills in a running test world and compares the numbers they leave behind. For the hero, a
 * cast yields a map of named readings taken at set moments: one suite demands that two casts give
 * the same map, and another that an upgrade changes it, which means something only because plain
 * casts repeat. A further suite lets enemies cast by themselves and looks at delay, cooldown and
 * units called. The last fixture measures a veil and a wall before, during and after a cast.
 * Readings depend on game time, so the order and length of the waits matter.
 */
#include <map>
#include <string>

#include "abilities/SkillCooldownStore.h"
#include "abilities/SkillManager.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillUpgradesListSO.h"
#include "abilities/data/SkillsListSO.h"
#include "core/stats/StatModifiers.h"
#include "defenders/HeroTest.h"
#include "defenders/summons/AutoDestroyInTime.h"
#include "defenders/summons/SummonPoolManager.h"

namespace keepward {
namespace {

/// What a cast of one of the hero's skills left behind, by name: the harm done to a row of
/// dummies ahead of him and one behind, the stacks and taunts on them, his own stats and state
/// during and after the cast, the summons called, and the cooldown started.
using Trace = std::map<std::string, float>;

/// The hero on open ground with the game's skills, casting them with the pointer far ahead of
/// him. He picks no target of his own, and every roll he makes is critical, so that a cast always
/// leaves the same trace.
class GameSkillCastsTest : public HeroTest {
 protected:
  // The armour of 4 is the base that the Taunt check counts on. Frames run before and after the
  // pool's scene routine starts, so that it can advance before a test casts a summoning skill.
  void SetUp() override {
    MakeHero({0, 0});
    const auto modifiers = hero->GetComponent<StatModifiers>();
    modifiers->AddRelicAdditiveStatModifiers(Stat::SetTargetRadius, -100);
    modifiers->AddRelicAdditiveStatModifiers(Stat::CriticalChance, 1);
    modifiers->AddRelicAdditiveStatModifiers(Stat::Armor, 4);
    pool = Make(
               "components: {SummonPoolManager: {summons: [summons/Barbarian, "
               "summons/Valkyrie]}, SaveSummonsVFX: {}}")
               ->GetComponent<SummonPoolManager>();
    RunFrames();
    pool->StartRoutine(pool->InitializeScene());
    RunFrames();
  }

  // Frames run after Obtain because Cast looks the skill up in the hero's SkillsStore to find its
  // slot.
  Ref<SkillSO> Obtain(const std::string& skillId) {
    const auto skill = Content().Catalogue<SkillsListSO>()->GetSkillSOFromId(skillId);
    skill->Obtain();
    RunFrames();
    return skill;
  }

  // Readings are taken 0.7 s, 4.6 s and 5.8 s after the use, and 3 s more pass at the end. The
  // hero must already hold the skill. The dummies, the watcher and the summons are removed before
  // the return, so that casts can follow one another.
  Trace Cast(const Ref<SkillSO>& skill) {
    const auto store = hero->GetComponent<SkillsStore>();
    const auto slot = store->GetSkillManager(store->GetSkillidx(skill));
    // The cooldown of an earlier Cast may still run here, and it must not hold back this one.
    hero->GetComponent<SkillCooldownStore>()->ResetCooldown(skill);
    // Without lost health, a skill that heals would have nothing to show.
    health->Damage(health->GetHealthAmount() / 2);
    std::vector<TestUnit> dummies;
    for (const Vec2 at : kDummies) dummies.push_back(Dummy(at));
    // A healer sees the hurt hero unless he is hidden.
    const TestUnit watcher = Dummy({0, -6});
    watcher.Set(Stat::AttackPower, -5);
    RunFrames();
    PointAt({9, 0});
    RunFrames();
    Trace trace;
    // Taken after the wound, so the later difference holds only what happened since the use. It is
    // negative if he lost health.
    const int healthBefore = health->GetHealthAmount();
    EXPECT_TRUE(slot->Use(hero, true)) << skill->skillId;
    RunSeconds(0.7f);
    for (size_t i = 0; i < dummies.size(); ++i) {
      const std::string name = fmt::format("dummy{} ", i);
      // 400 is taken as a dummy's full health: one left with 370 gives a harm of 30.
      trace[name + "harm"] = 400 - dummies[i].Health();
      // Only effects in the stacks map get an entry, so an effect that was not applied may have no
      // name in the trace at all.
      for (const auto& [effect, stacks] : dummies[i].target->stacks) {
        trace[name + std::string(EnumName(effect))] = static_cast<float>(stacks);
      }
      trace[name + "taunted"] = dummies[i].target->IsTaunted();
    }
    // Read 0.7 s into the cast, so a timed boost counts if it still runs then.
    for (const Stat stat :
         {Stat::Armor, Stat::AttackPower, Stat::AttackSpeed, Stat::CriticalChance, Stat::LifeSteal,
          Stat::DamageReflection, Stat::PoisonPower, Stat::BreakPower, Stat::FreezePower}) {
      trace["hero " + std::string(EnumName(stat))] = stats->GetStat(stat);
    }
    trace["hero healed"] = static_cast<float>(health->GetHealthAmount() - healthBefore);
    const auto heroTarget = hero->GetComponent<ITargetable>();
    trace["hero seen"] = heroTarget->IsTargetableBy(*watcher.attacker);
    const auto summons = pool->GetAllActiveSummons();
    trace["summons"] = static_cast<float>(summons.size());
    for (const Ref<SceneObject>& summon : summons) {
      const auto summonStats = summon->GetComponent<StatsSystem>();
      // The entries start at 0 and are summed, so two summons at x = 5 give 10 and their order
      // does not matter. With no summon these names are absent.
      trace["summons x"] += summon->Position().x;
      for (const Stat stat : {Stat::HP, Stat::AttackPower, Stat::Armor, Stat::BreakPower,
                              Stat::FreezePower, Stat::CriticalChance}) {
        trace["summons " + std::string(EnumName(stat))] += summonStats->GetStat(stat);
      }
      trace["summons lifetime"] += summon->GetComponent<AutoDestroyInTime>()->GetDestroyDelay();
    }
    RunSeconds(3.9f);
    for (size_t i = 0; i < dummies.size(); ++i) {
      trace[fmt::format("dummy{} taunted late", i)] = dummies[i].target->IsTaunted();
    }
    RunSeconds(1.2f);
    trace["hero seen late"] = heroTarget->IsTargetableBy(*watcher.attacker);
    // Read 5.8 s after the use, so the cooldown must still be running then to count as started.
    trace["cooldown"] = hero->GetComponent<SkillCooldownStore>()->GetTimeRemaining(skill);
    // Ready for the next cast: the summons gone, the dummies too.
    for (const Ref<SceneObject>& summon : pool->GetAllActiveSummons())
      pool->ReturnSummonToPool(summon);
    for (const TestUnit& dummy : dummies) Destroy(dummy.object);
    Destroy(watcher.object);
    // Gives timed effects of this cast time to run out, so that the next cast starts from the same
    // state.
    RunSeconds(3);
    return trace;
  }

  /// The names whose values differ between two traces.
  static std::string Changes(const Trace& before, const Trace& after) {
    // Goes through the second trace. A name new in it counts as a change and is shown as coming
    // from 0, while values within 0.0001 of each other count as equal. An empty result means that
    // no change was found.
    std::string changes;
    for (const auto& [name, value] : after) {
      const auto found = before.find(name);
      if (found == before.end() || std::abs(found->second - value) > 1e-4f) {
        changes +=
            fmt::format("{} {} -> {}; ", name, found == before.end() ? 0 : found->second, value);
      }
    }
    return changes;
  }

  // The checks use these positions by index, so the order matters: dummy0 to dummy3 stand 1 to 3.5
  // ahead, dummy4 at 5.5, dummy5 is the one behind, and dummy6 stands at 7.
  static constexpr Vec2 kDummies[] = {{1, 0},    {1.8f, 0}, {2.8f, 0}, {3.5f, 0},
                                      {5.5f, 0}, {-2, 0},   {7, 0}};
  Ref<SummonPoolManager> pool;
};

class HeroSkillCastTest : public GameSkillCastsTest,
                          public testing::WithParamInterface<const char*> {};

// The checks after the comparison read the first trace only. A skill id without a branch of its
// own still gets the comparison and the cooldown check.
TEST_P(HeroSkillCastTest, ACastDoesWhatItsTextSaysAndTheSameEachTime) {
  const auto skill = Obtain(GetParam());
  const Trace first = Cast(skill);
  const Trace second = Cast(skill);
  EXPECT_EQ(Changes(first, second), "") << "two casts leave the same trace";
  // Reads 0 for an absent name, as for the summons of a skill that calls none, so the names here
  // must match exactly those that Cast writes.
  auto at = [&](const std::string& name) { return first.contains(name) ? first.at(name) : 0.f; };
  const std::string id = GetParam();
  if (id == "SwordBeam") {
    EXPECT_GT(at("dummy0 harm"), 0);
    EXPECT_GT(at("dummy3 harm"), 0) << "the whole length";
    EXPECT_EQ(at("dummy4 harm"), 0) << "and no further";
    EXPECT_EQ(at("dummy5 harm"), 0) << "nothing behind";
  } else if (id == "Cleave") {
    EXPECT_GT(at("dummy1 harm"), 0);
    // The stroke must end between dummy1 at 1.8 and dummy2 at 2.8.
    EXPECT_EQ(at("dummy2 harm"), 0) << "a short stroke";
  } else if (id == "Taunt") {
    EXPECT_EQ(at("dummy0 taunted"), 1);
    EXPECT_EQ(at("dummy1 taunted"), 0) << "beyond the cry";
    // The late reading comes at 4.6 s, so the taunt must be shorter than that.
    EXPECT_EQ(at("dummy0 taunted late"), 0) << "for its Duration";
    // 4 comes from SetUp and 5 from the skill.
    EXPECT_EQ(at("hero Armor"), 4 + 5) << "he braces";
  } else if (id == "Ghost") {
    EXPECT_EQ(at("hero seen"), 0);
    EXPECT_EQ(at("hero seen late"), 1);
    // The right side is read now, after the second cast has run out, so it is his power without
    // the boost.
    EXPECT_GT(at("hero AttackPower"), stats->GetStat(Stat::AttackPower)) << "he strikes harder";
  } else if (id == "SpawnBarbarian") {
    EXPECT_EQ(at("summons"), 2);
    // The two x values are summed, so the sum must lie within 0.6 of 10.
    EXPECT_NEAR(at("summons x"), 2 * 5, 0.6) << "at the edge of his reach";
  } else if (id == "SpawnValkyrie") {
    EXPECT_EQ(at("summons"), 1);
  }
  EXPECT_GT(at("cooldown"), 0) << "every effect reported";
}

// The ids also become the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Skills, HeroSkillCastTest,
                         testing::Values("SwordBeam", "Cleave", "Taunt", "Ghost", "SpawnBarbarian",
                                         "SpawnValkyrie"),
                         [](const auto& info) { return std::string(info.param); });

/// The hero skill's upgrades, the nth of them.
class SkillUpgradeCastTest : public GameSkillCastsTest,
                             public testing::WithParamInterface<std::tuple<std::string, int>> {};

// Takes the nth upgrade of the skill in catalogue order, casts without it and then with it on the
// same hero, and wants at least one reading to differ.
TEST_P(SkillUpgradeCastTest, AnUpgradeChangesWhatACastOfItsSkillDoes) {
  const auto [skillId, n] = GetParam();
  std::vector<Ref<RelicSO>> upgrades;
  for (const Ref<RelicSO>& upgrade :
       Content().Catalogue<SkillUpgradesListSO>()->GetAllSkillUpgradesList()) {
    if (upgrade->GetRequiredSkill() == skillId) upgrades.push_back(upgrade);
  }
  // Stops before the index below would run past the end, so a skill with fewer than eight upgrades
  // fails here.
  ASSERT_LT(n, static_cast<int>(upgrades.size()));
  const Ref<RelicSO> upgrade = upgrades[n];
  SCOPED_TRACE(upgrade->relicId);
  const auto skill = Obtain(skillId);
  const Trace before = Cast(skill);
  // Applied straight to the hero, without passing through a collection of relics.
  upgrade->ActivateRelicEffect(hero);
  RunFrames();
  const Trace after = Cast(skill);
  EXPECT_NE(Changes(before, after), "") << upgrade->relicId << ": nothing measurable changed";
}

// Six skills times the indices 0 to 7 make 48 tests. A ninth upgrade of a skill is not cast until
// the range grows.
INSTANTIATE_TEST_SUITE_P(
    Upgrades, SkillUpgradeCastTest,
    testing::Combine(testing::Values<std::string>("SwordBeam", "Cleave", "Taunt", "Ghost",
                                                  "SpawnBarbarian", "SpawnValkyrie"),
                     testing::Range(0, 8)),
    [](const auto& info) {
      return fmt::format("{}{}", std::get<0>(info.param), std::get<1>(info.param));
    });

}  // namespace
}  // namespace keepward

#include "defenders/hero/HeroAttack.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyPoolManager.h"
#include "enemies/EnemyTarget.h"
#include "enemies/data/EnemyTypeListSO.h"

namespace keepward {
namespace {

/// An enemy that casts a skill of the game, and what its cast brings about.
struct EnemyCast {
  // The id in the enemy catalogue or, when slot is filled, the template to extend.
  const char* enemy;
  /// A template written in place, for a skill that no ordinary enemy holds; else empty.
  const char* slot;
  // Put into the slot of an enemy written in place; for an ordinary enemy, only compared with the
  // skill it holds.
  const char* skill;
  /// Enemies it calls.
  int called;
};

// GoogleTest finds this by argument type and prints the parameter with it in messages, so it must
// stay in the struct's namespace.
void PrintTo(const EnemyCast& cast, std::ostream* out) { *out << cast.enemy << " " << cast.skill; }

class EnemySkillCastTest : public HeroTest, public testing::WithParamInterface<EnemyCast> {};

TEST_P(EnemySkillCastTest, AnEnemyCastsItsSkillInTheWaveAfterItsFirstDelay) {
  MakeHero({0, 0});
  // He lets them be, so that those called stay.
  hero->GetComponent<StatModifiers>()->AddRelicAdditiveStatModifiers(Stat::SetTargetRadius, -100);
  // Also the parent under which the enemies are counted below.
  const auto pool =
      Make("components: {EnemyPoolManager: {}, LevelScoreTracker: {}, TrackCollectionables: {}}");
  const EnemyCast cast = GetParam();
  const auto kind = Content().Catalogue<EnemyTypeListSO>()->GetEnemyTypeSOById(cast.enemy);
  const std::vector<Vec2> road{{4, 0}, {-20, 0}, {-40, 0}};
  Ref<EnemyAI> caster;
  if (*cast.slot) {
    // The doubled braces are literal ones for fmt. The template adds the stores, a first delay of
    // 4 s and an auto-casting slot, and the caster is made under the pool so that it is counted
    // like the others.
    caster = Make(fmt::format("{{extends: enemies/{}, components: {{SkillCooldownStore: , "
                              "EnemySkillsStore: {{_initialCooldowns: [4]}}}}, children: "
                              "{{SkillSlot1: {{components: {{SkillManager: {{skill: skills/{}, "
                              "_isAutoCast: true}}}}}}}}}}",
                              cast.enemy, cast.skill),
                  pool)
                 ->GetComponent<EnemyAI>();
    caster->InitializeEnemy({4, 0}, road, Vec2(0));
  } else {
    caster = EnemyPoolManager::Instance->GetEnemy({4, 0}, kind, road, Vec2(0));
  }
  const auto slot = caster->GetObject()->Find("SkillSlot1")->GetComponent<SkillManager>();
  // Ends the test early if an ordinary enemy holds another skill than its row says.
  ASSERT_EQ(slot->GetSkill()->skillId, cast.skill);
  int used = 0;
  slot->OnSkillUsed.Subscribe(&listener, [&] { ++used; });
  RunSeconds(3.5f);
  EXPECT_EQ(used, 0) << "not before its delay";
  const auto enemies = [&] { return pool->GetComponentsInChildren<EnemyAI>().size(); };
  // Counted before the first cast, with the caster included.
  const size_t before = enemies();
  // 12 s have now passed, so the first cast must fall between 3.5 s and 12 s.
  RunSeconds(8.5f);
  EXPECT_GE(used, 1);
  EXPECT_GT(
      caster->GetObject()->GetComponent<SkillCooldownStore>()->GetTimeRemaining(slot->GetSkill()),
      0)
      << "its effects all reported";
  // A lower bound, since the skill may be cast more than once: from a count of 1, the Necromancer
  // needs at least 3.
  EXPECT_GE(enemies(), before + cast.called);
}

// Any text in the second place selects the written template; the text itself is not used. Tests
// are named by skill, so a skill may appear only once.
INSTANTIATE_TEST_SUITE_P(Casters, EnemySkillCastTest,
                         testing::Values(EnemyCast{"OrcShaman", "", "DarkBeam", 0},
                                         EnemyCast{"OrcPriest", "", "DarkRally", 0},
                                         EnemyCast{"Necromancer", "", "DarkSummon", 2},
                                         EnemyCast{"AshWraith", "", "AshVeil", 0},
                                         EnemyCast{"AshWarden", "", "ShieldWall", 0},
                                         EnemyCast{"Orc", "made", "LichRaise", 3},
                                         EnemyCast{"Orc", "made", "LichFrost", 0},
                                         EnemyCast{"Orc", "made", "LichMend", 0}),
                         [](const auto& info) { return std::string(info.param.skill); });

/// The ash kinds in a wave beside an idle hero: a caster on the road, a kin close behind it and
/// another far back, and the hero's attacker as the one who would aim at them.
class AshKindTest : public HeroTest {
 protected:
  // The road starts where the enemy stands and leads past the hero. The pool made in SetUp must
  // exist.
  Ref<EnemyAI> Spawn(const char* enemy, Vec2 at) {
    const auto kind = Content().Catalogue<EnemyTypeListSO>()->GetEnemyTypeSOById(enemy);
    return EnemyPoolManager::Instance->GetEnemy(at, kind, {at, {-40, 0}}, Vec2(0));
  }

  /// Runs until the caster's first cast has begun, and a little after.
  void RunToCast(const Ref<EnemyAI>& caster) {
    const auto slot = caster->GetObject()->Find("SkillSlot1")->GetComponent<SkillManager>();
    bool used = false;
    slot->OnSkillUsed.Subscribe(&listener, [&] { used = true; });
    // Stops at the frame of the first use, so the waits that follow count from the cast and not
    // from the enemy's delay. The 600 frames bound the wait if no cast comes.
    for (int i = 0; i < 600 && !used; ++i) RunFrames(1);
    ASSERT_TRUE(used);
    RunSeconds(0.6f);
  }

  void SetUp() override {
    MakeHero({0, 0});
    hero->GetComponent<StatModifiers>()->AddRelicAdditiveStatModifiers(Stat::SetTargetRadius, -100);
    Make("components: {EnemyPoolManager: {}, LevelScoreTracker: {}, TrackCollectionables: {}}");
  }
};

// The veil must hold 0.6 s after the cast and be gone 3.6 s after it. The check before the cast
// shows that he could be aimed at to begin with.
TEST_F(AshKindTest, AWraithCannotBeAimedAtWhileVeiledAndCanAgainAfter) {
  const auto wraith = Spawn("AshWraith", {6, 0});
  const auto target = wraith->GetComponent<EnemyTarget>();
  const auto& aimer = *hero->GetComponent<HeroAttack>();
  ASSERT_TRUE(target->IsTargetableBy(aimer));
  RunToCast(wraith);
  EXPECT_FALSE(target->IsTargetableBy(aimer)) << "veiled";
  RunSeconds(3);
  EXPECT_TRUE(target->IsTargetableBy(aimer)) << "the veil lasts its Duration only";
}

// One orc stands 0.6 from the warden and the other 24 away. The gain is measured on the warden
// instead of written here, so a change of the skill's numbers does not break the test.
TEST_F(AshKindTest, AWardensShieldWallHardensItselfAndThoseNearItOnly) {
  const auto warden = Spawn("AshWarden", {6, 0});
  const auto near = Spawn("Orc", {6.6f, 0});
  const auto far = Spawn("Orc", {30, 0});
  const auto armour = [](const Ref<EnemyAI>& unit) {
    return unit->GetComponent<StatsSystem>()->GetStat(Stat::Armor);
  };
  const float wardenBefore = armour(warden);
  // Serves for both orcs, as they are of the same kind.
  const float orcBefore = armour(near);
  RunToCast(warden);
  const float gain = armour(warden) - wardenBefore;
  // With a gain of 0 the comparison for the near orc would prove nothing.
  EXPECT_GT(gain, 0);
  EXPECT_FLOAT_EQ(armour(near), orcBefore + gain) << "the same wall for those near";
  EXPECT_FLOAT_EQ(armour(far), orcBefore);
  RunSeconds(6);
  EXPECT_FLOAT_EQ(armour(warden), wardenBefore) << "the wall lasts its Duration only";
}

}  // namespace
}  // namespace keepward
