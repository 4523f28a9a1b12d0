/*
 * Checks the squad catalogue: which squads a wave may draw, how a squad becomes a timed spawn
 * queue, how enemies are counted, and which table errors the content check reports. Most tests
 * replace the catalogue with a few squads through UseSquads and query it directly. The last one
 * writes a whole table and loads the content from it. Counts depend on the current map's
 * multiplier and on the curses, so the fixture starts a run on map 2.
 */
#include "enemies/waves/WaveTest.h"

namespace keepward {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class SquadListSOTest : public WaveTest {
 protected:
  SquadListSOTest() { MakeRun(2, {Lane(4, 0)}); }

  // Sets both factors behind the group sizes on the row of the fixture's map. The curse is
  // committed even at its default of 0, which clears the one a former call left.
  static void CountEnemiesBy(float multiplier, float curse = 0) {
    Row(1, 2).NEnemiesMultiplier = multiplier;
    DifficultyManager::Instance->CommitMapCurses({{DifficultyItem::EnemiesQuantity, {1, curse}}});
  }
};

TEST_F(SquadListSOTest, EachWaveListsItsSquadsInRowOrderWithTheHardest) {
  UseSquads({Squad("Scouts", {{"Goblin", 2}}, 2, {"Map1_1", "Map2_3"}),
             Squad("Brutes", {{"Orc", 2}}, 5, {"Map2_3"}),
             Squad("Archers", {{"OrcArcher", 2}}, 3, {"Map2_3", "Map5_8"})});

  EXPECT_THAT(Squads().GetSquadListMapWave(2, 3), ElementsAre("Scouts", "Brutes", "Archers"));
  EXPECT_THAT(Squads().GetSquadListMapWave(1, 1), ElementsAre("Scouts"));
  EXPECT_THAT(Squads().GetSquadListMapWave(3, 1), IsEmpty()) << "a column without squads";
  EXPECT_EQ(Squads().GetMapWaveMaxDifficulty(2, 3), 5);
  EXPECT_EQ(Squads().GetMapWaveMaxDifficulty(5, 8), 3);
  EXPECT_EQ(Squads().GetMapWaveMaxDifficulty(3, 1), 0);
  // Map 6 and wave 9 have no column at all, and give the same empty list and 0 as a column without
  // squads.
  for (const auto& [map, wave] : {std::pair(6, 1), std::pair(1, 9)}) {
    EXPECT_THAT(Squads().GetSquadListMapWave(map, wave), IsEmpty()) << "no such column";
    EXPECT_EQ(Squads().GetMapWaveMaxDifficulty(map, wave), 0);
  }
  EXPECT_EQ(Squads().GetSquadDifficulty("Brutes"), 5);
  EXPECT_EQ(Squads().GetSquadDifficulty("Dragons"), 0);

  // Only squads whose every kind is in the pool; the catalogue's own list is left whole.
  const auto pool = std::vector{Kind("Goblin"), Kind("OrcArcher")};
  // Brutes drops out because Orc is not in the pool. The next check would fail if the filter had
  // removed it from the stored list.
  EXPECT_THAT(Squads().GetSquadListMapWaveEnemyPool(2, 3, pool), ElementsAre("Scouts", "Archers"));
  EXPECT_THAT(Squads().GetSquadListMapWave(2, 3), ElementsAre("Scouts", "Brutes", "Archers"));
}

TEST_F(SquadListSOTest, GroupsAreScaledByTheMapsEnemyCountAndTheCurseRoundingHalvesToEven) {
  // A group reads as enemy, quantity, time between spawns and wait after the group, so Three sends
  // three goblins 0.5 s apart and then waits 4 s.
  UseSquads({Squad("Three", {{"Goblin", 3, 0.5f, 4}}, 1), Squad("Five", {{"Goblin", 5}}, 1),
             Squad("Seven", {{"Goblin", 7}}, 1), Squad("One", {{"Goblin", 1}}, 1)});
  const struct {
    std::string squad;
    float multiplier, curse;
    // The length of the spawn queue and the number reported for the wave are kept apart because
    // they differ when a group rounds to 0: one goblin at 0.4 is counted as 0 and still spawns
    // once.
    size_t entries;
    int counted;
  } cases[] = {
      {"Three", 1.5f, 0, 4, 4},  // 4.5 is 4
      {"Five", 0.5f, 0, 2, 2},   // 2.5 is 2
      {"Seven", 0.5f, 0, 4, 4},  // 3.5 is 4
      {"Three", 1, 0.5f, 4, 4},  // the curse adds half
      {"One", 0.4f, 0, 1, 0},    // a group always brings one, though it counts none
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.squad + " at " + std::to_string(each.multiplier));
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, where ordinary rounding
    // would give 3 and 4.
    CountEnemiesBy(each.multiplier, each.curse);
    const SpawnQueue queue = Squads().GetPrepareTimedQueue(each.squad, 1);
    EXPECT_EQ(queue.size(), each.entries);
    EXPECT_THAT(Squads().GetEnemiesSquadList({each.squad}),
                ElementsAre(Pair(Kind("Goblin"), each.counted)));
  }

  // The factor stretches the wait after the group, and not the gaps inside it.
  CountEnemiesBy(1);
  // The first two goblins keep their 0.5 s gaps and the last one waits 4 * 2.5 = 10 s. The
  // multiplier is back at 1 by now, as the last case left it at 0.4.
  EXPECT_THAT(Waits(Squads().GetPrepareTimedQueue("Three", 2.5f)), ElementsAre(0.5f, 0.5f, 10));
  EXPECT_THAT(Squads().GetPrepareTimedQueue("Dragons", 1), IsEmpty());
}

TEST_F(SquadListSOTest, AGroupWithoutAnEnemyEndsTheSquad) {
  // The second group of Gapped names no enemy, so the squad stops there and its ogre never spawns.
  UseSquads({Squad("Mixed", {{"Goblin", 2, 0.5f, 1}, {"Orc", 1, 0, 2}, {"Ogre", 1, 0, 3}}, 4),
             Squad("Gapped", {{"Skeleton", 1}, {"", 0}, {"Ogre", 1}}, 2)});
  EXPECT_THAT(Kinds(Squads().GetPrepareTimedQueue("Mixed", 1)),
              ElementsAre("Goblin", "Goblin", "Orc", "Ogre"));
  // The two goblins are 0.5 s apart, and the second takes the group's wait of 1 s. A single unit
  // carries just the wait of its group: 2 s for the orc and 3 s for the ogre.
  EXPECT_THAT(Waits(Squads().GetPrepareTimedQueue("Mixed", 1)), ElementsAre(0.5f, 1, 2, 3));
  EXPECT_THAT(Kinds(Squads().GetPrepareTimedQueue("Gapped", 1)), ElementsAre("Skeleton"));

  // Counts add up over repeated squads; kinds keep their first appearance; unknown squads drop out.
  const std::vector<std::string> wave = {"Gapped", "Mixed", "Dragons", "Mixed"};
  EXPECT_THAT(Squads().GetUniqueEnemiesSquadList(wave),
              ElementsAre(Kind("Skeleton"), Kind("Goblin"), Kind("Orc"), Kind("Ogre")));
  // Mixed is listed twice, which gives 2 + 2 goblins, 1 + 1 orcs and 1 + 1 ogres. The ogre behind
  // the gap in Gapped is not counted, or there would be 3.
  EXPECT_THAT(Squads().GetEnemiesSquadList(wave),
              ElementsAre(Pair(Kind("Skeleton"), 1), Pair(Kind("Goblin"), 4), Pair(Kind("Orc"), 2),
                          Pair(Kind("Ogre"), 2)));
}

TEST_F(SquadListSOTest, TuningHelpersFindSquadsByDifficulty) {
  UseSquads({Squad("A", {{"Goblin"}}, 2), Squad("B", {{"Goblin"}}, 6), Squad("C", {{"Goblin"}}, 4),
             Squad("D", {{"Goblin"}}, 6)});
  // The distances from 5 are 3 for A and 1 for B, C and D, so the three nearest are returned in
  // table order.
  EXPECT_THAT(Squads().GetClosestDifficultySquads(5, 3), ElementsAre("B", "C", "D"));
  // The upper bound is included, as D has exactly 6; A falls below 3, and B is not among the names
  // given.
  EXPECT_THAT(Squads().GetSquadListBoundsFiltered(3, 6, {"A", "C", "D"}), ElementsAre("C", "D"));
  EXPECT_THAT(Squads().GetSquadListBounds(0, 100), IsEmpty());
  // B and D tie at 6, and the one listed first wins.
  EXPECT_EQ(Squads().GetMostDifficultSquad(), "B");
  EXPECT_EQ(Squads().GetMostDifficultSquadInPool({"A", "C"}), "C");
  EXPECT_EQ(Squads().GetMostDifficultSquadInPool({"Dragons"}), "");
  EXPECT_THAT(Squads().GetSquadSummary("Dragons"), HasSubstr("not in the catalogue"));
}

TEST_F(SquadListSOTest, TheContentCheckNamesSquadsThatWouldLeaveAWaveEmptyOrEndless) {
  const std::string header =
      "SquadId,Enemy1Id,Enemy1Qty,Enemy1SpawnTime,Enemy1WaitTime,Enemy2Id,Enemy2Qty,"
      "Enemy2SpawnTime,Enemy2WaitTime,Enemy3Id,Enemy3Qty,Enemy3SpawnTime,Enemy3WaitTime,"
      "Difficulty,Map1_1,Map1_2,Map1_3,Map1_4,Map2_1,Map2_2,Map2_3,Map2_4,Map2_5,Map3_1,Map3_2,"
      "Map3_3,Map3_4,Map3_5,Map3_6,Map4_1,Map4_2,Map4_3,Map4_4,Map4_5,Map4_6,Map4_7,Map5_1,Map5_2,"
      "Map5_3,Map5_4,Map5_5,Map5_6,Map5_7,Map5_8\n";
  // Builds a table line with one group of two enemies and two blank groups. The map columns run
  // from Map1_1 to Map5_8, 4 + 5 + 6 + 7 + 8 = 30 of them, and the first lastWave are ticked.
  const auto row = [](std::string id, std::string enemy, std::string difficulty, int lastWave) {
    std::string line = fmt::format("{},{},2,0.5,2,,,,,,,,,{}", id, enemy, difficulty);
    for (int column = 0; column < 30; ++column) line += column < lastWave ? ",true" : ",";
    return line + "\n";
  };
  // A sound squad in all 30 columns keeps the waves filled, so a case that includes it is about
  // its own faulty row. The last case leaves it out and ticks 29 columns, which leaves just Map5_8
  // empty.
  const std::string everyWave = row("Everywhere", "Goblin", "2", 30);
  const struct {
    std::string rows, problem;
  } cases[] = {
      {everyWave + row("Weightless", "Goblin", "0", 1), "SquadDB Weightless: Difficulty must"},
      {everyWave + row("Guarded", "SkeletonKnight", "3", 1),
       "SkeletonKnight is a boss or an elite"},
      {everyWave + row("Rival", "DarkHeroArcher", "3", 1), "DarkHeroArcher is a boss"},
      {everyWave + row("Ghosts", "Ghost", "3", 1), "no enemy is called Ghost"},
      {everyWave + row("Everywhere", "Orc", "3", 1), "SquadDB Everywhere: the id is used twice"},
      {row("Early", "Goblin", "2", 29),
       "act 1 map 5: wave 8 has no squad in SquadDB (column Map5_8)"},
  };
  for (const auto& [rows, problem] : cases) {
    SCOPED_TRACE(problem);
    // Each case starts from fresh content, and the table has to be added before loading, when it
    // is read and checked.
    Restart();
    Content().AddFile("tables/SquadDB.csv", header + rows);
    // Other problems may be reported beside the expected one, and a part of the message is enough.
    EXPECT_THAT(Content().LoadEverything(), Contains(HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace keepward
