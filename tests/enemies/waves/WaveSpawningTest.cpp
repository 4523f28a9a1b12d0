/*
 * Drives the wave manager through countdowns, spawning, saving and restoring, and checks which
 * units appear, where and when. The fixture builds a run with two paths and subscribes to the
 * manager's events, which fill its lists of times. Tests adjust the map's row or put queues in
 * place, start a countdown with `InitiateSpawnWaves` or `SetSpawnNextWave`, run frames, then
 * compare those lists and the units found in the pool. Times are read once a frame, so they are
 * compared with a tolerance of a few frames.
 */
#include <unordered_set>

#include "enemies/waves/WaveTest.h"
#include "engine/storage/SaveStore.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// A unit as it came out of the pool.
struct Spawned {
  // The time at which a look found the unit, so it can trail the spawning itself by up to a frame.
  float at;
  std::string kind;
  Vec2 start;
};

// Two lanes give locations 0 and 1. Each test starts from wave 0 with no countdown running and may
// still change the row, as the tests do before they start the waves.
class WaveSpawningTest : public WaveTest {
 protected:
  WaveSpawningTest() {
    // The squads go in before `MakeRun`, and `MakeRun` before `Plan()`, which reads the map option
    // that it creates.
    UseSquads({Squad("Pair", {{"Goblin", 2, 1, 1}}, 2, {"Map2_1", "Map2_2", "Map2_3"})});
    MakeRun(2, {Lane(5, 0), Lane(7, 6)});
    for (int wave = 1; wave <= 5; ++wave) Plan()->levelSquadsPool[wave] = {"Pair"};
    MapsDB& row = Row(1, 2);
    // With no variation, each wait lasts as long as its entry says, so the tests can predict spawn
    // times.
    row.EnemySpawnTimerVar = 0;
    // The two countdowns differ, so a test can tell which of them a wave took.
    row.InitialWaveStartTimer = 3;
    row.WaveSpawnTimer = 2;
    waves = MakeWaves(0.2f);
    waves->OnWaveStarted.Subscribe(&listener, [this] { startedAt.push_back(Time::Now()); });
    waves->OnWaveSpawned.Subscribe(&listener, [this] { spawnedAt.push_back(Time::Now()); });
    waves->OnAllWavesSpawned.Subscribe(&listener, [this] { ++allSpawned; });
    // Notes the number as it stands when the event is raised, which is before the new wave is
    // counted: the first entry carries 0 although `WaveNumber` is 1 straight afterwards.
    waves->OnNextWaveSet.Subscribe(&listener, [this] {
      announced.emplace_back(waves->WaveNumber, waves->GetNextWaveSpawnTimer());
    });
  }

  /// The units that have come out of the pool since the last look.
  std::vector<Spawned> NewUnits() {
    std::vector<Spawned> found;
    for (const auto& unit : EnemyPoolManager::Instance->GetObject()->Children()) {
      const auto enemy = unit->GetComponent<EnemyAI>();
      // A unit is reported once only. One that went back to the pool and came out again as the
      // same object would not be listed a second time.
      if (!unit->IsActiveSelf() || seen.contains(enemy)) continue;
      seen.insert(enemy);
      found.push_back(
          {Time::Now(), enemy->GetEnemyType()->enemyId, enemy->GetWaypointsPath().front()});
    }
    return found;
  }
  // Looks after every frame so that each unit gets its own time, and stops at the next
  // `OnWaveSpawned` or when the time is up. Running out of time is not reported here, so callers
  // check the count of units or of `spawnedAt`.
  std::vector<Spawned> WatchUntilSpawned(float seconds) {
    // Units that came out before the first frame, as with a countdown of 0, are taken here with
    // the present time.
    std::vector<Spawned> all = NewUnits();
    const size_t before = spawnedAt.size();
    for (int frame = 0; frame < seconds / kFrame && spawnedAt.size() == before; ++frame) {
      RunFrames();
      const auto more = NewUnits();
      all.insert(all.end(), more.begin(), more.end());
    }
    return all;
  }

  /// As a restore leaves it: these queues, `WaveNumber` waves started before.
  void Restored(int started, OrderedMap<int, SpawnQueue> queues) {
    // `InitiateSpawnWaves` adds one to this, so a test that passes 1 sees wave 2 spawn.
    waves->WaveNumber = started;
    waves->waveLocationIdxsList.clear();
    // The list takes the order in which the queues were given, and has to be filled before they
    // are moved away.
    for (const auto& [location, queue] : queues) waves->waveLocationIdxsList.push_back(location);
    waves->waveLocationsSpawns = std::move(queues);
  }

  Ref<WaveManager> waves;
  // Outlives a replaced manager, so units from before a save are not taken for new ones after the
  // restore.
  std::unordered_set<Ref<EnemyAI>> seen;
  std::vector<float> startedAt;
  std::vector<float> spawnedAt;
  std::vector<std::pair<int, float>> announced;
  int allSpawned = 0;
};

TEST_F(WaveSpawningTest, EachLocationTakesItsEntriesInOrderWithTheirWaitsAndTheOffsetAlternates) {
  Row(1, 2).WaveSpawnTimer = 0;
  // Location 1 is given first to show that the order of the queues, not the index, decides who
  // spawns first. The wait of an entry comes after its unit: the goblin appears at 0, the orc at 2
  // and the skeleton at 4.
  Restored(1, {{1, {{Kind("Goblin"), 2}, {Kind("Orc"), 2}, {Kind("Skeleton"), 5}}},
               {0, {{Kind("Ogre"), 0.005f}, {Kind("Goblin"), 1}}}});
  const float start = Time::Now();
  waves->InitiateSpawnWaves(false);
  ASSERT_THAT(startedAt, ElementsAre(start)) << "a countdown of 0 starts the wave at once";

  const auto units = WatchUntilSpawned(12);
  const auto& paths = waves->GetPathsList();
  ASSERT_EQ(units.size(), 5);
  // In order of appearance. The sign of the offset changes with every unit of the wave, not per
  // location: location 0 begins with a minus because the goblin at location 1 has just taken the
  // plus.
  const struct {
    std::string kind;
    float at;
    Vec2 start;
  } expected[] = {
      {"Goblin", 0, paths[1].front() + Vec2(0.2f)},
      {"Ogre", 0, paths[0].front() - Vec2(0.2f)},
      {"Goblin", 0.01f, paths[0].front() + Vec2(0.2f)},  // a wait is at least 0.01 s
      {"Orc", 2, paths[1].front() - Vec2(0.2f)},
      {"Skeleton", 4, paths[1].front() + Vec2(0.2f)},
  };
  for (size_t i = 0; i < units.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(units[i].kind, expected[i].kind);
    EXPECT_NEAR(units[i].at - start, expected[i].at, 2 * kFrame);
    EXPECT_NEAR(Length(units[i].start - expected[i].start), 0, 1e-5f);
  }
  ASSERT_EQ(spawnedAt.size(), 1);
  // Location 1 waits 2 + 2 + 5 = 9 seconds, location 0 only 0.01 + 1. The wave counts as spawned
  // when the longer of the two is over, 5 seconds after the last unit.
  EXPECT_NEAR(spawnedAt[0] - start, 9, 3 * kFrame) << "after the slowest location's last wait";
  EXPECT_THAT(waves->waveLocationsSpawns.at(1), IsEmpty()) << "the spawning empties the queues";
  EXPECT_FALSE(waves->GetWaveSpawnIndicator(0)->IsActiveSelf()) << "hidden while it spawns";

  // A variation of 0.5 moves a wait of 1 to somewhere from 0.5 to 1.5. Around 0 the same spread
  // would reach below zero, where the floor of 0.01 has to hold. Many draws are made since a
  // single one could fall inside by chance.
  Row(1, 2).EnemySpawnTimerVar = 0.5f;
  for (int i = 0; i < 50; ++i) {
    const float wait = waves->GetNextSpawnTimer(1);
    EXPECT_TRUE(wait >= 0.5f && wait <= 1.5f) << wait;
    EXPECT_GE(waves->GetNextSpawnTimer(0), 0.01f);
  }
}

TEST_F(WaveSpawningTest, TheCountdownRunsTheMapsTimersStopsWhenPausedAndCanBeCutShort) {
  EXPECT_EQ(waves->WaveNumber, 0);
  const float start = Time::Now();
  waves->ForceStartWave();  // before any countdown: forgotten
  waves->InitiateSpawnWaves(true);
  EXPECT_THAT(announced, ElementsAre(Pair(0, 3))) << "the first wave takes the initial timer";
  EXPECT_EQ(waves->WaveNumber, 1) << "counted from the start of its countdown";
  ASSERT_TRUE(RunUntil([&] { return !startedAt.empty(); }, 5));
  EXPECT_NEAR(startedAt[0] - start, 3, 2 * kFrame);
  waves->ForceStartWave();  // while it spawns: no effect, and the next countdown forgets it
  ASSERT_TRUE(RunUntil([&] { return !spawnedAt.empty(); }, 20));
  EXPECT_EQ(waves->WaveNumber, 1);
  EXPECT_FALSE(waves->IsLastWave());

  waves->SetSpawnNextWave();
  EXPECT_THAT(announced, ElementsAre(Pair(0, 3), Pair(1, 2)));
  EXPECT_EQ(waves->WaveNumber, 2);
  // The second wave starts 2 seconds from here and not at once, which also shows that the earlier
  // `ForceStartWave` left nothing behind.
  const float second = Time::Now();
  RunSeconds(1);
  // One second of the countdown has run. The 3 seconds at scale 0 do not move `Time::Now()`, so
  // the wave starts at 2 on that clock and not at 5.
  Time::SetScale(0);
  RunSeconds(3);
  EXPECT_EQ(startedAt.size(), 1) << "a paused game holds the countdown";
  Time::SetScale(1);
  ASSERT_TRUE(RunUntil([&] { return startedAt.size() == 2; }, 5));
  EXPECT_NEAR(startedAt[1] - second, 2, 3 * kFrame) << "counted in game time";
  ASSERT_TRUE(RunUntil([&] { return spawnedAt.size() == 2; }, 20));

  // Cut short: the wave starts in the next frame.
  waves->SetSpawnNextWave();
  // A quarter of the 2 second countdown, so a start in the next frame can only come from the
  // forced one.
  RunSeconds(0.5f);
  waves->ForceStartWave();
  EXPECT_EQ(startedAt.size(), 2);
  RunFrames();
  EXPECT_EQ(startedAt.size(), 3);
  ASSERT_TRUE(RunUntil([&] { return spawnedAt.size() == 3; }, 20));
  // The map has more than three waves, so none of these was the last.
  EXPECT_EQ(allSpawned, 0);
}

TEST_F(WaveSpawningTest, OnlyTheLastWaveAnnouncesThatAllHaveSpawned) {
  Row(1, 2).TotalWavesNumber = 2;
  Row(1, 2).InitialWaveStartTimer = 0;
  Row(1, 2).WaveSpawnTimer = 0;
  // The next wave may be asked for at once, while the last one is still being announced.
  bool firstWasFirst = false;
  // This runs inside the announcement of wave 1 and raises `WaveNumber` to 2, the total. If the
  // manager asked whether the wave was the last only after its listeners had run, it would count
  // wave 1 as the last; the count of 0 below rules that out.
  waves->OnWaveSpawned.Subscribe(&listener, [&] {
    // Wave 2 raises the event too, and must not ask for a third.
    if (waves->WaveNumber != 1) return;
    firstWasFirst = waves->IsFirstWave();
    waves->SetSpawnNextWave();
  });
  waves->InitiateSpawnWaves(true);
  ASSERT_TRUE(RunUntil([&] { return spawnedAt.size() == 1; }, 20));
  EXPECT_TRUE(firstWasFirst);
  EXPECT_EQ(allSpawned, 0);
  EXPECT_TRUE(waves->IsLastWave());
  EXPECT_FALSE(waves->IsFirstWave());
  ASSERT_TRUE(RunUntil([&] { return spawnedAt.size() == 2; }, 20));
  EXPECT_EQ(allSpawned, 1);
}

TEST_F(WaveSpawningTest, ASaveInMidWaveKeepsTheUnspawnedQueueAndCountsTheWaveDownAgain) {
  Row(1, 2).WaveSpawnTimer = 0;
  // Saved at 1.5 seconds: location 1 has spawned at 0 and 1 and would go on at 2, while location 0
  // has nothing queued but is still in its wait of 4.
  Restored(1, {{1, {{Kind("Goblin"), 1}, {Kind("Orc"), 1}, {Kind("Orc"), 1.5f}, {Kind("Ogre"), 2}}},
               {0, {{Kind("Skeleton"), 4}}}});
  waves->InitiateSpawnWaves(false);
  // Uneven on purpose: without saved weights each path starts at 1, so these values can only come
  // back from the save.
  waves->spawnWeights = {{0, 0.25f}, {1, 0.75f}};
  RunSeconds(1.5f);
  ASSERT_EQ(NewUnits().size(), 3) << "the goblin, the skeleton and the first orc";
  // `LoadStateAwake` finds its map through these two entries, and would take the first map without
  // them.
  SaveStore::Save("Act", 1);
  SaveStore::Save("MapN", 2);
  waves->SaveState();
  Destroy(waves->GetObject());

  waves = MakeWaves(0.2f);
  // Only this event is subscribed again, so `spawnedAt` no longer grows and the end of the test
  // runs for a fixed time instead.
  waves->OnWaveStarted.Subscribe(&listener, [this] { startedAt.push_back(Time::Now()); });
  waves->LoadStateAwake();
  // `WaveNumber` was 2 when the state was saved. It comes back one lower because the new countdown
  // adds one again.
  EXPECT_EQ(waves->WaveNumber, 1) << "the wave that was spawning counts down again";
  EXPECT_TRUE(waves->IsFirstWave());
  EXPECT_THAT(Kinds(waves->waveLocationsSpawns.at(1)), ElementsAre("Orc", "Ogre"));
  EXPECT_THAT(Waits(waves->waveLocationsSpawns.at(1)), ElementsAre(1.5f, 2));
  EXPECT_THAT(waves->waveLocationsSpawns.at(0), IsEmpty());
  EXPECT_THAT(waves->waveLocationIdxsList, ElementsAre(1, 0));
  EXPECT_THAT(waves->GetWaveLocationEnemiesList(1),
              ElementsAre(Pair(Kind("Orc"), 1), Pair(Kind("Ogre"), 1)));
  // The waits left at location 1, 1.5 + 2; location 0 has none.
  EXPECT_FLOAT_EQ(waves->GetWaveSpawnTimer(), 3.5f);

  // The run's restore resumes the waves: the countdown starts again from its full length.
  Row(1, 2).WaveSpawnTimer = 2;
  const float resumed = Time::Now();
  startedAt.clear();
  waves->InitiateSpawnWaves(false);
  EXPECT_EQ(waves->WaveNumber, 2);
  EXPECT_TRUE(waves->IsFirstWave()) << "until the restored wave starts";
  EXPECT_TRUE(waves->GetWaveSpawnIndicator(1)->IsActiveSelf());
  // Location 0 is marked as well, though its restored queue is empty.
  EXPECT_TRUE(waves->GetWaveSpawnIndicator(0)->IsActiveSelf());
  EXPECT_EQ(waves->spawnWeights, (OrderedMap<int, float>{{0, 0.25f}, {1, 0.75f}}));
  ASSERT_TRUE(RunUntil([&] { return !startedAt.empty(); }, 5));
  EXPECT_NEAR(startedAt[0] - resumed, 2, 2 * kFrame);
  EXPECT_FALSE(waves->IsFirstWave()) << "once the restored wave starts";
  // The orc comes as the wave starts and the ogre 1.5 seconds later, so 2 seconds take in both.
  RunSeconds(2);
  const auto units = NewUnits();
  ASSERT_EQ(units.size(), 2);
  EXPECT_EQ(units[0].kind, "Orc");
  EXPECT_EQ(units[1].kind, "Ogre");
}

TEST_F(WaveSpawningTest, ARestoreClampsTheWaveAndFallsBackToTheFirstMap) {
  Row(1, 2).InitialWaveStartTimer = 7;
  Row(1, 2).WaveSpawnTimer = 5;
  // The number is held to the map's total and then lowered by one, but not below 0: 3 gives 2, 1
  // gives 0, and 9 on a map of five waves gives 4. A result of 0 takes the initial timer of 7, any
  // other the timer of 5.
  const struct {
    std::optional<int> act, mapN, waveNumber;
    int restored, total;
    float timer;
  } cases[] = {
      {1, 2, 3, 2, 5, 5},
      {1, 2, 1, 0, 5, 7},
      {1, 2, 9, 4, 5, 5},
      {{}, {}, 9, 3, 4, Row(1, 1).WaveSpawnTimer},  // a save without the run's position
      {1, 2, {}, 0, 5, 7},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("wave {}", each.waveNumber.value_or(-1)));
    SaveStore::SetDefaultPath("");
    if (each.act) SaveStore::Save("Act", *each.act);
    if (each.mapN) SaveStore::Save("MapN", *each.mapN);
    if (each.waveNumber) SaveStore::Save("waveNumber", *each.waveNumber);
    waves->LoadStateAwake();
    EXPECT_EQ(waves->WaveNumber, each.restored);
    EXPECT_EQ(waves->totalWavesNumber, each.total);
    EXPECT_FLOAT_EQ(waves->GetNextWaveSpawnTimer(), each.timer);
  }
  // Nothing else saved: no queues and no weights, so each path starts at 1.
  EXPECT_TRUE(waves->waveLocationsSpawns.empty());
  EXPECT_THAT(waves->waveLocationIdxsList, IsEmpty());
  waves->InitiateSpawnWaves(false);
  // One weight for each of the two lanes of the fixture.
  EXPECT_EQ(waves->spawnWeights, (OrderedMap<int, float>{{0, 1}, {1, 1}}));
  EXPECT_EQ(waves->WaveNumber, 1);
}

}  // namespace
}  // namespace keepward
