/*
 * Checks how the wave manager composes a wave: how many paths it uses and which, the difficulty
 * budget of a location, the squads that fill it, their timing, and where bosses, the elite and the
 * rich goblin join. Level starts a run, overwrites its plan and builds the manager; Compose then
 * sets the count of started waves and has the next one composed. Much of this is random, so tests
 * repeat the draw and check limits that hold for any outcome, or call a single step with fixed
 * input.
 */
#include "enemies/waves/WaveTest.h"

namespace keepward {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

class WaveCompositionTest : public WaveTest {
 protected:
  // Scouts have difficulty 2 and last 0.5 + 2 = 2.5 s; Brutes have difficulty 3 and last 3 s.
  // Their kinds do not overlap, so the squads behind a wave can be worked out from its goblins and
  // orcs.
  WaveCompositionTest() {
    UseSquads({Squad("Scouts", {{"Goblin", 2, 0.5f, 2}}, 2, AllWaves()),
               Squad("Brutes", {{"Orc", 1, 0, 3}}, 3, AllWaves())});
  }

  static std::vector<std::string> AllWaves() {
    std::vector<std::string> all;
    for (int map = 1; map <= 5; ++map) {
      // A map has three waves more than its number, from 4 on map 1 to 8 on map 5.
      for (int wave = 1; wave <= 3 + map; ++wave) all.push_back(fmt::format("Map{}_{}", map, wave));
    }
    return all;
  }

  /// Map `mapN` with paths of so many waypoints, each wave planning both squads.
  Ref<WaveManager> Level(int mapN, const std::vector<int>& waypoints, int act = 1) {
    std::vector<WaypointPath> paths;
    paths.reserve(waypoints.size());
    // The number of paths built so far serves as the index of the next, which sets the lanes 3
    // apart: 0, 3, 6.
    for (const int n : waypoints) paths.push_back(Lane(n, static_cast<float>(paths.size()) * 3));
    MakeRun(mapN, paths, act);
    for (int wave = 1; wave <= Row(act, mapN).TotalWavesNumber; ++wave) {
      // The plan is filled by hand for each wave of the map, before the manager exists to read it.
      Plan()->levelSquadsPool[wave] = {"Scouts", "Brutes"};
    }
    const auto waves = MakeWaves();
    waves->InitializeNewWavesMap();
    return waves;
  }

  /// Composes the wave that comes after `started` waves.
  static void Compose(const Ref<WaveManager>& waves, int started) {
    // WaveNumber holds the waves already started, so 0 composes wave 1 and 6 composes wave 7.
    waves->WaveNumber = started;
    waves->SetNextWave();
  }

  static int SumOfWaits(const SpawnQueue& queue) {
    float sum = 0;
    for (const auto& spawn : queue) sum += spawn.timeAfterSpawn;
    return static_cast<int>(sum);
  }
};

TEST_F(WaveCompositionTest, TheNumberOfLocationsGrowsWithTheWavesAndTheLastUsesAllThatItMay) {
  const struct {
    int act, map, paths, started;
    // The numbers of locations that have to turn up over the 40 draws. An unlisted number fails
    // the case, and so does a listed one that never comes.
    std::set<size_t> counts;
  } cases[] = {
      {1, 1, 3, 0, {1}},    {1, 2, 3, 1, {1}},    {1, 3, 3, 0, {1}},
      {1, 4, 3, 0, {1, 2}}, {1, 3, 3, 2, {1, 2}}, {1, 5, 3, 6, {1, 2, 3}},
      {1, 2, 3, 4, {3}},    {0, 1, 3, 2, {2}},    {1, 1, 1, 3, {1}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("act {} map {}, {} paths, {} started", each.act, each.map, each.paths,
                             each.started));
    // The round brackets matter: this is each.paths paths of 5 waypoints.
    const auto waves = Level(each.map, std::vector<int>(each.paths, 5), each.act);
    std::set<size_t> counts;
    for (int i = 0; i < 40; ++i) {
      Compose(waves, each.started);
      counts.insert(waves->waveLocationIdxsList.size());
      EXPECT_EQ(
          std::set(waves->waveLocationIdxsList.begin(), waves->waveLocationIdxsList.end()).size(),
          waves->waveLocationIdxsList.size())
          << "a path is drawn once";
    }
    EXPECT_EQ(counts, each.counts);
    // The manager is removed before the next case builds its own.
    Destroy(waves->GetObject());
  }
}

TEST_F(WaveCompositionTest, TheBudgetIsAFactorOfTheWavesHardestSquad) {
  const auto waves = Level(2, {5});
  EXPECT_FLOAT_EQ(waves->CalculateWaveDifficulty(2, 3), 3.1f * 3);
  // The boss flag is set on the row before Level builds the manager for map 3.
  Row(1, 3).HasBoss = true;
  const auto third = Level(3, {5});
  EXPECT_FLOAT_EQ(third->CalculateWaveDifficulty(3, 2), 3.5f * 3);
  // 3 is the difficulty of Brutes, the hardest squad. Wave 2 has the factor 3.1 + 0.2 * 2 = 3.5;
  // wave 6 has 4.3, so its budget is 12.9, and 10.32 after the boss's share.
  EXPECT_FLOAT_EQ(third->CalculateWaveDifficulty(3, 6), (3.1f + 0.2f * 6) * 3 * 0.8f)
      << "the boss takes a fifth of the last wave";
  EXPECT_FLOAT_EQ(WaveManager::CalculateWaveDifficulty(3, 2, 0.5f, 1.5f), 6);
}

TEST_F(WaveCompositionTest, ALocationDrawsThePlansSquadsUntilItsBudgetIsReached) {
  const auto waves = Level(2, {5});
  for (const float budget : {1.0f, 4.0f, 9.3f, 20.0f}) {
    SCOPED_TRACE(budget);
    for (int i = 0; i < 20; ++i) {
      const auto squads = waves->SelectSquadsLocation(budget, {"Scouts", "Brutes"});
      float sum = 0;
      for (const auto& squad : squads) sum += Squads().GetSquadDifficulty(squad);
      // The check also guards back() below: with a budget of 1 or more, a sum that reaches it
      // means at least one squad. For a budget of 4, Scouts and then Brutes give 5, where 2 was
      // still short.
      ASSERT_GE(sum, budget);
      EXPECT_LT(sum - Squads().GetSquadDifficulty(squads.back()), budget)
          << "only the last overshoots";
    }
  }
  EXPECT_THAT(waves->SelectSquadsLocation(0, {"Scouts"}), IsEmpty());
  // Plans that could never fill a budget leave the location empty instead of drawing forever.
  EXPECT_THAT(waves->SelectSquadsLocation(5, {}), IsEmpty());
  // An unknown squad has difficulty 0, so drawing it would never bring the sum closer to the
  // budget.
  EXPECT_THAT(waves->SelectSquadsLocation(5, {"Dragons"}), IsEmpty());

  // The whole wave: one location on the single path, which holds what its squads bring.
  Compose(waves, 0);
  ASSERT_THAT(waves->waveLocationIdxsList, ElementsAre(0));
  const SpawnQueue& queue = waves->waveLocationsSpawns.at(0);
  const int goblins = static_cast<int>(std::ranges::count(Kinds(queue), "Goblin"));
  const int orcs = static_cast<int>(std::ranges::count(Kinds(queue), "Orc"));
  // Goblins come from Scouts in pairs, so an odd number would mean a squad was cut short.
  EXPECT_EQ(goblins % 2, 0);
  // A goblin stands for 1 point, half of Scouts' 2, and an orc for the 3 of Brutes. The sum
  // reaches the budget of 9.3 and exceeds it by less than the 3 of the hardest squad.
  const float sum = goblins + 3.0f * orcs;
  EXPECT_GE(sum, 3.1f * 3);
  EXPECT_LT(sum, 3.1f * 3 + 3);
  EXPECT_EQ(waves->GetWaveLocationEnemiesList(0), waves->GetWaveEnemiesQuantityDict());
  EXPECT_EQ(waves->GetWaveEnemiesQuantityDict().value_or(Kind("Goblin"), 0), goblins);
  EXPECT_EQ(waves->GetWaveEnemiesQuantityDict().value_or(Kind("Orc"), 0), orcs);
  EXPECT_THAT(waves->GetWaveLocationEnemiesList(1), IsEmpty()) << "not a location of the wave";
  // Waits after the last unit count too. With 4 goblins and 2 orcs, a sum of 10, the wave lasts
  // 2.5 * 4 / 2 + 3 * 2 = 11 s.
  EXPECT_FLOAT_EQ(waves->GetWaveSpawnTimer(), 2.5f * goblins / 2 + 3.0f * orcs);
}

TEST_F(WaveCompositionTest, TheRichGoblinComesBeforeTheMiddleSquadAndTheWaitsFollowTheWave) {
  const auto waves = Level(2, {5});
  const auto goblin = Kind("RichGoblin");
  const struct {
    std::vector<std::string> squads;
    std::vector<std::string> kinds;
  } cases[] = {
      {{"Brutes", "Brutes", "Brutes"}, {"Orc", "RichGoblin", "Orc", "Orc"}},
      {{"Brutes", "Brutes"}, {"Orc", "RichGoblin", "Orc"}},
      {{"Brutes"}, {"RichGoblin", "Orc"}},
      {{}, {}},
  };
  for (const auto& each : cases) {
    EXPECT_THAT(Kinds(waves->QueueSelectedSquads(each.squads, goblin)),
                testing::ElementsAreArray(each.kinds));
  }

  Row(1, 2).WaveDeltaSpawnSpeed = 0.1f;
  Row(1, 2).SpawnTimeMultiplier = 2;
  // The map is set up again so that the two row values just changed take effect.
  waves->InitializeNewWavesMap();
  const struct {
    int started;
    size_t locations;
    float factor;
  } timings[] = {
      {0, 1, 1},    {3, 1, 0.7f}, {7, 1, 0.5f}, {0, 2, 1.5f},
      {0, 3, 1.8f}, {0, 5, 2.2f}, {0, 6, 2.5f}, {2, 4, 0.8f * 2},
  };
  for (const auto& each : timings) {
    SCOPED_TRACE(fmt::format("{} started, {} locations", each.started, each.locations));
    waves->WaveNumber = each.started;
    // Only the number of locations matters for the timing, so they may all be path 0.
    waves->waveLocationIdxsList = std::vector<int>(each.locations, 0);
    // The 3 s of Brutes are multiplied by the factor and by the SpawnTimeMultiplier of 2: with 2
    // started and 4 locations, 3 * 1.6 * 2 = 9.6 s.
    EXPECT_THAT(Waits(waves->QueueSelectedSquads({"Brutes"}, nullptr)),
                ElementsAre(testing::FloatEq(3 * each.factor * 2)));
  }
  // The last wave of a map with a boss takes twice as long.
  Row(1, 2).HasBoss = true;
  // Four started waves make the fifth, the last of map 2, the next one: its factor is 1 - 0.4 =
  // 0.6, so the wait is 3 * 0.6 * 2 * 2 = 7.2 s.
  waves->WaveNumber = 4;
  waves->waveLocationIdxsList = {0};
  EXPECT_THAT(Waits(waves->QueueSelectedSquads({"Brutes"}, nullptr)),
              ElementsAre(testing::FloatEq(3 * 0.6f * 2 * 2)));
}

TEST_F(WaveCompositionTest, BossesTheEliteAndTheRichGoblinLeadOnTheLongestPath) {
  // Path 1 has the most waypoints, 9, so the special enemies belong there.
  const auto waves = Level(5, {5, 9, 7});
  Plan()->bossSpawn = Kind("LichKing");
  Plan()->eliteSpawn = Kind("SkeletonKnight");
  Plan()->richGoblinSpawn = Kind("RichGoblin");
  Plan()->richGoblinSpawnWave = 2;
  int bossWavesSet = 0;
  waves->OnBossWaveSet.Subscribe(&listener, [&] { ++bossWavesSet; });
  const auto third = Content().Catalogue<EnemyTypeListSO>()->GetMapBoss(3);

  const struct {
    // Wave 5 has no leader, wave 6 brings the elite, wave 7 the boss of map 3 and wave 8 the map's
    // own boss. The elite's wave does not raise the boss event.
    int wave;
    Ref<EnemyTypeSO> leader;
    int bossWaves;
  } cases[] = {{5, {}, 0}, {6, Kind("SkeletonKnight"), 0}, {7, third, 1}, {8, Kind("LichKing"), 1}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.wave);
    bossWavesSet = 0;
    Compose(waves, each.wave - 1);
    const auto first = waves->waveLocationsSpawns.begin();
    if (!each.leader) {
      // Path 1 may not be drawn in this wave; the empty default then passes, as Each holds for an
      // empty list.
      EXPECT_THAT(Kinds(waves->waveLocationsSpawns.value_or(1, {})),
                  Each(testing::AnyOf("Goblin", "Orc")));
      continue;
    }
    // The leader's path is the first entry even when path 0 is used too, as in the last wave, so
    // the entries are not in the order of path numbers.
    EXPECT_EQ(first->first, 1) << "the longest path";
    EXPECT_EQ(first->second.front(), (keepward::Spawn{each.leader, Row(1, 5).BossWaitTime}));
    EXPECT_EQ(waves->GetWaveEnemiesQuantityDict().value_or(each.leader, 0), 1);
    EXPECT_FALSE(std::ranges::count(waves->GetWaveEnemiesList(), each.leader)) << "not a squad's";
    EXPECT_EQ(bossWavesSet, each.bossWaves);
    EXPECT_TRUE(waves->GetWaveSpawnIndicator(1)->IsActiveSelf());
  }
  // The last wave uses every path, so the boss is followed by the squads of its path.
  EXPECT_GT(waves->waveLocationsSpawns.at(1).size(), 1);

  // In wave 7 the longest path may be left out: the boss then comes there alone, its indicator
  // shows without its countdown, and the wave's length leaves it out.
  bool leftOut = false;
  // Whether path 1 is drawn is chance, so wave 7 is composed again until it is left out, 60 times
  // at most; the check after the loop fails if that never happens.
  for (int i = 0; i < 60 && !leftOut; ++i) {
    Compose(waves, 6);
    leftOut = !std::ranges::count(waves->waveLocationIdxsList, 1);
  }
  ASSERT_TRUE(leftOut);
  EXPECT_THAT(Kinds(waves->waveLocationsSpawns.at(1)), ElementsAre(third->enemyId));
  EXPECT_FALSE(waves->GetWaveSpawnIndicator(1)->Find("WaveTimerUI")->IsActiveSelf());
  EXPECT_TRUE(waves->GetWaveSpawnIndicator(1)->IsActiveSelf());
  float longest = 0;
  for (const int location : waves->waveLocationIdxsList) {
    float sum = 0;
    // The sum runs over the drawn locations, which leaves out the boss waiting alone on path 1.
    // The longest of them sets the length of the wave.
    for (const auto& spawn : waves->waveLocationsSpawns.at(location)) sum += spawn.timeAfterSpawn;
    longest = std::max(longest, sum);
  }
  EXPECT_FLOAT_EQ(waves->GetWaveSpawnTimer(), longest);

  // The rich goblin of wave 2 comes on the longest path when it is drawn, and is counted nowhere.
  int withGoblin = 0;
  for (int i = 0; i < 60; ++i) {
    Compose(waves, 1);
    const bool drawn = std::ranges::count(waves->waveLocationIdxsList, 1) > 0;
    int goblins = 0;
    for (const auto& [location, queue] : waves->waveLocationsSpawns) {
      goblins += static_cast<int>(std::ranges::count(Kinds(queue), "RichGoblin"));
    }
    // One goblin comes when path 1 is drawn and none otherwise: unlike a boss, it does not open a
    // path of its own.
    EXPECT_EQ(goblins, drawn ? 1 : 0);
    withGoblin += goblins;
    EXPECT_FALSE(waves->GetWaveEnemiesQuantityDict().contains(Kind("RichGoblin")));
  }
  // Without this, 60 waves that all missed path 1 would pass the loop and prove nothing.
  EXPECT_GT(withGoblin, 0);
}

TEST_F(WaveCompositionTest, WeightsFavourThePathsLeftOutLastTimeAndSumToOne) {
  const auto waves = Level(4, {5, 5, 5});
  waves->waveLocationIdxsList = {0};
  waves->UpdateSpawnWeights();
  // A reference, so the checks below see the weights after each update and after the map is
  // replaced.
  const auto& weights = waves->spawnWeights;
  EXPECT_NEAR(weights.at(0) + weights.at(1) + weights.at(2), 1, 1e-5);
  // 0.9, 1.1 and 1.1, each give or take 0.05, out of about 3.1.
  EXPECT_NEAR(weights.at(0), 0.9f / 3.1f, 0.03f);
  EXPECT_NEAR(weights.at(1), 1.1f / 3.1f, 0.03f);
  // The next update steps the normalised weights, and the clamp keeps each at 0.1 or more.
  waves->UpdateSpawnWeights();
  // Path 0 is still the one used last. It goes from about 0.29 to 0.19 and the others from about
  // 0.355 to 0.455, so path 0 ends near 0.19 / 1.1 = 0.17.
  const float used = 0.9f / 3.1f - 0.1f;
  const float unused = 1.1f / 3.1f + 0.1f;
  EXPECT_NEAR(weights.at(0), used / (used + 2 * unused), 0.05f);
  waves->spawnWeights = {{0, 0.05f}, {1, 5}, {2, 1}};
  // With no location used last time, all three weights rise by 0.1: 0.05 to 0.15, 1 to 1.1, and 5
  // to 5.1, which is cut to 2. Divided by their sum of 3.25, path 1 gets about 0.62 and path 0
  // about 0.05.
  waves->waveLocationIdxsList = {};
  waves->UpdateSpawnWeights();
  EXPECT_NEAR(weights.at(1), 2 / (0.15f + 2 + 1.1f), 0.03f) << "at most 2";
  EXPECT_NEAR(weights.at(0), 0.15f / (0.15f + 2 + 1.1f), 0.03f);

  // Each draw picks by weight: a path of twice the weight comes first about twice as often.
  waves->spawnWeights = {{0, 0.5f}, {1, 0.25f}, {2, 0.25f}};
  std::map<int, int> firsts;
  for (int i = 0; i < 1000; ++i) ++firsts[waves->WeightedRandomChoice(1).front()];
  // The standard deviation over 1000 draws is about 16 here and 14 for the quarter below, so both
  // margins leave more than three of them.
  EXPECT_NEAR(firsts[0], 500, 60);
  EXPECT_NEAR(firsts[1], 250, 50);
  // Asking for as many as there are paths returns each one once, in an order left to chance.
  EXPECT_THAT(waves->WeightedRandomChoice(3), UnorderedElementsAre(0, 1, 2));
  EXPECT_THAT(waves->WeightedRandomChoice(0), IsEmpty());
}

TEST_F(WaveCompositionTest, IndicatorsStandAtEverySpawnPointAndTheBossMarksTheLongestPath) {
  Row(1, 3).HasBoss = true;
  // Paths 1 and 2 tie at 9 waypoints, and the first of them takes the boss marker.
  const auto waves = Level(3, {6, 9, 9});
  for (int path = 0; path < 3; ++path) {
    const auto indicator = waves->GetWaveSpawnIndicator(path);
    ASSERT_TRUE(indicator);
    // Before a wave is composed the markers stand at the first waypoints but are hidden, even the
    // boss's.
    EXPECT_FALSE(indicator->IsActiveSelf());
    EXPECT_EQ(indicator->Position(), waves->GetPathsList()[path].front());
    EXPECT_EQ(indicator->Find("CircleBoss")->IsActiveSelf(), path == 1) << "the first longest";
    EXPECT_EQ(indicator->Find("Circle")->IsActiveSelf(), path != 1);
  }
  // The result is an index into the list passed in: path 2 is a longest one and stands at position
  // 0, so the answer is 0 and not 2.
  EXPECT_EQ(waves->GetLongestPathIndex({2, 0, 1}), 0) << "a position in the list";
  Compose(waves, 0);
  EXPECT_TRUE(waves->GetWaveSpawnIndicator(1)->IsActiveSelf()) << "a boss map always shows it";
  for (const int location : waves->waveLocationIdxsList) {
    EXPECT_TRUE(waves->GetWaveSpawnIndicator(location)->IsActiveSelf());
  }
  // The first wave of map 3 uses a single location, so the list holds one path, given as its
  // waypoints.
  EXPECT_THAT(waves->GetWaveLocationsList(),
              ElementsAre(waves->GetPathsList()[waves->waveLocationIdxsList[0]]));
}

}  // namespace
}  // namespace keepward
