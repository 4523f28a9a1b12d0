/*
 * Checks the map generator from its single steps up to whole maps for each data row, and also the
 * rules that refuse rows it couldn't serve. A generation makes tries until one lies in the
 * difficulty window, lays its paths from start cells to the castle, picks building nodes at the
 * bends, and draws the result on the option. Cell codes are sums of open sides: 8 up, 4 right, 2
 * down, 1 left, so 5 is a level road and 10 an upright one. Stored paths run from the castle
 * outward, while walkers get them reversed.
 */
#include "core/master_data/DataContainer.h"
#include "engine/graphics/TileMap.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/storage/SaveStore.h"
#include "run/MapCurses.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"
#include "run/maps/MapCleaner.h"
#include "run/maps/ProceduralMapsGenerator.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAreArray;

// The squared distance must be below 1e-8, so points less than 0.0001 apart count as one;
// positions that were calculated in different ways needn't match bit for bit.
bool SamePoint(Vec2 a, Vec2 b) { return SquaredLength(a - b) < 1e-8f; }

class MapGeneratorTest : public WorldTest {
 protected:
  MapGeneratorTest() {
    run = Make("extends: maps/MapTestRun");
    RunFrames();
    option = run->Find("MapOption");
    generator = option->GetComponent<ProceduralMapsGenerator>();
    curses = option->GetComponent<MapCurses>();
  }

  /// Runs a whole generation of that map, after emptying the option.
  void Generate(int act, int mapN) {
    option->GetComponent<MapCleaner>()->ResetMap();
    // The frame lets the reset take effect before the new map is drawn on the same option.
    RunFrames();
    RunManager::Instance->Act = act;
    RunManager::Instance->MapN = mapN;
    // Still true from an earlier generation, and then the wait below would end at once with the
    // old map.
    generator->IsInitialized = false;
    generator->CreateMap();
    ASSERT_TRUE(RunUntil([this] { return generator->IsInitialized; }));
  }

  // Rounds down and not toward zero, so a point at -0.5 falls in cell -1, outside the map, and not
  // in cell 0.
  Vec2Int CellOf(Vec2 point) const {
    return glm::ivec2(glm::floor(generator->Geometry().WorldToGrid(point)));
  }

  /// Every path runs from outside the map through open sides of road cells to the castle, every
  /// node stands at the inside of a bend, and every path that has a bend by it has a node.
  void ExpectValidMap() const {
    const ProceduralMapsGenerator& g = *generator;
    ASSERT_TRUE(g.wayPointsPathsList);
    ASSERT_EQ(static_cast<int>(g.wayPointsPathsList->size()), g._nStartingPoints);
    const Vec2 castle = g.Geometry().CellCenter({g.endX, g.endY});
    for (const WaypointPath& path : *g.wayPointsPathsList) {
      // The shortest path has the castle, the end cell beside it, a start cell and the point
      // outside.
      ASSERT_GE(path.size(), 4u);
      EXPECT_TRUE(SamePoint(path.front(), castle));
      const Vec2Int outside = CellOf(path.back());
      // Paths come in from the left, from below or from above; none comes from the right, where
      // the castle is.
      EXPECT_TRUE(outside.x == -1 || outside.y == -1 || outside.y == g.mapHeight);
      // The last step, from the start cell to the point outside, is left out, because that point
      // has no cell in the grid to read a code from.
      for (size_t i = 0; i + 2 < path.size(); ++i) {
        const Vec2Int here = CellOf(path[i]);
        const Vec2Int next = CellOf(path[i + 1]);
        const Vec2Int step = next - here;
        // Neighbours must differ by one cell in one direction; the names of the sides below rely
        // on it, as a diagonal step would be read as a sideways one.
        ASSERT_EQ(std::abs(step.x) + std::abs(step.y), 1) << "a gap after point " << i;
        const char* side = step.x > 0 ? "R" : step.x < 0 ? "L" : step.y > 0 ? "U" : "D";
        const TileCode code = g.grid(here.x, here.y);
        // The castle's cell holds a mark of its own and not a sum of sides, so its code says
        // nothing about where it is open.
        if (code != TileCodes::kCastle) {
          EXPECT_TRUE(code & UtilsMapEncoding::GetEncodingOfDirection(side)) << code << side;
        }
        // A joint has two halves: if the step goes up, this cell must be open at the top and the
        // next at the bottom.
        const TileCode nextCode = g.grid(next.x, next.y);
        const std::string back = UtilsMapEncoding::GetContraryDirection(side);
        EXPECT_TRUE(nextCode & UtilsMapEncoding::GetEncodingOfDirection(back)) << nextCode << back;
      }
    }

    std::vector<Vec2> distinct;
    for (const Vec2 node : g.buildingNodesFinal) {
      EXPECT_FALSE(std::ranges::any_of(distinct, [&](Vec2 seen) { return SamePoint(seen, node); }));
      distinct.push_back(node);
      // Final nodes are a choice among the candidates; none may be made up at another place.
      EXPECT_TRUE(std::ranges::any_of(g.buildingNodesCandidates,
                                      [&](Vec2 candidate) { return SamePoint(candidate, node); }));
    }
    EXPECT_EQ(static_cast<int>(distinct.size()), g.NBuildingNodes);
    for (const WaypointPath& path : *g.wayPointsPathsList) {
      // A path without a candidate near it can't be given a node, so it is passed over.
      if (g.GetPathNodes(path, g.buildingNodesCandidates).empty()) continue;
      EXPECT_FALSE(g.GetPathNodes(path, g.buildingNodesFinal).empty());
    }
  }

  /// The longest run of cells that the first path goes straight through, its start and end cell
  /// left out. The first path never joins another.
  int LongestStraightRun() const {
    const WaypointPath& path = generator->wayPointsPathsList->front();
    int longest = 0;
    int run = 0;
    // Points 0 and 1 are the castle and the end cell, and the last two are the start cell and the
    // point outside, so a path of 8 points is examined at 2 to 5.
    for (size_t i = 2; i + 2 < path.size(); ++i) {
      const Vec2Int in = CellOf(path[i - 1]) - CellOf(path[i]);
      const Vec2Int out = CellOf(path[i + 1]) - CellOf(path[i]);
      // A cell is straight when its two neighbours lie on opposite sides, such as (1, 0) and (-1,
      // 0). A bend sets the count back to 0, so three straight cells, a bend and two more give 3.
      run = in == -out ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    return longest;
  }

  Ref<SceneObject> run;
  Ref<SceneObject> option;
  Ref<ProceduralMapsGenerator> generator;
  Ref<MapCurses> curses;
};

TEST_F(MapGeneratorTest, EveryMapRowGivesAValidMapForEverySeedWithAndWithoutItsCurses) {
  const DataContainer& data = DataContainer::Get();
  // The heaviest curse of a kind that the data allows: a row with 3 units at 2 each would give {3,
  // 6}. A kind without a row gives an empty amount, which leaves the map as it is.
  const auto most = [&](DifficultyItem kind) {
    const DifficultyItemsDB* row =
        LastRow(data.difficultyItemsData, &DifficultyItemsDB::ItemId, kind);
    return row ? CurseAmount{row->MaxNUnits, static_cast<float>(row->MaxNUnits) * row->ValuePerUnit}
               : CurseAmount{};
  };
  const std::vector<std::optional<DifficultyItem>> cursed = {
      std::nullopt, DifficultyItem::BuildingNode, DifficultyItem::MapDifficulty,
      DifficultyItem::MapExtraPaths};
  // With no rows the loops would do nothing and the test would pass without checking a map.
  ASSERT_FALSE(data.mapsData.empty());
  for (const MapsDB& row : data.mapsData) {
    for (const std::optional<DifficultyItem>& curse : cursed) {
      SCOPED_TRACE(fmt::format("act {} map {} curse {}", row.Act, row.MapN,
                               curse ? EnumName(*curse) : "none"));
      // Clears the curse of the previous round, so just one kind is at work at a time.
      curses->_mapDifficulty = {};
      if (curse) curses->_mapDifficulty[*curse] = most(*curse);
      int worstTries = 0;
      for (int seed = 1; seed <= 200; ++seed) {
        // Seeded for each map and not once for the loop, so a reported seed is enough to build the
        // failing map again.
        Random::Source() = RandomGenerator(seed);
        Generate(row.Act, row.MapN);
        ASSERT_TRUE(generator->lastMapFound) << "seed " << seed;
        // The most tries that any of the 200 seeds needed; the bound after the loop is set against
        // this and not against an average.
        worstTries = std::max(worstTries, generator->lastTriesCount);
        ExpectValidMap();
        // An assertion in the helper ends the helper alone. Stopping here keeps the first bad seed
        // from being buried under those that follow.
        if (testing::Test::HasFailure()) return;
        EXPECT_LE(LongestStraightRun(), row.MaxLineLength);
      }
      // Scored tries, not the late ones that accept anything, find the maps.
      EXPECT_LT(worstTries, 172);
    }
  }
}

TEST_F(MapGeneratorTest, StartsOnTheLeftAndOnMostOfTheTopAndBottomAwayFromEachOther) {
  generator->mapWidth = 10;
  generator->mapHeight = 9;
  std::vector<Vec2Int> points = generator->GetAllValidStartingPoints();
  std::vector<Vec2Int> expected;
  // The order of the list matters to the comparison: the left side upward, then top before bottom
  // for each x. Corners are left out, and x stops at 6, well short of the castle's side. That
  // makes 7 + 12 = 19 starts.
  for (int y = 1; y <= 7; ++y) expected.emplace_back(0, y);
  for (int x = 1; x <= 6; ++x) {
    expected.emplace_back(x, 8);
    expected.emplace_back(x, 0);
  }
  EXPECT_EQ(points, expected);

  generator->startingPointsOffset = 3;
  // Starts closer than the offset go, measured in steps along x plus y. Around (0, 5) with offset
  // 3 that takes rows 3 to 7, while (0, 2) is exactly 3 away and stays.
  generator->RemoveStartingPoints(points, {0, 5});
  for (const int y : {3, 4, 5, 6, 7}) EXPECT_THAT(points, Not(Contains(Vec2Int(0, y))));
  EXPECT_THAT(points, Contains(Vec2Int(0, 2)));
  // The distance goes round the corner: (1, 0) is 1 + 1 = 2 from (0, 1) and is removed, (2, 0) is
  // 2 + 1 = 3 away and stays.
  generator->RemoveStartingPoints(points, {0, 1});
  EXPECT_THAT(points, Not(Contains(Vec2Int(1, 0))));
  EXPECT_THAT(points, Contains(Vec2Int(2, 0)));
}

TEST_F(MapGeneratorTest, AWalkLeadsOnToTheCastleOrBranchesOffAnEarlierPath) {
  generator->ExtractMapData(1, 1);
  // The castle stands at endX; the cell to its left is where paths arrive.
  const int endX = generator->endX - 1;
  const int endY = generator->endY;
  for (const auto& [entry, code] :
       std::vector<std::pair<std::string, TileCode>>{{"L", 5}, {"D", 6}, {"U", 12}}) {
    // Grids are emptied for each side, since open sides add up in a cell and an earlier case would
    // show in the next code.
    generator->grid = TileCodeGrid(7, 4, 0);
    generator->tempGrid = TileCodeGrid(7, 4, 0);
    generator->grid(endX, endY) = TileCodes::kEnd;
    generator->AddPathToGrid(endX, endY, entry);
    // The end cell is always open toward the castle on its right, 4, plus the side of entry: 4 +
    // 1, 4 + 2 and 4 + 8.
    EXPECT_EQ(generator->grid(endX, endY), code) << entry;
  }
  // A second path that reaches the end cell from below makes a junction of it.
  generator->AddPathToGrid(endX, endY, "D");
  // The last case left 12, up and right; coming from below adds 2 and makes 14.
  EXPECT_EQ(UtilsMapEncoding::DecoTileDirections(generator->grid(endX, endY)), "URD");

  // The walk's own cells are copied, and a straight road that it joins from below branches.
  generator->grid(2, 2) = 5;
  generator->tempGrid(2, 1) = 10;
  generator->AddPathToGrid(2, 2, "D");
  // The level road, 5, gains an opening at the bottom: 5 + 2 = 7. The upright piece from the
  // walk's own grid arrives unchanged.
  EXPECT_EQ(generator->grid(2, 2), 7);
  EXPECT_EQ(generator->grid(2, 1), 10);
}

TEST_F(MapGeneratorTest, GivesWalkersEachPathFromOutsideToPastTheCastle) {
  // Before a map has been generated there is no list at all, so callers have to check for it.
  EXPECT_FALSE(generator->GetWaypointsPathsList());
  Random::Source() = RandomGenerator(3);
  Generate(1, 2);
  const auto walked = generator->GetWaypointsPathsList();
  ASSERT_TRUE(walked);
  ASSERT_EQ(walked->size(), generator->wayPointsPathsList->size());
  const float s = generator->GetTileSize();
  for (size_t i = 0; i < walked->size(); ++i) {
    // A copy, because it is reversed below and the generator's own list has to keep its order from
    // the castle outward.
    WaypointPath stored = (*generator->wayPointsPathsList)[i];
    // Taken before the reversal, after which the front is the point outside the map.
    const Vec2 castle = stored.front();
    std::ranges::reverse(stored);
    // Two more points, one and two tiles to the right of the castle, lead walkers through and past
    // it.
    stored.push_back(castle + Vec2(s, 0));
    stored.push_back(castle + Vec2(2 * s, 0));
    EXPECT_EQ((*walked)[i], stored);
  }
}

TEST_F(MapGeneratorTest, DrawsTheRoadOnTheCellsOfTheGridForOddAndEvenSizes) {
  generator->ExtractMapData(1, 1);
  const Ref<TileMap> tiles = generator->pathTilemap;
  // An odd and an even size, because the offset between grid and tile map is half the size rounded
  // down and the centres must match for each.
  for (const Vec2Int size : {Vec2Int(11, 7), Vec2Int(12, 8)}) {
    SCOPED_TRACE(size.x);
    option->GetComponent<MapCleaner>()->ResetMap();
    RunFrames();
    generator->mapWidth = size.x;
    generator->mapHeight = size.y;
    generator->endX = size.x - 1;
    generator->endY = (size.y - 1) / 2;
    generator->grid = TileCodeGrid(size.x, size.y, 0);
    generator->grid(0, 0) = 10;
    generator->grid(0, 3) = 5;
    generator->grid(4, size.y - 1) = 10;
    generator->grid(generator->endX - 1, generator->endY) = TileCodes::kEnd;
    generator->grid(generator->endX, generator->endY) = TileCodes::kCastle;
    // A left start on row 3, and one on the top border.
    generator->wayPointsPathsList = std::vector<WaypointPath>{
        {generator->Geometry().CellCenter({0, 3}), generator->Geometry().CellCenter({-1, 3})},
        {generator->Geometry().CellCenter({4, size.y - 1}),
         generator->Geometry().CellCenter({4, size.y})}};
    generator->buildingNodesFinal = {generator->Geometry().GridToWorld({3, 2})};
    generator->InstantiateMap();

    // Grid cell (0, 0) is drawn left of and below the tile map's middle: 11 x 7 gives an origin of
    // (5, 3), so cell (0, 3) becomes tile (-5, 0); 12 x 8 gives (6, 4).
    const Vec2Int origin(size.x / 2, size.y / 2);
    const auto tileAt = [&](Vec2Int cell) { return tiles->GetTile(cell - origin); };
    for (const Vec2Int cell : {Vec2Int(0, 0), Vec2Int(0, 3), Vec2Int(4, size.y - 1)}) {
      EXPECT_EQ(tiles->CellCenter(cell - origin), generator->Geometry().CellCenter(cell));
    }
    const MapTilesPathSO& art = *generator->map->PathTiles;
    EXPECT_EQ(tileAt({0, 0}), art.tileUD);
    // The castle's cell gets the castle tile by its mark, although none of the paths above
    // mentions that cell.
    EXPECT_EQ(tileAt({generator->endX, generator->endY}), art.tileCastle);
    // The end cell that no path reached has no tile of its own.
    EXPECT_EQ(tileAt({generator->endX - 1, generator->endY}), art.tileOther);
    // The road runs on for five tiles outside the left border and four above the top, so that
    // enemies don't appear at the very edge of the grid; the next tile further left stays empty.
    for (int x = -5; x <= -1; ++x) EXPECT_EQ(tileAt({x, 3}), art.tileRL) << x;
    EXPECT_FALSE(tileAt({-6, 3}));
    for (int y = size.y; y < size.y + 4; ++y) EXPECT_EQ(tileAt({4, y}), art.tileUD) << y;
    for (int x = 1; x <= 2; ++x)
      EXPECT_EQ(tileAt({generator->endX + x, generator->endY}), art.tileRL);
    // Five of the grid, five and four leading in, and two beyond the castle.
    EXPECT_EQ(tiles->TileCount(), 5 + 5 + 4 + 2);

    const auto nodes = option->Find("BuildingNodes")->Children();
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]->Position(), generator->Geometry().GridToWorld({3, 2}));
    // The castle is set 0.6 to the right of the centre of its cell.
    EXPECT_EQ(generator->_castleTransform->Position(),
              generator->Geometry().CellCenter({generator->endX, generator->endY}) + Vec2(0.6f, 0));
  }
}

TEST_F(MapGeneratorTest, WithNoTryKeptItPlaysTheCompleteTryWithTheMostNodes) {
  // More nodes than any map of the row can offer.
  curses->_mapDifficulty[DifficultyItem::BuildingNode] = {1, -20};
  Generate(1, 3);
  // No try reached the number of nodes wanted, so the whole allowance of tries is used up and the
  // best complete one is drawn instead.
  EXPECT_FALSE(generator->lastMapFound);
  EXPECT_EQ(generator->lastTriesCount, ProceduralMapsGenerator::maxMapNTries);
  EXPECT_EQ(static_cast<int>(generator->wayPointsPathsList->size()), generator->_nStartingPoints);
  // The map that is kept uses each of its candidates, counted once even where several bends give
  // the same place.
  EXPECT_EQ(static_cast<int>(generator->buildingNodesFinal.size()),
            generator->CountDistinctCandidates());
  EXPECT_GT(generator->buildingNodesFinal.size(), 0u);
  EXPECT_TRUE(generator->_castleTransform);
  EXPECT_GT(generator->pathTilemap->TileCount(), 0);
  EXPECT_EQ(option->Find("BuildingNodes")->ChildCount(),
            static_cast<int>(generator->buildingNodesFinal.size()));
}

TEST_F(MapGeneratorTest, APathWithFewerBendsLeftThanItsShareKeepsThemAllWithoutAWarning) {
  // The first path takes the three bends along it, the one it shares with the second among
  // them; the second has two of its own left for a share of three, and two far bends lie on no
  // path.
  generator->gridCellSize = 1;
  // Six nodes over two paths make a share of three for each.
  generator->NBuildingNodes = 6;
  generator->wayPointsPathsList = std::vector<WaypointPath>{
      {{0.5f, 0.5f}, {1.5f, 0.5f}, {2.5f, 0.5f}}, {{0.5f, 0.5f}, {0.5f, 1.5f}, {0.5f, 2.5f}}};
  const std::vector<Vec2> second{{0.6f, 1.6f}, {0.6f, 2.6f}};
  generator->buildingNodesCandidates = {{0.6f, 0.6f}, {1.6f, 0.6f}, {2.6f, 0.6f}, second[0],
                                        second[1],    {9.6f, 9.6f}, {9.6f, 0.6f}};
  std::vector<std::string> problems;
  Log::OnProblem().Subscribe(&listener,
                             [&](const LogEntry& entry) { problems.push_back(entry.text); });
  // The selection draws at random, so several seeds are tried; the second path's two bends must be
  // kept with each of them.
  for (int seed = 1; seed <= 20; ++seed) {
    Random::Source() = RandomGenerator(seed);
    generator->SelectFinalBuildingNodes();
    const std::vector<Vec2>& final = generator->buildingNodesFinal;
    // Three from the first path and two from the second make five, and the sixth is filled from
    // the two far bends. The number wanted is reached though one path falls short of its share.
    EXPECT_EQ(final.size(), 6u);
    for (const Vec2 own : second) {
      EXPECT_TRUE(std::ranges::any_of(final, [&](Vec2 node) { return SamePoint(node, own); }))
          << "seed " << seed;
    }
  }
  EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(MapGeneratorTest, WithNoTryThatLaidAllItsPathsItSaysSoAndDrawsNothing) {
  // More paths than the map has starts.
  curses->_mapDifficulty[DifficultyItem::MapExtraPaths] = {1, 40};
  // Announced before the generation, which logs the error while it runs.
  ExpectError("laid all its");
  Generate(1, 1);
  // The generation ends as finished even without a map, since whoever waits for IsInitialized
  // would otherwise wait for ever.
  EXPECT_TRUE(generator->IsInitialized);
  EXPECT_FALSE(generator->lastMapFound);
  EXPECT_FALSE(generator->_castleTransform);
  EXPECT_EQ(generator->pathTilemap->TileCount(), 0);
}

TEST_F(MapGeneratorTest, ASavedMapComesBackDrawnOnAnotherOption) {
  Random::Source() = RandomGenerator(8);
  Generate(1, 4);
  // The slot is given the act and map number beside the option's own data, as a saved run has
  // them.
  SaveStore::Save("Act", 1);
  SaveStore::Save("MapN", 4);
  generator->SaveState("map0");

  // A second option in the same world starts without a map, so what it shows afterwards can come
  // from the slot alone. The name map0 is the prefix of the stored values and isn't tied to the
  // option that saved them.
  const auto other = Make("extends: maps/MapOption");
  RunFrames();
  const auto restored = other->GetComponent<ProceduralMapsGenerator>();
  restored->LoadState("map0");
  EXPECT_EQ(restored->grid, generator->grid);
  EXPECT_EQ(restored->buildingNodesFinal, generator->buildingNodesFinal);
  EXPECT_EQ(restored->wayPointsPathsList, generator->wayPointsPathsList);
  // The size isn't part of the comparisons above; 12 is the width of act 1 map 4.
  EXPECT_EQ(restored->mapWidth, 12);
  // LoadState also draws: the tiles, the nodes and the castle stand without a call to CreateMap.
  EXPECT_EQ(restored->pathTilemap->TileCount(), generator->pathTilemap->TileCount());
  EXPECT_EQ(other->Find("BuildingNodes")->ChildCount(),
            static_cast<int>(generator->buildingNodesFinal.size()));
  EXPECT_TRUE(restored->_castleTransform);
}

TEST_F(MapGeneratorTest, ASavedGridOfAnotherSizeIsRefused) {
  // The grid doesn't have the size of any such map, so the stored points couldn't be laid over it.
  // The message names the size that was found.
  SaveStore::Save("map0_grid", TileCodeGrid(3, 3, 5));
  SaveStore::Save("map0_buildingNodesFinal", std::vector<Vec2>{Vec2(0)});
  // The run cannot go on without its map: the restore gives the slot up.
  EXPECT_THAT([&] { generator->LoadState("map0"); },
              testing::ThrowsMessage<Failure>(testing::HasSubstr("3 x 3")));
  // Refused before anything is drawn, so no half of a map stays on the option.
  EXPECT_EQ(generator->pathTilemap->TileCount(), 0);
}

TEST_F(MapGeneratorTest, CleaningEmptiesTheOptionAndReportsWhatIsMissing) {
  Random::Source() = RandomGenerator(2);
  Generate(1, 1);
  const auto cleaner = option->GetComponent<MapCleaner>();
  // Moved away so that the reset has something to put back; otherwise a position of 0 would prove
  // nothing.
  cleaner->pathTilemap->GetObject()->SetPosition({4, 4});
  cleaner->ResetMap();
  RunFrames();
  EXPECT_EQ(generator->pathTilemap->TileCount(), 0);
  EXPECT_EQ(generator->pathTilemap->Position(), Vec2(0));
  EXPECT_EQ(option->Find("BuildingNodes")->ChildCount(), 0);
  EXPECT_EQ(option->Find("Obstacles")->ChildCount(), 0);

  Generate(1, 1);
  // Without its tile map the cleaner still has to empty the other parts and must not stop at the
  // first one.
  cleaner->pathTilemap = nullptr;
  cleaner->ResetMap();
  RunFrames();
  EXPECT_EQ(option->Find("BuildingNodes")->ChildCount(), 0);
}

TEST_F(MapGeneratorTest, MeasuresHowHardATryIsToDefend) {
  generator->ExtractMapData(1, 3);
  const MapGeometry geometry = generator->Geometry();
  const auto path = [&](std::vector<Vec2Int> cells) {
    WaypointPath points;
    for (const Vec2Int cell : cells) points.push_back(geometry.CellCenter(cell));
    return points;
  };
  // Two paths along rows 2 and 3 of a 10 x 5 map, joined at the end, and far from any node.
  std::vector<Vec2Int> lower{{9, 2}, {8, 2}};
  // The paths share the castle's cell and the end cell. The lower one has 2 + 9 = 11 points, the
  // upper one 3 + 9 = 12, both including the point at x -1 outside the map.
  std::vector<Vec2Int> upper{{9, 2}, {8, 2}, {8, 3}};
  for (int x = 7; x >= -1; --x) lower.emplace_back(x, 2);
  for (int x = 7; x >= -1; --x) upper.emplace_back(x, 3);
  generator->wayPointsPathsList = std::vector<WaypointPath>{path(lower), path(upper)};
  // Row 30 is far above a map 5 cells high, so neither path has a node in reach.
  generator->buildingNodesFinal = {geometry.GridToWorld({5, 30})};
  generator->_nStartingPoints = 2;
  const float before4 = generator->CalculateMapDifficulty();
  // Changing the map number alone isolates its part in the measure: two uncovered paths times the
  // rise of 0.1 make 0.2.
  generator->_currentMap = 4;
  // From map 4 on the two uncovered paths weigh 0.3 each instead of 0.2.
  EXPECT_NEAR(generator->CalculateMapDifficulty() - before4, 0.2f, 1e-5f);
  // Neither path is shorter than the map is wide, nothing is shared near a node, and no point is
  // in the shortest range: all that is left is the width over the mean length.
  const float kpi1 = 10 / ((11.0f + 12.0f) / 2);
  // The width term is 10 / 11.5, about 0.87, and counts for 0.2 of that, 0.174. With 0.7, 0.1 and
  // 0.4 for the two uncovered paths the sum is about 1.374.
  EXPECT_NEAR(before4, 0.2f * kpi1 + 0.7f + 0.1f + 0.4f, 1e-5f);

  // A node by the shared trunk covers both paths, once each.
  generator->_currentMap = 3;
  // The node lies just above the castle's end, where the two paths still run together.
  generator->buildingNodesFinal = {geometry.GridToWorld({9, 3})};
  const float covered = generator->CalculateMapDifficulty();
  // Covering both paths takes away the 0.4 for uncovered ones. Other terms may rise now that a
  // node is near, so a fall of more than 0.2 is asked for and no exact number.
  EXPECT_LT(covered, before4 - 0.2f);

  // A node that reaches only the lead-in points outside the map covers nothing.
  generator->buildingNodesFinal = {geometry.GridToWorld({-1.2f, 3})};
  // The same measure as with the far node, within a wider tolerance than above: a node must reach
  // points on the map to count.
  EXPECT_NEAR(generator->CalculateMapDifficulty(), before4, 0.01f);

  // However it runs, a single path measures 0.7.
  generator->_nStartingPoints = 1;
  // The count of starts decides and not the list, which still holds two paths.
  EXPECT_EQ(generator->CalculateMapDifficulty(), 0.7f);
}

TEST_F(MapGeneratorTest, KeepsATryInsideTheWindowThatCursesAndTheMapNumberShift) {
  generator->ExtractMapData(1, 1);
  generator->wayPointsPathsList = std::vector<WaypointPath>{{Vec2(0), Vec2(1)}};
  generator->_nStartingPoints = 1;  // so the metric is 0.7
  // A copy, so the limits changed in each case don't touch the shared master data. It has to live
  // as long as the generator's pointer to it is used.
  MapsDB row = *generator->mapDB;
  generator->mapDB = &row;
  // One row of the table: the window, the map number, what the curses add, the share of tries that
  // is left, and whether the measure of 0.7 should be kept.
  struct Case {
    float min, max;
    int map;
    float curse;
    int extraPaths;
    float triesLeft;
    bool kept;
  };
  // On map 4 a floor of 0.66 becomes 0.71 and refuses 0.7, while 0.64 becomes 0.69 and keeps it.
  // The curse lifts 0.6 to 0.71. One extra path takes about 0.05 off the ceiling, so 0.74 falls
  // below 0.7 and 0.76 doesn't. At a share of 0.15 the window still holds; just below, at 0.145,
  // it no longer matters.
  for (const Case& c : std::vector<Case>{
           {0.6f, 0.8f, 1, 0, 0, 1, true},
           {0.71f, 0.8f, 1, 0, 0, 1, false},
           {0.6f, 0.69f, 1, 0, 0, 1, false},
           {0.66f, 0.8f, 4, 0, 0, 1, false},  // map 4 raises the floor by 0.05
           {0.64f, 0.8f, 4, 0, 0, 1, true},
           {0.6f, 0.8f, 1, 0.11f, 0, 1, false},  // the curse raises it too
           {0.6f, 0.74f, 1, 0, 1, 1, false},     // an extra path lowers the ceiling
           {0.6f, 0.76f, 1, 0, 1, 1, true},
           {0.71f, 0.8f, 1, 0, 0, 0.15f, false},
           {0.71f, 0.8f, 1, 0, 0, 0.145f, true},  // late tries keep anything complete
       }) {
    row.MinDiffMetric = c.min;
    row.MaxDiffMetric = c.max;
    generator->_currentMap = c.map;
    generator->_nExtraStartingPoints = c.extraPaths;
    // Set in every case, also to 0, so the curse of one case doesn't carry over to the next.
    curses->_mapDifficulty[DifficultyItem::MapDifficulty] = {1, c.curse};
    EXPECT_EQ(generator->CheckMapDifficultyInRange(c.triesLeft), c.kept)
        << c.min << " " << c.max << " map " << c.map << " curse " << c.curse;
  }
}

class MapRowRulesTest : public WorldTest {};

TEST_F(MapRowRulesTest, NameTheRowThatCouldNotBeGenerated) {
  MapsDB sound;
  sound.Act = 1;
  sound.MapN = 2;
  sound.MapWidth = 8;
  sound.MapHeight = 4;
  sound.NumStartingPoints = 2;
  sound.SpawnLeftProbability = 0.15f;
  sound.SpawnRightProbability = 0.35f;
  sound.MaxLineLength = 2;
  sound.NBuildingNodes = 4;
  sound.MinDiffMetric = 0.5f;
  sound.MaxDiffMetric = 1;
  // The place of definition is what an error has to quote, so that the row can be found in the
  // data.
  sound.definedAt = {"MapsDB.csv", 3};
  // True when the check throws a ContentError that names both the row's place and the complaint.
  // No error, or one with other words, gives false; an exception of another type passes through
  // and fails the test.
  const auto fails = [](const std::function<void()>& check, std::string_view complaint) {
    try {
      check();
    } catch (const ContentError& error) {
      const std::string text = error.what();
      return text.find("MapsDB.csv:3") != std::string::npos &&
             text.find(complaint) != std::string::npos;
    }
    return false;
  };
  // The unchanged row passes, so a refusal below is due to the one value that was changed.
  EXPECT_NO_THROW(MapListSO::CheckMapRow(sound));
  // Each entry spoils the row for one rule. A right probability of 0.9 with the left one of 0.15
  // makes 1.05, and a ceiling of 0.6 leaves a window of just 0.1 above the floor of 0.5.
  std::vector<std::pair<std::function<void(MapsDB&)>, std::string>> broken = {
      {[](MapsDB& r) { r.MapWidth = 4; }, "at least 5 wide"},
      {[](MapsDB& r) { r.MapHeight = 3; }, "4 high"},
      {[](MapsDB& r) { r.NumStartingPoints = 0; }, "one path"},
      {[](MapsDB& r) { r.MaxLineLength = 0.5f; }, "MaxLineLength"},
      {[](MapsDB& r) { r.SpawnRightProbability = 0.9f; }, "add up to 1"},
      {[](MapsDB& r) { r.MaxDiffMetric = 0.6f; }, "wider than"},
      {[](MapsDB& r) {
         // A single path always measures 0.7. The window from 0.6 to 1 contains that number and is
         // refused all the same, so the floor has to leave more room below it.
         r.NumStartingPoints = 1;
         r.MinDiffMetric = 0.6f;
       },
       "hold 0.7"},
  };
  for (auto& [breakIt, complaint] : broken) {
    // A fresh copy for each entry, so the changes don't pile up.
    MapsDB row = sound;
    breakIt(row);
    EXPECT_TRUE(fails([&] { MapListSO::CheckMapRow(row); }, complaint)) << complaint;
  }

  // What a try can use depends on the option's own values. The 8 x 4 map has 12 starts, and
  // with an offset of 2 each start takes away at most 3; one path more may come of a curse.
  struct Case {
    int paths, offset, nodes, margin;
    std::string complaint;
  };
  // Three paths and one from a curse make four: the first three take at most 9 of the 12 starts,
  // and some are left. With four, 4 * 3 = 12 are gone before the fifth. At offset 0, 11 + 1 paths
  // just fit and 12 + 1 don't. With margin 1, ten nodes pass and eleven don't; with margin 2 the
  // map can't offer even one.
  for (const Case& c : std::vector<Case>{{3, 2, 10, 1, ""},
                                         {4, 2, 4, 1, "run out of starts"},
                                         {11, 0, 4, 1, ""},
                                         {12, 0, 4, 1, "run out of starts"},
                                         {2, 2, 11, 1, "cells can offer"},
                                         {2, 2, 1, 2, "cells can offer"}}) {
    MapsDB row = sound;
    row.NumStartingPoints = c.paths;
    row.NBuildingNodes = c.nodes;
    const auto check = [&] { ProceduralMapsGenerator::CheckMapRow(row, c.offset, c.margin); };
    // An empty complaint marks a row that must be accepted.
    if (c.complaint.empty()) {
      EXPECT_NO_THROW(check()) << c.paths << " paths, offset " << c.offset;
    } else {
      EXPECT_TRUE(fails(check, c.complaint)) << c.complaint;
    }
  }
}

}  // namespace
}  // namespace keepward
