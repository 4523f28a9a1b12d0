/*
 * Checks that units are put into the enemy pools ahead of a wave, spread over time, and that the
 * trial wave manager gets through a wave without enemies. The pool tests announce counts through
 * the wave manager's event, let game time pass and read the pool sizes. A pool is filled up to
 * four fifths of the announced count, rounded up, less what it already holds.
 */
#include "enemies/waves/EnemyPoolPrewarmer.h"
#include "enemies/waves/WaveSpawnAllSquads.h"
#include "enemies/waves/WaveTest.h"

namespace keepward {
namespace {

class EnemyPoolPrewarmerTest : public WaveTest {
 protected:
  EnemyPoolPrewarmerTest() {
    MakeRun(1, {Lane(5, 0)});
    waves = MakeWaves();
    Make("components: {EnemyPoolPrewarmer: {waitBetweenInstantiations: 0.1}}");
    RunFrames();
  }

  /// Announces a wave of these counts, as its composition would.
  void Announce(WaveManager::EnemyCounts counts) {
    // The counts go in before the event is raised, since whoever listens finds them on the
    // manager.
    waves->waveEnemiesQuantityDict = std::move(counts);
    waves->RaiseOnNextWaveSet();
  }
  static int Waiting(std::string_view kind) {
    return EnemyPoolManager::Instance->GetCurrentPoolSize(Kind(kind));
  }

  Ref<WaveManager> waves;
};

TEST_F(EnemyPoolPrewarmerTest, ItMakesFourFifthsOfEachKindOneAtATime) {
  // The targets are ceil(4.0) = 4, ceil(2.4) = 3 and ceil(0.8) = 1. Those 8 units need seven waits
  // of 0.1 s, which fit in the 1.2 s that the test lets pass.
  Announce({{Kind("Goblin"), 5}, {Kind("Orc"), 3}, {Kind("Ogre"), 1}});
  EXPECT_EQ(Waiting("Goblin"), 1) << "the first at once";
  RunSeconds(0.2f);
  EXPECT_EQ(Waiting("Goblin"), 3) << "then one every 0.1 s";
  RunSeconds(1);
  EXPECT_EQ(Waiting("Goblin"), 4);
  EXPECT_EQ(Waiting("Orc"), 3) << "ceil of 2.4";
  EXPECT_EQ(Waiting("Ogre"), 1);

  // A kind whose pool holds enough already gets none; one that is short gets the rest.
  Announce({{Kind("Goblin"), 4}, {Kind("Orc"), 5}});
  // Four goblins call for ceil(3.2) = 4, which are there; five orcs call for 4, so one joins the 3
  // waiting.
  RunSeconds(1);
  EXPECT_EQ(Waiting("Goblin"), 4);
  EXPECT_EQ(Waiting("Orc"), 4);
}

TEST_F(EnemyPoolPrewarmerTest, APausedGameHoldsItAfterTheFirstUnit) {
  // The first unit needs no wait and comes even at scale 0. The waits between units run on scaled
  // time, so the rest follow once the scale is back at 1.
  Time::SetScale(0);
  Announce({{Kind("Goblin"), 5}});
  RunSeconds(1);
  EXPECT_EQ(Waiting("Goblin"), 1);
  Time::SetScale(1);
  RunSeconds(1);
  EXPECT_EQ(Waiting("Goblin"), 4);
}

TEST_F(EnemyPoolPrewarmerTest, TheTrialWaveManagerSpawnsItsSingleEmptyWave) {
  // The fixture's manager goes first, so the trial manager is the one left running.
  Destroy(waves->GetObject());
  const auto trial = Make(R"(
components: {WaveSpawnAllSquads: {maxDifficulty: 10}}
children: {nextWavePositionIndicator: {}}
)")
                         ->GetComponent<WaveSpawnAllSquads>();
  RunFrames();
  EXPECT_EQ(trial->totalWavesNumber, 1);
  EXPECT_TRUE(trial->spawnSquads.empty());
  int spawned = 0;
  trial->OnWaveSpawned.Subscribe(&listener, [&] { ++spawned; });
  // Without a countdown the wave can spawn within the few frames run below.
  Row(1, 1).InitialWaveStartTimer = 0;
  trial->InitiateSpawnWaves(true);
  RunFrames();
  EXPECT_EQ(spawned, 1);
  EXPECT_EQ(trial->totalWavesNumber, Row(1, 1).TotalWavesNumber) << "from the map, once set up";
  // The empty wave still has an entry for location 0, with an empty queue; at() would fail if the
  // entry were absent.
  EXPECT_TRUE(trial->waveLocationsSpawns.at(0).empty());
  EXPECT_TRUE(trial->GetWaveEnemiesList().empty());
}

}  // namespace
}  // namespace keepward
