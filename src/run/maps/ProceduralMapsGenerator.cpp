/*
 * Generates a map by trial: the map's row and curses set the sizes and counts, then each try lays
 * paths, collects node candidates and is checked before its final nodes are picked. Paths are
 * walked in `tempGrid` and copied to `grid` only when they reach the end cell or an earlier path,
 * so `grid` holds the roads that later walks can join. The steps pass their results through member
 * fields and must run in the order of `InitializeScene`. Waypoints are stored from the castle
 * outwards, which joining relies on, and are reversed only for the callers of
 * `GetWaypointsPathsList`.
 */
#include "run/maps/ProceduralMapsGenerator.h"

#include "core/master_data/DataContainer.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "engine/content/ContentLibrary.h"
#include "engine/graphics/TileMap.h"
#include "engine/platform/Failure.h"
#include "run/MapCurses.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"

namespace keepward {
namespace {

// Compared with a squared length, so points less than 0.00001 units apart count as one.
constexpr float kSamePoint = 1e-10f;
// Bounds the directions tried from one start, not the length of a path.
constexpr int kMaxSteps = 1000;

bool SamePoint(Vec2 a, Vec2 b) { return SquaredLength(a - b) < kSamePoint; }

/// Where a walk goes next from a cell, and the side by which it enters the next one.
Vec2Int Neighbour(int x, int y, std::string_view direction) {
  // y grows upwards. Whatever is not U, R or D is taken as L.
  if (direction == "U") return {x, y + 1};
  if (direction == "R") return {x + 1, y};
  if (direction == "D") return {x, y - 1};
  return {x - 1, y};
}

}  // namespace

void ProceduralMapsGenerator::Awake() {
  if (pathTilemap) gridCellSize = pathTilemap->CellSize().x;
  _mapCurses = GetComponent<MapCurses>();
}

// Checks every row against the designer values up front, since both offsets decide how many starts
// and nodes a map can offer.
void ProceduralMapsGenerator::CheckContent() const {
  if (!pathTilemap) throw Failure("a map generator needs its pathTilemap");
  if (startingPointsOffset < 0 || buildingNodesMarginOffset < 0) {
    throw Failure("startingPointsOffset and buildingNodesMarginOffset must not be negative");
  }
  for (const MapsDB& row : DataContainer::Get().mapsData) {
    CheckMapRow(row, startingPointsOffset, buildingNodesMarginOffset);
  }
}

void ProceduralMapsGenerator::CheckMapRow(const MapsDB& row, int startingPointsOffset,
                                          int buildingNodesMarginOffset) {
  const auto fail = [&row](std::string_view message) {
    throw ContentError(row.definedAt,
                       fmt::format("MapsDB act {} map {}: {}", row.Act, row.MapN, message));
  };
  // However the starts fall, each takes away at most `most` of them, itself included.
  const std::vector<Vec2Int> points = StartingPoints(row.MapWidth, row.MapHeight);
  // Starting at 1 keeps the division below valid when a tiny map has no start at all; `sure` is
  // then 0.
  size_t most = 1;
  for (const Vec2Int point : points) {
    std::vector<Vec2Int> left = points;
    RemoveStartingPoints(left, point, startingPointsOffset);
    most = std::max(most, points.size() - left.size());
  }
  // Rounds up, because a start can still be drawn while a single point is left. With 38 points and
  // at most 3 lost per start, 12 starts take 36 at most, so a 13th is sure: (38 + 2) / 3 = 13.
  const int sure = static_cast<int>((points.size() + most - 1) / most);
  const int paths = row.NumStartingPoints +
                    static_cast<int>(MapListSO::MostOfCurse(DifficultyItem::MapExtraPaths));
  if (sure < paths) {
    fail(
        fmt::format("{} paths with the most extra paths, but a try may run out of starts after "
                    "{} (of {}, with startingPointsOffset {})",
                    paths, sure, points.size(), startingPointsOffset));
  }
  // Nodes stand at the inside corners of bends, one for each cell away from the margin.
  const int m = buildingNodesMarginOffset;
  // Counts the cells that `SelectBuildingNodesCandidates` visits, so the two must change together.
  // A 20 by 10 map with a margin of 1 has 17 * 8 = 136. This is an upper bound: a try usually
  // bends in far fewer cells, and that is left to `CheckValidMap`.
  const int nodeCells = std::max(0, row.MapWidth - 2 * m - 1) * std::max(0, row.MapHeight - 2 * m);
  if (row.NBuildingNodes > nodeCells) {
    fail(fmt::format("{} building nodes, but only {} cells can offer one", row.NBuildingNodes,
                     nodeCells));
  }
}

// Map data

float ProceduralMapsGenerator::GetCurseValue(DifficultyItem curse) const {
  return _mapCurses ? _mapCurses->GetMapCurseValue(curse) : 0;
}

// If the catalogue has no such map, `map` becomes null and the other fields keep their earlier
// values, so callers must test `map` before they use them.
void ProceduralMapsGenerator::ExtractMapData(int act, int mapN) {
  map = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(act, mapN);
  if (!map) return;
  mapDB = &map->GetMapsDB();
  mapWidth = mapDB->MapWidth;
  mapHeight = mapDB->MapHeight;
  // The fraction is cut off: a curse of 0.25 on 10 nodes gives 7.5, hence 7.
  NBuildingNodes = static_cast<int>((1 - GetCurseValue(DifficultyItem::BuildingNode)) *
                                    static_cast<float>(mapDB->NBuildingNodes));
  endX = mapWidth - 1;
  // The middle row, or the lower of the two middle rows when the height is even: row 4 for heights
  // 9 and 10.
  endY = (mapHeight - 1) / 2;
  _nExtraStartingPoints = static_cast<int>(GetCurseValue(DifficultyItem::MapExtraPaths));
  _nStartingPoints = mapDB->NumStartingPoints + _nExtraStartingPoints;
  _currentMap = mapN;
}

void ProceduralMapsGenerator::InitializeMapDetails() {
  const int act = RunManager::Instance ? RunManager::Instance->Act : 1;
  const int mapN = RunManager::Instance ? RunManager::Instance->MapN : 1;
  ExtractMapData(act, mapN);
  if (!map) return;
  const float left = mapDB->SpawnLeftProbability;
  const float right = mapDB->SpawnRightProbability;
  // Up and down share what left and right leave over: 0.1 and 0.5 give 0.2 each. The order of the
  // weights below must stay U, R, D, L.
  const float upOrDown = (1 - left - right) / 2;
  DirectionWeights = {upOrDown, right, upOrDown, left};
}

// Generation

void ProceduralMapsGenerator::CreateMap() { StartRoutine(InitializeScene()); }

// Sets `IsInitialized` on each way out, even without a map, except when the option is destroyed
// during a wait. The tries overwrite the same fields, so what is drawn at the end is the state of
// the accepted try or the restored fallback.
Routine ProceduralMapsGenerator::InitializeScene() {
  InitializeMapDetails();
  if (!map) {
    IsInitialized = true;
    co_return;
  }
  // The run manager waits for it as a part of its own routine, which this option may not outlive.
  const Ref<ProceduralMapsGenerator> self = this;
  _fallback = {};
  lastMapFound = false;
  int triesLeft = maxMapNTries;
  bool found = false;
  while (!found) {
    if (triesLeft == 0) {
      CustomDebug::Log("No map found after {} tries", maxMapNTries);
      // Play the best of the tries rather than a map with no castle and perhaps no paths.
      if (UseFallbackTry()) {
        InstantiateMap();
      } else {
        Log::Error("No try of map {}-{} laid all its {} paths", map->Act, map->MapN,
                   _nStartingPoints);
      }
      IsInitialized = true;
      co_return;
    }
    CustomDebug::Log("-- Map Try {} --", maxMapNTries + 1 - triesLeft);
    MapGeneratorPro();
    SelectBuildingNodesCandidates();
    if (shouldShowWaypoints && waypointsShow) {
      for (const Vec2 candidate : buildingNodesCandidates) {
        Instantiate(waypointsShow, candidate, GetObject());
      }
    }
    // Comes before the checks, so that a try turned down for its nodes or its difficulty can still
    // serve as the fallback.
    RememberFallbackTry();
    if (CheckValidMap()) {
      SelectFinalBuildingNodes();
      // The share counts the current try: 1 on the first of 200 tries, 0.005 on the last.
      found = CheckMapDifficultyInRange(static_cast<float>(triesLeft) / maxMapNTries);
    }
    --triesLeft;
    lastTriesCount = maxMapNTries - triesLeft;
    // Spreads a long search over frames. With 200 tries the first pause comes after 19 of them, at
    // 181 left, and then after every 20 more.
    if (triesLeft % 20 == 1) {
      co_await NextFrame();
      if (!self) co_return;
    }
  }
  lastMapFound = true;
  InstantiateMap();
  CustomDebug::Log("Completed map in {} tries", maxMapNTries - triesLeft);
  IsInitialized = true;
}

// Keeps the complete try with the most distinct candidates. On a tie the earlier one stays, and
// the initial -1 lets in even a try with no candidates.
void ProceduralMapsGenerator::RememberFallbackTry() {
  if (!wayPointsPathsList || static_cast<int>(wayPointsPathsList->size()) != _nStartingPoints) {
    return;
  }
  const int distinct = CountDistinctCandidates();
  if (distinct <= _fallback.distinctCandidates) return;
  _fallback = {grid, *wayPointsPathsList, buildingNodesCandidates, distinct};
}

// Puts the remembered try back into the fields that drawing and node selection read. False means
// that no try laid all its paths, and the fields then still hold the last try.
bool ProceduralMapsGenerator::UseFallbackTry() {
  if (_fallback.distinctCandidates < 0) return false;
  grid = _fallback.grid;
  wayPointsPathsList = _fallback.paths;
  buildingNodesCandidates = _fallback.candidates;
  // A try short of nodes would otherwise get only one for each path.
  NBuildingNodes = std::min(NBuildingNodes, _fallback.distinctCandidates);
  SelectFinalBuildingNodes();
  return true;
}

// Paths

void ProceduralMapsGenerator::MapGeneratorPro() {
  grid = TileCodeGrid(mapWidth, mapHeight, TileCodes::kEmpty);
  // The walks aim for this cell, just left of the castle. It keeps this mark in `grid` until the
  // first path arrives, which `AddPathToGrid` relies on.
  grid(endX - 1, endY) = TileCodes::kEnd;
  grid(endX, endY) = TileCodes::kCastle;
  std::vector<Vec2Int> startingPoints = GetAllValidStartingPoints();
  wayPointsPathsList.emplace();
  const Vec2 castle = GetWaypointPositionWorld("C", endX, endY);

  for (int i = 0; i < _nStartingPoints; ++i) {
    // Leaves the try short of paths, so `CheckValidMap` turns it down.
    if (startingPoints.empty()) return;
    const Vec2Int start = startingPoints[Random::Range(0, static_cast<int>(startingPoints.size()))];
    // The start and its surroundings are used up even if the walk from it fails.
    RemoveStartingPoints(startingPoints, start);

    // `first` is the cell inside the border where the walk begins, `leadIn` the point outside the
    // map, and `entry` the side by which `first` is entered. A start at the top, for example, is
    // left downwards, so `first` is entered from U.
    Vec2Int first;
    Vec2Int leadIn;
    std::string entry;
    if (start.x == 0) {
      first = {1, start.y};
      leadIn = {-1, start.y};
      entry = "L";
    } else if (start.y == mapHeight - 1) {
      first = {start.x, mapHeight - 2};
      leadIn = {start.x, mapHeight};
      entry = "U";
    } else {
      first = {start.x, 1};
      leadIn = {start.x, -1};
      entry = "D";
    }
    const std::string startCode = entry == "L" ? "RL" : "UD";

    // A new grid for each start, so the marks of a failed walk neither reach `grid` nor block the
    // next walk.
    tempGrid = TileCodeGrid(mapWidth, mapHeight, TileCodes::kEmpty);
    tempGrid(start.x, start.y) = UtilsMapEncoding::EncodeTileDirections(startCode);
    tempGrid(endX - 1, endY) = TileCodes::kEnd;
    tempGrid(endX, endY) = TileCodes::kCastle;
    nSteps = 0;

    // `Step` returns the castle first, so the start and the point outside go on the end.
    WaypointPath path = Step(first.x, first.y, entry, 0);
    path.push_back(GetWaypointPositionWorld(startCode, start.x, start.y));
    path.push_back(GetWaypointPositionWorld(startCode, leadIn.x, leadIn.y));
    // A failed walk returns nothing, which leaves the start in front instead of the castle.
    if (SamePoint(path.front(), castle)) {
      wayPointsPathsList->push_back(std::move(path));
      CustomDebug::Log("New Waypoint Path starting from {}, {}", start.x, start.y);
    } else {
      CustomDebug::Log("Could not find a path from {}, {}; it ended at {}, {}", start.x, start.y,
                       first.x, first.y);
      PrintTempMap();
    }
  }
}

std::vector<Vec2Int> ProceduralMapsGenerator::GetAllValidStartingPoints() const {
  return StartingPoints(mapWidth, mapHeight);
}

// Corners are left out, since a path goes straight inwards from its start. A map of 21 by 10 gives
// 8 cells on the left and, as x must stay below 15.8, 15 each at the top and bottom: 38 in all.
std::vector<Vec2Int> ProceduralMapsGenerator::StartingPoints(int width, int height) {
  std::vector<Vec2Int> points;
  for (int y = 1; y <= height - 2; ++y) points.emplace_back(0, y);
  for (int x = 1; static_cast<float>(x) < 0.8f * static_cast<float>(width) - 1; ++x) {
    points.emplace_back(x, height - 1);
    points.emplace_back(x, 0);
  }
  return points;
}

void ProceduralMapsGenerator::RemoveStartingPoints(std::vector<Vec2Int>& points,
                                                   Vec2Int used) const {
  RemoveStartingPoints(points, used, startingPointsOffset);
}

// Clears `offset` - 1 cells in eight directions around the used start; 0 and 1 remove just the
// start itself. The diagonals matter near corners: with an offset of 2, a start at (0, 1) also
// removes (0, 2) and (1, 0).
void ProceduralMapsGenerator::RemoveStartingPoints(std::vector<Vec2Int>& points, Vec2Int used,
                                                   int offset) {
  std::vector<Vec2Int> removed{used};
  for (int c = 1; c < offset; ++c) {
    for (const Vec2Int step : {Vec2Int(0, c), Vec2Int(c, c), Vec2Int(c, 0), Vec2Int(c, -c),
                               Vec2Int(0, -c), Vec2Int(-c, -c), Vec2Int(-c, 0), Vec2Int(-c, c)}) {
      removed.push_back(used + step);
    }
  }
  std::erase_if(points, [&](Vec2Int point) { return std::ranges::count(removed, point) > 0; });
}

// A depth-first walk that builds its result on the way back: the end or a joined path supplies the
// first waypoints, and each caller then appends its own cell. An empty result means failure and
// makes the caller try its next direction.
WaypointPath ProceduralMapsGenerator::Step(int x, int y, const std::string& entry,
                                           int straightRun) {
  // Once over the limit, each pending call fails too as its remaining directions come back empty,
  // so the whole walk ends. `nSteps` must be reset before the next start.
  if (nSteps > kMaxSteps) {
    CustomDebug::Log("Not converging? More than {} steps...", kMaxSteps);
    return {};
  }
  if (!tempGrid.Contains(x, y)) return {};
  // Tested before the merge below: once a path has arrived, `grid` holds a road here too, but
  // `tempGrid` still marks the end for each new walk.
  if (tempGrid(x, y) == TileCodes::kEnd) {
    CustomDebug::Log("A path reached the end");
    AddPathToGrid(x, y, entry);
    return {GetWaypointPositionWorld("C", x + 1, y), GetWaypointPositionWorld("E", x, y)};
  }
  if (grid(x, y) > 0) {
    CustomDebug::Log("Path ended at {}-{}: merging with another path", x, y);
    WaypointPath remaining = GetRemainingPathWaypoints(x, y);
    AddPathToGrid(x, y, entry);
    return remaining;
  }
  // Border cells are refused, and so are cells this walk has already marked, which keeps it from
  // crossing itself.
  if (x < 1 || tempGrid(x, y) != 0 || y < 1 || x >= mapWidth - 1 || y >= mapHeight - 1) return {};

  const std::string back = UtilsMapEncoding::GetContraryDirection(entry);
  for (const std::string& direction :
       UtilsClass::ShuffleDirectionsProbabilities(DirectionWeights)) {
    if (direction == entry) continue;
    // Must be written before going deeper. It bars the walk from this cell, and `AddPathToGrid`
    // copies `tempGrid` from the deepest call, before this one returns.
    tempGrid(x, y) = UtilsMapEncoding::EncodeTileDirections(entry + direction);
    ++nSteps;
    // Counts the cells crossed straight in a row; a bend sets it back to 0. With a `MaxLineLength`
    // of 3, a fourth straight cell gives 4 > 3 and the direction is skipped.
    const int run = direction == back ? straightRun + 1 : 0;
    if (static_cast<float>(run) > mapDB->MaxLineLength) continue;
    const Vec2Int next = Neighbour(x, y, direction);
    WaypointPath path =
        Step(next.x, next.y, UtilsMapEncoding::GetContraryDirection(direction), run);
    if (!path.empty()) {
      path.push_back(
          GetWaypointPositionWorld(UtilsMapEncoding::DecoTileDirections(tempGrid(x, y)), x, y));
      return path;
    }
  }
  // Replaces the last direction tried, which would otherwise be copied into `grid` as road if the
  // walk succeeds another way.
  tempGrid(x, y) = TileCodes::kDeadEnd;
  return {};
}

// Copies the walk's road cells into `grid`, then opens the cell where it ended, (x, y), towards
// the side it came from.
void ProceduralMapsGenerator::AddPathToGrid(int x, int y, const std::string& entry) {
  for (int cx = 0; cx < mapWidth; ++cx) {
    for (int cy = 0; cy < mapHeight; ++cy) {
      const TileCode code = tempGrid(cx, cy);
      if (code > 0 && code != TileCodes::kEnd) grid(cx, cy) = code;
    }
  }
  // Only the first path to arrive finds the mark and turns it into a road to the castle: entering
  // from L gives "LR". A later one entering from U just adds U.
  if (grid(x, y) == TileCodes::kEnd) {
    grid(x, y) = UtilsMapEncoding::EncodeTileDirections(entry + "R");
  } else {
    // A branch joins the earlier path here. The bit cannot be set yet, since the walk would
    // then have met that path one cell earlier; or-ing keeps the code sound regardless.
    grid(x, y) |= UtilsMapEncoding::GetEncodingOfDirection(entry);
  }
}

// Paths are stored castle first, so the way on from a cell is the front part of a path: a match at
// index 4 returns 5 points. Bends lie 0.18 of a cell off the middle along each axis, hence the
// comparison by `AreInSameCell` rather than by equality.
WaypointPath ProceduralMapsGenerator::GetRemainingPathWaypoints(int x, int y) const {
  const Vec2 center = GetWaypointPositionWorld("", x, y);
  for (const WaypointPath& path : *wayPointsPathsList) {
    for (size_t i = 0; i < path.size(); ++i) {
      if (AreInSameCell(path[i], center)) return {path.begin(), path.begin() + i + 1};
    }
  }
  return {};
}

Vec2 ProceduralMapsGenerator::GetWaypointPositionWorld(std::string_view directions, int x,
                                                       int y) const {
  // Bends are walked on their inside.
  Vec2 within(0.5f);
  // The spelling matters: "UR" moves the point towards the upper right corner, while "RU",
  // straight roads and junctions keep the middle.
  if (directions == "UR") within = {0.68f, 0.68f};
  if (directions == "RD") within = {0.68f, 0.32f};
  if (directions == "DL") within = {0.32f, 0.32f};
  if (directions == "UL") within = {0.32f, 0.68f};
  return Geometry().CellPoint({x, y}, within);
}

Vec2Int ProceduralMapsGenerator::ConvertPositionWorldToGridWaypoint(std::string_view directions,
                                                                    Vec2 point) const {
  // Taking away the same waypoint of cell (0, 0) removes the shift within the cell. For "UR", grid
  // point (4.68, 2.68) less (0.68, 0.68) is cell (4, 2); rounding absorbs float error.
  const Vec2 corner = ConvertWorldPointsToGrid(point.x, point.y) -
                      Geometry().WorldToGrid(GetWaypointPositionWorld(directions, 0, 0));
  return {static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y))};
}

std::optional<std::vector<WaypointPath>> ProceduralMapsGenerator::GetWaypointsPathsList() const {
  if (!wayPointsPathsList) return std::nullopt;
  std::vector<WaypointPath> paths;
  const Vec2 castle = GetWaypointPositionWorld("C", endX, endY);
  for (const WaypointPath& stored : *wayPointsPathsList) {
    // Reverses a copy, because `GetRemainingPathWaypoints` needs the stored order.
    WaypointPath& path = paths.emplace_back(stored.rbegin(), stored.rend());
    path.push_back(castle + Vec2(gridCellSize, 0));
    path.push_back(castle + Vec2(2 * gridCellSize, 0));
  }
  return paths;
}

// Geometry

Vec2 ProceduralMapsGenerator::ConvertWorldPointsToGrid(float x, float y) const {
  const Vec2 point = Geometry().WorldToGrid({x, y});
  CustomDebug::Log("World {:.2f}, {:.2f} is grid {:.2f}, {:.2f}", x, y, point.x, point.y);
  return point;
}

Vec2 ProceduralMapsGenerator::ConvertGridPointsToWorld(float x, float y) const {
  return Geometry().GridToWorld({x, y});
}

bool ProceduralMapsGenerator::AreInSameCell(Vec2 a, Vec2 b) const {
  // Tests distance, not cell indices: with a tile of 1, x values of 0.9 and 1.3 pass although a
  // cell border lies between them.
  return std::abs(a.x - b.x) <= gridCellSize / 2 && std::abs(a.y - b.y) <= gridCellSize / 2;
}

bool ProceduralMapsGenerator::IsOutOfBoundaries(int x, int y) const {
  // The border cells count as outside, with the same limits as in `Step`: on a 20 by 10 map, x
  // from 1 to 18 and y from 1 to 8 are inside.
  return x <= 0 || y <= 0 || x >= mapWidth - 1 || y >= mapHeight - 1;
}

// Building nodes

void ProceduralMapsGenerator::SelectBuildingNodesCandidates() {
  buildingNodesCandidates.clear();
  const int m = buildingNodesMarginOffset;
  // Stops one column earlier than the margin alone would, on the castle's side: x runs from 1 to
  // 17 for a width of 20 and a margin of 1.
  for (int x = m; x <= mapWidth - m - 2; ++x) {
    for (int y = m; y <= mapHeight - m - 1; ++y) ConsiderBuildingNodesCandidate(x, y);
  }
}

void ProceduralMapsGenerator::ConsiderBuildingNodesCandidate(int x, int y) {
  const std::string directions = UtilsMapEncoding::DecoTileDirections(grid(x, y));
  CustomDebug::Log("Node candidate at {}, {}: '{}'", x, y, directions);
  if (!UtilsMapEncoding::IsCurve(directions)) return;
  // The grid point at the inside corner of the bend.
  Vec2 corner(x, y);
  if (directions == "UR") corner += Vec2(1, 1);
  if (directions == "RD") corner += Vec2(1, 0);
  if (directions == "UL") corner += Vec2(0, 1);
  buildingNodesCandidates.push_back(Geometry().GridToWorld(corner));
}

// Two bends can share a corner: in a tight turn, "UR" at (3, 3) and "RD" at (3, 4) both offer (4,
// 4). Counted twice, it would promise a node that cannot be placed.
int ProceduralMapsGenerator::CountDistinctCandidates() const {
  std::vector<Vec2> distinct;
  for (const Vec2 candidate : buildingNodesCandidates) {
    if (std::ranges::none_of(distinct, [&](Vec2 seen) { return SamePoint(seen, candidate); })) {
      distinct.push_back(candidate);
    }
  }
  return static_cast<int>(distinct.size());
}

bool ProceduralMapsGenerator::CheckValidMap() const {
  const int distinct = CountDistinctCandidates();
  const int paths = wayPointsPathsList ? static_cast<int>(wayPointsPathsList->size()) : 0;
  CustomDebug::Log("{} node candidates, {} paths", distinct, paths);
  if (Log::WantsInfo()) {
    for (const Vec2 candidate : buildingNodesCandidates) CustomDebug::Log(candidate);
  }
  return distinct >= NBuildingNodes && paths == _nStartingPoints;
}

std::vector<Vec2> ProceduralMapsGenerator::GetPathNodes(const WaypointPath& path,
                                                        const std::vector<Vec2>& pool) const {
  std::vector<Vec2> near;
  for (const Vec2 candidate : pool) {
    // A node at a bend's inside corner is 0.32 of a tile from that bend's waypoint along each
    // axis, well within the half tile allowed.
    if (std::ranges::any_of(path, [&](Vec2 point) { return AreInSameCell(candidate, point); })) {
      near.push_back(candidate);
    }
  }
  return near;
}

// Needs `wayPointsPathsList` to be set and the candidates to belong to those same paths.
void ProceduralMapsGenerator::SelectFinalBuildingNodes() {
  std::vector<Vec2> pool = buildingNodesCandidates;
  const std::vector<WaypointPath>& paths = *wayPointsPathsList;
  // 11 nodes on 3 paths make a share of 3: one drawn at random and up to two spread from it. The 2
  // left over by the division are picked from the whole map.
  const int perPath = paths.empty() ? 0 : NBuildingNodes / static_cast<int>(paths.size());
  std::vector<Vec2> final;
  const auto removeFrom = [](std::vector<Vec2>& points, Vec2 point) {
    // Removes by position, so each copy of a corner shared by two bends goes at once.
    std::erase_if(points, [&](Vec2 each) { return SamePoint(each, point); });
  };

  // Each path gets a node of its own at random, and the others are spread out along it.
  for (const WaypointPath& path : paths) {
    std::vector<Vec2> pathNodes = GetPathNodes(path, pool);
    if (pathNodes.empty()) continue;
    const Vec2 drawn = UtilsClass::DrawValuesWithoutReplacement(pathNodes, 1).front();
    removeFrom(pathNodes, drawn);
    // Taken from the shared pool as well, so that a later path running through the same bend
    // cannot pick it again.
    removeFrom(pool, drawn);
    // A path whose bends an earlier path has taken may have fewer left than its share: it keeps
    // all it has, and the nodes still missing come from the whole map below.
    const int wanted = std::min(perPath - 1, static_cast<int>(pathNodes.size()));
    const std::vector<Vec2> chosen =
        UtilsClass::SelectVectorsWithMaxDistanceToList(pathNodes, {drawn}, wanted, false);
    for (const Vec2 point : chosen) removeFrom(pool, point);
    final.insert(final.end(), chosen.begin(), chosen.end());
  }

  const int remaining = NBuildingNodes - static_cast<int>(final.size());
  if (remaining > 0) {
    // The nodes picked so far are then kept as they are, and the map has fewer than
    // `NBuildingNodes`.
    if (static_cast<int>(pool.size()) < remaining) {
      Log::Warning("Only {} node candidates are left for {} more nodes", pool.size(), remaining);
    } else {
      final = UtilsClass::SelectVectorsWithMaxDistanceToList(pool, final, remaining, false);
    }
  }
  for (const Vec2 node : final) CustomDebug::Log(node);
  buildingNodesFinal = std::move(final);
}

// Ignores the paths: half the nodes are drawn at random, rounded down, and the rest are spread
// away from them. 7 nodes are 3 drawn and 4 spread.
void ProceduralMapsGenerator::SelectFinalBuildingNodesBasic() {
  std::vector<Vec2> drawn =
      UtilsClass::DrawValuesWithoutReplacement(buildingNodesCandidates, NBuildingNodes / 2);
  const int rest = NBuildingNodes - static_cast<int>(drawn.size());
  buildingNodesFinal = UtilsClass::SelectVectorsWithMaxDistanceToList(
      buildingNodesCandidates, std::move(drawn), rest, false);
}

// Developer output

namespace {

std::string GridText(const TileCodeGrid& cells) {
  std::string text;
  // Top row first, since y grows upwards, so the text looks like the map.
  for (int y = cells.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < cells.Width(); ++x) text += fmt::format("{} ", cells(x, y));
    text += '\n';
  }
  return text;
}

}  // namespace

void ProceduralMapsGenerator::PrintMap() const {
  // The text is built only if it will be logged, as failed walks are frequent during a generation.
  if (Log::WantsInfo()) CustomDebug::Log(GridText(grid));
}

void ProceduralMapsGenerator::PrintTempMap() const {
  if (Log::WantsInfo()) CustomDebug::Log(GridText(tempGrid));
}

void ProceduralMapsGenerator::PlotWaypointsPaths() const {
  if (!waypointsShow || !wayPointsPathsList) return;
  for (const WaypointPath& path : *wayPointsPathsList) {
    for (const Vec2 point : path) Instantiate(waypointsShow, point, GetObject());
  }
}

}  // namespace keepward
