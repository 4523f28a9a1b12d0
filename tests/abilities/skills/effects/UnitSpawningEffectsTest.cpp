/*
 * Tests effects that bring units into the scene: summons that a hero takes from a pool, and
 * enemies called by another enemy. Each fixture's Cast fills a SkillData, starts the effect and
 * counts its completion in reports. The first unit comes at once, the next ones 0.2 s apart, and
 * the completion 0.2 s after the last, so the tests run the clock to moments just past those
 * steps. The summon tests need the pool initialised first, which their constructor does.
 */
#include <set>

#include "abilities/SkillUpgradesCollection.h"
#include "abilities/data/SkillSO.h"
#include "abilities/skills/effects/UnitSpawningEffects.h"
#include "core/util/UtilsClass.h"
#include "defenders/HeroTest.h"
#include "defenders/summons/AutoDestroyInTime.h"
#include "defenders/summons/SummonHolder.h"
#include "defenders/summons/SummonPoolManager.h"
#include "enemies/EnemyTest.h"

namespace keepward {
namespace {

/// The hero with the summon pool of a level, casting summon effects himself.
class SpawnSummonsTest : public HeroTest {
 protected:
  SpawnSummonsTest() {
    // The skill's id ties this table row to the SkillSO defined below it, so the two must be
    // changed together.
    Content().AddFile("tables/SkillsDB.csv",
                      "SkillId,SkillType,SkillSlot,Cooldown,Duration,Range,NUnits,StatMultiplier,"
                      "Size,Character\nCallBarbarians,Spawn,1,10,10,2,3,1,0,Hero\n");
    Content().AddFile("definitions/effects_test/CallBarbarians.yaml",
                      "{type: SkillSO, skillId: CallBarbarians}");
    MakeHero({-4, 0}, "SkillUpgradesCollection: {}");
    pool = Make(
               "components: {SummonPoolManager: {summons: [summons/Barbarian, "
               "summons/Valkyrie]}, SaveSummonsVFX: {}}")
               ->GetComponent<SummonPoolManager>();
    RunFrames();
    // The pool fills itself in a routine, so frames are run before a test may cast.
    pool->StartRoutine(pool->InitializeScene());
    RunFrames();
    // Subscribed last, so nothing announced during the set-up can enter the count.
    pool->OnSummoned.Subscribe(&listener, [this] { ++summoned; });
  }

  // Only with heroSkill does the record name a skill. Without one the effect leaves the hero's
  // collected upgrades out, even though he is still the caster.
  void Cast(const Ref<SpawnSummonsEffect>& effect, std::map<SkillStat, float> stats,
            std::map<SkillMod, float> mods = {}, bool heroSkill = false) {
    auto data = std::make_shared<SkillData>(hero);
    for (const auto& [stat, value] : stats) data->SetUpSkillStat(stat, value);
    for (const auto& [mod, value] : mods) data->SetUpSkillMod(mod, value);
    data->SetTargetedPoint(point);
    if (heroSkill) data->SetSkill(Content().Find<SkillSO>("effects_test/CallBarbarians"));
    effect->StartEffect(data, [this] { ++reports; });
  }
  // Numbers each definition, Summons1, Summons2 and so on, so that a later call in the same test
  // gets an effect of its own. The doubled braces are fmt's escapes for the literal braces of the
  // YAML, and empty fields leave only a trailing comma, which YAML allows.
  Ref<SpawnSummonsEffect> Define(std::string_view fields = {}) {
    Content().AddFile(
        fmt::format("definitions/effects_test/Summons{}.yaml", ++defined),
        fmt::format("{{type: SpawnSummonsEffect, summons: [summons/Barbarian], {}}}", fields));
    return Content().Find<SpawnSummonsEffect>(fmt::format("effects_test/Summons{}", defined));
  }
  static std::string KindOf(const Ref<SceneObject>& unit) {
    return unit->GetComponent<SummonHolder>()->GetSummon()->GetId();
  }
  static float StatOf(const Ref<SceneObject>& unit, Stat stat) {
    return unit->GetComponent<StatsSystem>()->GetStat(stat);
  }

  Ref<SummonPoolManager> pool;
  Vec2 point{2, 0};
  int summoned = 0;
  int reports = 0;
  int defined = 0;
};

TEST_F(SpawnSummonsTest, SummonsComeOneByOneOnARingAroundThePointWithTheCastsStrength) {
  std::vector<Vec2> places;
  // Joins the fixture's subscription under the same listener, and both run. The place is noted at
  // the moment of the announcement, while the newest summon is last in the list and has not walked
  // off.
  pool->OnSummoned.Subscribe(
      &listener, [&] { places.push_back(pool->GetAllActiveSummons().back()->Position()); });
  Cast(Define(),
       {{SkillStat::NUnits, 3}, {SkillStat::Duration, 10}, {SkillStat::StatMultiplier, 1.5f}});
  EXPECT_EQ(summoned, 1);
  // The three summons come at 0, 0.2 and 0.4 s and the report at 0.6 s; the extra 0.01 s carries
  // each check past its step.
  RunSeconds(0.21f);
  EXPECT_EQ(summoned, 2);
  RunSeconds(0.2f);
  EXPECT_EQ(summoned, 3);
  EXPECT_EQ(reports, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(reports, 1) << "0.2 s after the last";

  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0], Vec2(2.5f, 0));
  for (const Vec2 place : places) {
    EXPECT_NEAR(UtilsClass::DistanceScaled2D(place, point), 0.5f, 1e-4f);
  }
  // On a ring of radius 0.5 the second summon stands at 120 degrees: 2 + 0.5 * cos 120 = 1.75. The
  // third, at 240 degrees, has the same x, so the sign of its y tells the two apart.
  EXPECT_NEAR(places[1].x, 2 - 0.25f, 1e-4f) << "120 degrees round";
  EXPECT_NEAR(places[2].x, 2 - 0.25f, 1e-4f);
  EXPECT_LT(places[2].y, 0);
  for (const auto& unit : pool->GetAllActiveSummons()) {
    EXPECT_EQ(StatOf(unit, Stat::HP), 150) << "+50 % for a multiplier of 1.5";
    EXPECT_EQ(StatOf(unit, Stat::Armor), 15);
  }
}

TEST_F(SpawnSummonsTest, UpgradesChooseTheKindHoldTheSummonsStillAndBuffThem) {
  // The effect lists only the Barbarian, yet the upgrade brings a Valkyrie, which the pool also
  // holds. The duration of 10 s keeps her active past the end of the 5 s buff checked below.
  Cast(Define(), {{SkillStat::NUnits, 1}, {SkillStat::Duration, 10}},
       {{SkillMod::OnlyValkyries, 1}, {SkillMod::CantMove, 1}, {SkillMod::AttackBuff, 0.5f}});
  const auto unit = pool->GetAllActiveSummons().at(0);
  EXPECT_EQ(KindOf(unit), "Valkyrie");
  EXPECT_EQ(StatOf(unit, Stat::MovementSpeed), 0);
  EXPECT_EQ(StatOf(unit, Stat::AttackPower), 11 * 1.5f);
  RunSeconds(5.1f);
  EXPECT_EQ(StatOf(unit, Stat::AttackPower), 11) << "the buff lasts 5 s";

  // The Valkyrie is still active, so the newcomer is found as the one unit missing from this
  // earlier list, whatever order the pool keeps.
  const auto before = pool->GetAllActiveSummons();
  Cast(Define(), {{SkillStat::NUnits, 1}, {SkillStat::Duration, 0.4f}});
  Ref<SceneObject> brief;
  for (const auto& each : pool->GetAllActiveSummons()) {
    if (std::ranges::find(before, each) == before.end()) brief = each;
  }
  ASSERT_TRUE(brief);
  EXPECT_EQ(KindOf(brief), "Barbarian");
  EXPECT_EQ(brief->GetComponent<AutoDestroyInTime>()->GetDestroyDelay(), 1) << "at least 1 s";
}

TEST_F(SpawnSummonsTest, EachSummonIsDrawnFromEveryKindOfTheEffect) {
  // The last of the 16 comes at 15 * 0.2 = 3 s, when the first still has 7 s to live, so the whole
  // draw is active at the check. Were the two kinds equally likely, one would be missing in about
  // 1 of 32768 runs.
  Cast(Content().Find<SpawnSummonsEffect>("skill_effects/CallEither"),
       {{SkillStat::NUnits, 16}, {SkillStat::Duration, 10}});
  RunSeconds(3.3f);
  std::set<std::string> kinds;
  for (const auto& unit : pool->GetAllActiveSummons()) kinds.insert(KindOf(unit));
  EXPECT_THAT(kinds, testing::ElementsAre("Barbarian", "Valkyrie"));
}

TEST_F(SpawnSummonsTest, AHerosCastTakesTheUpgradesThatEverySummonCastShares) {
  // The added chance of 1 makes the critical cast further down certain instead of a matter of
  // luck. It changes no number in the first cast, which carries no CriticalExtraNUnits.
  stats->GetComponent<StatModifiers>()->AddRelicAdditiveStatModifiers(Stat::CriticalChance, 1);
  stats->UpdateStats();
  const auto upgrades = hero->GetComponent<SkillUpgradesCollection>();
  upgrades->AddSkillStatRelic("SpawnRandom", SkillStat::NUnits, 1);
  upgrades->AddSkillModRelic("SpawnRandom", SkillMod::HeroCriticalChance, 0.5f);
  const auto effect = Define();
  Cast(effect, {{SkillStat::NUnits, 1}, {SkillStat::Duration, 10}}, {}, true);
  RunSeconds(0.3f);
  ASSERT_EQ(summoned, 2) << "one more";
  EXPECT_EQ(StatOf(pool->GetAllActiveSummons().at(0), Stat::CriticalChance), 0)
      << "a share of 0.5 is truncated to none";

  Cast(effect, {{SkillStat::NUnits, 1}, {SkillStat::Duration, 10}});
  RunSeconds(0.3f);
  EXPECT_EQ(summoned, 3) << "not for a cast that is no hero's skill";

  // The second relic brings the share to 0.5 + 0.5 = 1, which survives the truncation. This cast
  // calls 1 unit, 1 more for the relic and 2 for the critical: four, the last at 0.6 s.
  upgrades->AddSkillModRelic("SpawnRandom", SkillMod::HeroCriticalChance, 0.5f);
  Cast(effect, {{SkillStat::NUnits, 1}, {SkillStat::Duration, 10}},
       {{SkillMod::CriticalExtraNUnits, 2}}, true);
  RunSeconds(1);
  EXPECT_EQ(summoned, 3 + 2 + 2) << "a critical cast brings two more";
  // Counts over all seven summons still active; the three from the earlier casts must not match.
  const auto withHerosChance = std::ranges::count_if(pool->GetAllActiveSummons(), [&](auto unit) {
    return StatOf(unit, Stat::CriticalChance) == stats->GetStat(Stat::CriticalChance);
  });
  EXPECT_EQ(withHerosChance, 4) << "a share of 1 gives the hero's whole chance";
}

/// Enemies on a road, with the hero to run their calls.
class SpawnEnemyTest : public EnemyTest {
 protected:
  SpawnEnemyTest() {
    // The hero stands off the roads used here, which run along y = 0.
    hero = TestUnit::Hero({}, {-5, -3});
    hero.object->SetTag("Player");
    Content().AddFile("definitions/effects_test/CallSkeletons.yaml",
                      "{type: SpawnEnemy, enemySO: enemies/Skeleton}");
    effect = Content().Find<SpawnEnemy>("effects_test/CallSkeletons");
  }

  void Cast(const Ref<EnemyAI>& caster, int count) {
    auto data = std::make_shared<SkillData>(caster->GetObject());
    data->SetUpSkillStat(SkillStat::NUnits, static_cast<float>(count));
    data->SetTargetedPoint(caster->Position());
    effect->StartEffect(data, [this] { ++reports; });
  }
  // Picks the called enemies by the start of their name, which leaves the OrcShaman that calls
  // them out.
  static std::vector<Ref<EnemyAI>> Skeletons() {
    std::vector<Ref<EnemyAI>> found;
    for (const auto& enemy : FindAllOfType<EnemyAI>()) {
      if (enemy->GetObject()->Name().starts_with("Skeleton")) found.push_back(enemy);
    }
    return found;
  }

  TestUnit hero;
  Ref<SpawnEnemy> effect;
  int reports = 0;
};

TEST_F(SpawnEnemyTest, CalledEnemiesWalkTheRestOfTheCastersRoadAndGiveNoExperience) {
  const auto caster = Spawn("OrcShaman", {0, 0}, {{-5, 0}, {0, 0}, {5, 0}, {10, 0}});
  // Read before the cast, because the caster is switched off soon after and its road is the
  // measure for the skeletons'.
  const std::size_t roadLeft = caster->GetWaypointsLeft().size();
  Cast(caster, 2);
  ASSERT_EQ(Skeletons().size(), 1u);
  caster->GetObject()->SetActive(false);
  RunSeconds(0.25f);
  ASSERT_EQ(Skeletons().size(), 2u) << "the calls go on without their caster";
  EXPECT_EQ(reports, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(reports, 1);
  for (const auto& skeleton : Skeletons()) {
    EXPECT_FALSE(skeleton->ShouldProvideExp());
    const std::vector<Vec2>& road = skeleton->GetWaypointsPath();
    ASSERT_EQ(road.size(), roadLeft - 1) << "its first waypoint left out";
    // Each skeleton stands 0.5 off the point on the ring, and its whole road is moved by as much,
    // so the road's end lies 0.5 from the caster's end at (10, 0).
    const Vec2 offset = road.back() - Vec2(10, 0);
    EXPECT_NEAR(UtilsClass::DistanceScaled2D(offset, Vec2(0)), 0.5f, 1e-4f)
        << "its road is the caster's, shifted as it stands off the point";
  }
}

TEST_F(SpawnEnemyTest, ACasterAtTheEndOfItsRoadCallsNobody) {
  // The road's one waypoint is where the caster already stands. With no way left to hand on, none
  // of the three is called and the report skips the 0.2 s waits.
  const auto caster = Spawn("OrcShaman", {10, 0}, {{10, 0}});
  Cast(caster, 3);
  EXPECT_TRUE(Skeletons().empty());
  EXPECT_EQ(reports, 1) << "at once";
}

}  // namespace
}  // namespace keepward
