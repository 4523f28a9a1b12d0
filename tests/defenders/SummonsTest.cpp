/*
 * Follows a summon from its pool to the field and back, and through a save and a load. The fixture
 * makes the hero and a filled pool, and Cast dresses a pooled unit as a skill would, with stats, a
 * reach and a lifetime. Units are reused, so much of what is tested is that nothing of one cast is
 * left in the next: not its stat values, its wounds, its effects or its size. A saved summon is
 * restored from the list of active ones and from keys numbered for each unit.
 */
#include "core/master_data/DataContainer.h"
#include "core/util/UtilsClass.h"
#include "defenders/HeroTest.h"
#include "defenders/data/SummonSO.h"
#include "defenders/summons/AutoDestroyInTime.h"
#include "defenders/summons/SaveSummonsVFX.h"
#include "defenders/summons/SummonHolder.h"
#include "defenders/summons/SummonPoolManager.h"
#include "defenders/summons/SummonStatModifiers.h"
#include "defenders/summons/SummonerVFXManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/storage/SaveStore.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// The game's hero and its summon pool, whose pools are filled as behind the loading screen.
class SummonsTest : public HeroTest {
 protected:
  SummonsTest() {
    // The hero comes first because a cast's numbers grow with his level, which is 1 unless a test
    // sets another.
    MakeHero();
    pool = Make(
               "components: {SummonPoolManager: {summons: [summons/Barbarian, "
               "summons/Valkyrie]}, SaveSummonsVFX: {}}")
               ->GetComponent<SummonPoolManager>();
    RunFrames();
    pool->StartRoutine(pool->InitializeScene());
    RunFrames();
  }

  static Ref<SummonSO> Kind(std::string_view id) { return Content().Find<SummonSO>(id); }

  /// What a summon skill does when it casts one, as far as the summon's own parts go: its kind's
  /// numbers grown with the hero's level, a reach to notice foes in, and a lifetime.
  Ref<SceneObject> Cast(std::string_view id, Vec2 at, float lifetime = 10) {
    const auto kind = Kind(id);
    const auto unit = pool->GetSummon(kind, at);
    const auto mods = unit->GetComponent<SummonStatModifiers>();
    // Must come before any value is added: the calls below add to the unit's records, and a unit
    // from the pool may still hold those of its last cast.
    mods->InitializeSummon();
    // These three grow with the hero: the kind's base and its growth for each level above 1, so
    // 100 health and 20 a level give 160 at level 4.
    for (const Stat stat : {Stat::HP, Stat::AttackPower, Stat::Armor}) {
      mods->AddHeroLevelScalingStatsToSummons(stat, kind->GetBaseStat(stat),
                                              kind->GetPerLevelStat(stat));
    }
    // These three are the same at any level of the hero.
    for (const Stat stat : {Stat::AttackSpeed, Stat::MovementSpeed, Stat::AttackRangeRadius}) {
      mods->ApplyAdditiveStatsSummons(stat, kind->GetBaseStat(stat));
    }
    mods->ApplyAdditiveStatsSummons(Stat::SetTargetRadius, 4);
    // Once, after the last value, so that the stats are worked out from the full records.
    mods->UpdateStats();
    unit->GetComponent<AutoDestroyInTime>()->SetDestroyDelay(lifetime);
    RunFrames();
    return unit;
  }

  static float StatOf(const Ref<SceneObject>& unit, Stat stat) {
    return unit->GetComponent<StatsSystem>()->GetStat(stat);
  }
  static Ref<HealthSystem> HealthOf(const Ref<SceneObject>& unit) {
    return unit->GetComponent<HealthSystem>();
  }

  Ref<SummonPoolManager> pool;
};

TEST_F(SummonsTest, ASummonFightsBesideTheHeroThenFallsAndReturnsToItsPoolAfterItsDeathClip) {
  const auto barbarians = Kind("Barbarian");
  EXPECT_EQ(pool->GetCurrentPoolSize(barbarians), 5);
  EXPECT_EQ(pool->GetCurrentPoolSize(Kind("Valkyrie")), 5);
  // Stands 1.5 from the summon, inside the reach of 4 that Cast gives, with health enough to
  // outlast a 4 s fight.
  const auto enemy = Dummy({1.5f, 0}, 2000);

  const auto barbarian = Cast("Barbarian", {0, 0}, 4);
  EXPECT_EQ(pool->GetCurrentPoolSize(barbarians), 4);
  EXPECT_EQ(barbarian->Position(), Vec2(0, 0));
  EXPECT_EQ(StatOf(barbarian, Stat::HP), 100) << "a hero of level 1 adds nothing to the row";
  EXPECT_EQ(HealthOf(barbarian)->GetHealthAmount(), 100);
  EXPECT_EQ(StatOf(barbarian, Stat::AttackPower), 14);
  EXPECT_THAT(pool->GetAllActiveSummons(), ElementsAre(barbarian));

  ASSERT_TRUE(RunUntil([&] { return enemy.Health() < 2000; }, 3)) << "it finds the enemy and hits";

  ASSERT_TRUE(RunUntil([&] { return HealthOf(barbarian)->IsDead(); }, 4)) << "its time runs out";
  EXPECT_TRUE(barbarian->IsActiveSelf()) << "it lies there while its death clip plays";
  // A dead summon stops counting as active at once, though its object stays up until the clip
  // ends.
  EXPECT_THAT(pool->GetAllActiveSummons(), testing::IsEmpty());
  const float clip =
      UtilsClass::GetAnimationClipDuration(*barbarian->GetComponentInChildren<Animator>(), "Death");
  // The clip's length is read from the animator, and the wait below is 0.2 s shorter than it, so a
  // clip that could not be measured has to stop the test here.
  ASSERT_GT(clip, 0.3f);
  RunSeconds(clip - 0.2f);
  EXPECT_TRUE(barbarian->IsActiveSelf());
  // From 0.2 s before the clip's end to 0.2 s after it.
  RunSeconds(0.4f);
  EXPECT_FALSE(barbarian->IsActiveSelf());
  // Where units wait while they are in the pool, far from the field.
  EXPECT_EQ(barbarian->Position(), Vec2(999, 999));
  EXPECT_EQ(pool->GetCurrentPoolSize(barbarians), 5);

  // The pool hands out its waiting units in turn, so the fifth cast from now is this one again.
  const std::size_t units = pool->GetObject()->Children().size();
  Ref<SceneObject> again;
  // Four were waiting when it came back and it queued behind them. The four cast before it stay
  // out, so the fifth cast empties the pool without needing a new unit.
  for (int i = 0; i < 5 && again != barbarian; ++i) again = Cast("Barbarian", {1, 1});
  ASSERT_EQ(again, barbarian);
  EXPECT_EQ(pool->GetObject()->Children().size(), units) << "no unit was made";
  EXPECT_EQ(HealthOf(again)->GetHealthAmount(), 100) << "whole again";
  EXPECT_EQ(StatOf(again, Stat::AttackPower), 14) << "its last cast's values are gone";
}

TEST_F(SummonsTest, APoolGrowsToTheMostOfItsKindEverOutAtOnce) {
  std::vector<Ref<SceneObject>> out;
  out.reserve(6);
  // Five wait at the start, so the sixth has to be made, and the pool keeps it afterwards.
  for (int i = 0; i < 6; ++i) out.push_back(Cast("Valkyrie", {float(i), 2}));
  EXPECT_EQ(pool->GetCurrentPoolSize(Kind("Valkyrie")), 0);
  EXPECT_EQ(pool->GetAllActiveSummons().size(), 6u);
  for (const auto& unit : out) pool->ReturnSummonToPool(unit);
  // Were it queued again, the count would be 7 and one unit could be handed to two casts.
  pool->ReturnSummonToPool(out.front());
  EXPECT_EQ(pool->GetCurrentPoolSize(Kind("Valkyrie")), 6)
      << "a unit already back is not queued twice";
}

TEST_F(SummonsTest, TheLifetimeIsAtLeastASecondAndStandsStillWhileTheGameIsPaused) {
  const auto unit = Cast("Barbarian", {0, 3});
  const auto lifetime = unit->GetComponent<AutoDestroyInTime>();
  // Both a short and a negative delay are raised to 1 s.
  lifetime->SetDestroyDelay(0.3f);
  EXPECT_FLOAT_EQ(lifetime->GetDestroyDelay(), 1);
  lifetime->SetDestroyDelay(-5);
  EXPECT_FLOAT_EQ(lifetime->GetDestroyDelay(), 1);

  // Two seconds at a scale of 0 are twice the lifetime left, yet the delay, which counts down the
  // time that remains, does not move.
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_FLOAT_EQ(lifetime->GetDestroyDelay(), 1);
  EXPECT_FALSE(HealthOf(unit)->IsDead());
  Time::SetScale(1);
  // 0.9 s and then 0.2 s more fall on either side of the one second left.
  RunSeconds(0.9f);
  EXPECT_FALSE(HealthOf(unit)->IsDead());
  RunSeconds(0.2f);
  EXPECT_TRUE(HealthOf(unit)->IsDead());
}

TEST_F(SummonsTest, ASummonKilledBeforeItsTimeIsReturnedOnceAndNotKilledAgain) {
  const auto unit = Cast("Valkyrie", {0, 3}, 5);
  int deaths = 0;
  HealthOf(unit)->OnDied.Subscribe(&listener, [&] { ++deaths; });
  HealthOf(unit)->Damage(10000);
  ASSERT_TRUE(RunUntil([&] { return !unit->IsActiveSelf(); }, 3));
  // Runs past the 5 s lifetime with the unit already in the pool, where a timer still going would
  // kill it a second time.
  RunSeconds(5);
  EXPECT_EQ(deaths, 1);
  // Five and not six: its death returned it, and the end of its time did not return it again.
  EXPECT_EQ(pool->GetCurrentPoolSize(Kind("Valkyrie")), 5);
}

TEST_F(SummonsTest, ASavedSummonComesBackWithItsAdditiveAndPercentageValuesEachOnce) {
  stats->ManualSetUpCurrentLevel(4);
  const auto barbarian = Cast("Barbarian", {1, 1}, 8);
  const auto mods = barbarian->GetComponent<SummonStatModifiers>();
  // Two halves add up to 1, which doubles the power; they are not multiplied into 2.25.
  mods->ApplyAPercentageStatsSummons(Stat::AttackPower, 0.5f);
  mods->ApplyAPercentageStatsSummons(Stat::AttackPower, 0.5f);
  mods->UpdateStats();
  EXPECT_FLOAT_EQ(mods->GetPercentageRecord().at(Stat::AttackPower), 1);
  EXPECT_FLOAT_EQ(mods->GetAdditiveRecord().at(Stat::HP), 160)
      << "100, and 20 for each level above 1";
  // Dead but not yet returned when the state is saved, to show that the save goes by who is alive.
  const auto fallen = Cast("Barbarian", {2, 2});
  HealthOf(fallen)->Damage(10000);
  const auto valkyrie = Cast("Valkyrie", {3, 3});
  // Wounded, so that a health brought back from the save can be told from a full one.
  HealthOf(barbarian)->Damage(60);
  RunFrames();

  // What a restored summon must have in common with the one that was saved.
  struct Seen {
    float hp, power, armour, speed, range;
    int health;
  };
  const auto seen = [](const Ref<SceneObject>& unit) {
    return Seen{StatOf(unit, Stat::HP),
                StatOf(unit, Stat::AttackPower),
                StatOf(unit, Stat::Armor),
                StatOf(unit, Stat::MovementSpeed),
                StatOf(unit, Stat::AttackRangeRadius),
                HealthOf(unit)->GetHealthAmount()};
  };
  const Seen before = seen(barbarian);
  EXPECT_FLOAT_EQ(before.hp, 160);
  // Growth comes first and the percentage after it: 14 + 3 * 3 = 23, doubled to 46.
  EXPECT_FLOAT_EQ(before.power, (14 + 3 * 3) * 2);
  const int healthBefore = before.health;

  pool->SaveState();
  using Entry = std::tuple<std::string, int, Vec2>;
  // An entry holds the kind's id, the unit's number and its place. The number leads to the keys of
  // the unit's parts: number 1 goes with "summon1".
  auto saved = SaveStore::Load("activeSummons", std::vector<Entry>());
  EXPECT_THAT(saved, ElementsAre(FieldsAre("Barbarian", 1, Vec2(1, 1)),
                                 FieldsAre("Valkyrie", 2, Vec2(3, 3))))
      << "the fallen one is left out";

  // Another scene's pool, as after a relaunch: every unit parked and blank.
  for (const auto& unit : {barbarian, valkyrie}) {
    // Blanked before it is parked, so that whatever the load shows can only have come from the
    // save.
    unit->GetComponent<SummonStatModifiers>()->InitializeSummon();
    pool->ReturnSummonToPool(unit);
  }
  // Put in front of the others, so that a load which stopped at an unknown kind would bring back
  // nobody; its number 9 shares no keys with 1 or 2.
  saved.insert(saved.begin(), Entry{"Dragon", 9, Vec2(0, 0)});
  SaveStore::Save("activeSummons", saved);
  pool->LoadStateStart();
  RunFrames();

  const auto restored = pool->GetAllActiveSummons();
  ASSERT_EQ(restored.size(), 2u) << "the unknown kind is skipped, and the rest come back";
  // Found by its kind, so the test does not lean on the order in which the units come back.
  const auto first = *std::ranges::find_if(restored, [](const Ref<SceneObject>& unit) {
    return unit->GetComponent<SummonHolder>()->GetSummon() == Kind("Barbarian");
  });
  // Restoring a part twice does not count its values twice.
  first->GetComponent<SummonStatModifiers>()->LoadState("summon1");
  EXPECT_EQ(first->Position(), Vec2(1, 1));
  const Seen after = seen(first);
  EXPECT_FLOAT_EQ(after.hp, before.hp);
  EXPECT_FLOAT_EQ(after.power, before.power);
  EXPECT_FLOAT_EQ(after.armour, before.armour);
  EXPECT_FLOAT_EQ(after.speed, before.speed);
  EXPECT_FLOAT_EQ(after.range, before.range);
  EXPECT_EQ(after.health, healthBefore);
  // The delay saved is the time that was left: the 8 s of the cast less the few frames run since.
  EXPECT_NEAR(first->GetComponent<AutoDestroyInTime>()->GetDestroyDelay(), 8, 0.2f);
}

TEST_F(SummonsTest, ASummonSavedDeadIsReturnedAtOnce) {
  SaveStore::Save("activeSummons",
                  std::vector<std::tuple<std::string, int, Vec2>>{{"Valkyrie", 1, Vec2(1, 1)}});
  // The health key of unit number 1, written by hand as a summon that was dead when saved.
  SaveStore::Save("summon1_healthAmount", 0);
  pool->LoadStateStart();
  // No frame has run since the load, so the dead one was returned within that call, without
  // waiting for a death clip.
  EXPECT_THAT(pool->GetAllActiveSummons(), testing::IsEmpty());
  EXPECT_EQ(pool->GetCurrentPoolSize(Kind("Valkyrie")), 5);
}

TEST_F(SummonsTest, ACastShowsOnlyItsSkillsEffectsAndSizeAndReusesItsCopies) {
  const auto memory = FindOfType<SaveSummonsVFX>();
  const Template glow = Template::Named("effects/GroundRing");
  int added = 0;
  memory->OnVFXAdded.Subscribe(&listener, [&] { ++added; });
  memory->AddVFX(glow, "SpawnBarbarian");
  // Scales for one skill add up: twice 0.1 makes the unit 1.2 times its size.
  memory->AddSummonScale(0.1f, "SpawnBarbarian");
  memory->AddSummonScale(0.1f, "SpawnBarbarian");
  EXPECT_EQ(memory->GetVFXList("SpawnValkyrie").size(), 0u);
  EXPECT_EQ(memory->GetVFXList("Unknown").size(), 0u);

  const auto unit = Cast("Barbarian", {0, 0});
  const auto looks = unit->GetComponent<SummonerVFXManager>();
  const Vec2 size = unit->LocalScale();
  looks->InitializeVFXSkill("SpawnBarbarian");
  EXPECT_NEAR(unit->LocalScale().x, size.x * 1.2f, 1e-5f);
  ASSERT_EQ(looks->GetInstantiatedVFXCount(), 1);
  // A skill with no effects or scale of its own puts the unit back to its plain size, as the same
  // unit may serve another skill next.
  looks->InitializeVFXSkill("SpawnValkyrie");
  EXPECT_EQ(unit->LocalScale(), size);
  looks->InitializeVFXSkill("SpawnBarbarian");
  EXPECT_EQ(looks->GetInstantiatedVFXCount(), 1) << "the copy it made is shown again";

  // With no skill named, the effect goes to the summon skills together: SpawnRandom now has one,
  // and SpawnBarbarian this one beside its own.
  memory->AddVFX(glow);
  EXPECT_EQ(memory->GetVFXList("SpawnRandom").size(), 1u);
  EXPECT_EQ(memory->GetVFXList("SpawnBarbarian").size(), 2u);
  // One for each call of AddVFX; the scales raise nothing.
  EXPECT_EQ(added, 2) << "once for all the summon skills";
}

TEST_F(SummonsTest, AKindTakesItsFirstRowAndTheSameNumbersAtEveryLevel) {
  // The table is shared by whatever reads the game's data, so the row added here is taken off
  // again at the end.
  auto& rows = const_cast<DataContainer&>(DataContainer::Get()).summonsData;
  // Comes after the game's own row for the same id, and its 999 must not win.
  rows.push_back({.SummonId = "Barbarian", .HP = 999});
  const auto kind = Kind("Barbarian");
  EXPECT_EQ(kind->GetBaseStat(Stat::HP), 100);
  EXPECT_EQ(kind->GetBaseStat(Stat::HP, 7), 100);
  // A stat for which the row has no number reads as 0, both as a base and as growth.
  EXPECT_EQ(kind->GetBaseStat(Stat::CriticalChance), 0);
  EXPECT_EQ(kind->GetPerLevelStat(Stat::HP), 20);
  EXPECT_EQ(kind->GetPerLevelStat(Stat::AttackSpeed), 0);
  rows.pop_back();
}

}  // namespace
}  // namespace keepward
