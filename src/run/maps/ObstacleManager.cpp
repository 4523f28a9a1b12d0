/*
 * Fills the played map with obstacles over many frames. SpawnMapObstacles refreshes the map's data
 * and running chance totals when needed, then a coroutine places the two edge obstacles and walks
 * the cells column by column, drawing at random for those that are free. The grid of tile codes
 * decides what is free and where roads enter. CheckContent uses the same loop bounds and waits to
 * make sure that the first wave starts after the filling ends.
 */
#include "run/maps/ObstacleManager.h"

#include "core/master_data/DataContainer.h"
#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "engine/content/ContentLibrary.h"
#include "engine/graphics/TileMap.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Random.h"
#include "engine/scene/Find.h"
#include "menus/settings/SettingsManager.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"

namespace keepward {

void ObstacleManager::Awake() {
  Instance = this;
  // The cell's width serves for both directions, so cells are taken as square. Without a tile map
  // the size stays 1.
  if (pathTilemap) gridCellSize = pathTilemap->CellSize().x;
  _settingsManager = FindOfType<SettingsManager>();
}

float ObstacleManager::ActivationSeconds(const MapsDB& row) const {
  // A wait of game time ends in a later frame, so each may overrun by a frame.
  constexpr float kFrame = 1.0f / 30;
  // Must match the loops in AddObstaclesToMap: columns from -4 or -1 to MapWidth - 2, rows from -1
  // to MapHeight. A first map of 7 by 4 has 10 columns and 60 cells; with a waitTime of 0.02 that
  // gives 0.07 + 0.33 + 3.2 + 0.3, about 3.9 s.
  const int columns = row.MapWidth - 1 - (row.MapN <= 2 ? -4 : -1);
  const int cells = columns * (row.MapHeight + 2);
  return 2 * kFrame + static_cast<float>(columns) * kFrame +
         static_cast<float>(cells) * (waitTime + kFrame) + 0.3f;
}

void ObstacleManager::CheckContent() const {
  if (waitTime < 0 || probFlipX < 0 || probFlipX > 1) {
    throw Failure("waitTime must not be negative, and probFlipX must lie from 0 to 1");
  }
  // The first wave must not come before its road is in the path graph.
  for (const MapsDB& row : DataContainer::Get().mapsData) {
    if (row.InitialWaveStartTimer > ActivationSeconds(row)) continue;
    throw ContentError(
        row.definedAt,
        fmt::format("MapsDB act {} map {}: InitialWaveStartTimer must be longer than "
                    "the {:.1f} s that the map takes to appear",
                    row.Act, row.MapN, ActivationSeconds(row)));
  }
}

Routine ObstacleManager::SpawnMapObstacles(int mapNumber, Ref<SceneObject> parent,
                                           TileCodeGrid grid) {
  // The number passed in decides whether to refresh; the values themselves are read for the map
  // that RunManager reports.
  if (cumulativeProbabilities.empty() || mapNumber != mapN) {
    ExtractMapData();
    CalculateCumulativeProbabilities();
  }
  co_await AddObstaclesToMap(parent, std::move(grid));
}

void ObstacleManager::ExtractMapData() {
  act = RunManager::Instance ? RunManager::Instance->Act : 1;
  mapN = RunManager::Instance ? RunManager::Instance->MapN : 1;
  const Ref<MapSO> map = Content().Catalogue<MapListSO>()->GetMapSOForActMapN(act, mapN);
  if (!map) return;
  randomObstacles = map->RandomObstacles;
  randomObstaclesProb = map->RandomObstaclesProb;
  edgeObstacle = map->EdgeObstacle;
  mapWidth = map->GetMapsDB().MapWidth;
  mapHeight = map->GetMapsDB().MapHeight;
}

void ObstacleManager::CalculateCumulativeProbabilities() {
  cumulativeProbabilities.clear();
  float sum = 0;
  const size_t kinds = std::min(randomObstacles.size(), randomObstaclesProb.size());
  // Running totals let one draw pick a kind: chances 0.2, 0.3 and 0.1 become 0.2, 0.5 and 0.6, and
  // a draw above 0.6 leaves the cell bare.
  for (size_t i = 0; i < kinds; ++i)
    cumulativeProbabilities.push_back(sum += randomObstaclesProb[i]);
}

Routine ObstacleManager::AddObstaclesToMap(Ref<SceneObject> parent, TileCodeGrid grid) {
  // It may run as a part of another component's routine, which outlives neither.
  const Ref<ObstacleManager> self = this;
  // Has to be asked after every wait, before members or parent are touched again. The grid is
  // taken by value for the same reason: it must outlast the caller's copy.
  const auto gone = [&] { return !self || !parent; };
  const float w = static_cast<float>(mapWidth);
  const float h = static_cast<float>(mapHeight);
  if (edgeObstacle) {
    KeepLeadInsClear(Instantiate(edgeObstacle, ConvertGridPointsToWorld(w / 2 - 1, -1.5f), parent),
                     0, grid);
    co_await NextFrame();
    if (gone()) co_return;
    KeepLeadInsClear(
        Instantiate(edgeObstacle, ConvertGridPointsToWorld(w / 2 - 1, h + 1.5f), parent),
        mapHeight - 1, grid);
    co_await NextFrame();
    if (gone()) co_return;
  }
  // Scales the chance of an obstacle in a cell; without a settings manager the full chances apply.
  const float amount = _settingsManager ? _settingsManager->GetObstaclesQuantityProb() : 1;

  // The first maps show more of the land to the left of their starts.
  const int firstColumn = mapN <= 2 ? -4 : -1;
  // Ends at mapWidth - 2, so the map's last column stays free of random obstacles.
  for (int x = firstColumn; x <= mapWidth - 2; ++x) {
    co_await NextFrame();
    if (gone()) co_return;
    for (int y = -1; y <= mapHeight; ++y) {
      if (ShouldSkipObstacle(x, y, grid)) continue;
      // Cells beyond the grid need this exemption, since IsGridCellEmpty is false for them and
      // would leave the surroundings bare.
      const bool outside = x < 0 || y < 0 || y > mapHeight - 1;
      if (!outside && !IsGridCellEmpty(x, y, grid)) continue;
      InstantiateRandomObstacle(x, y, parent, amount);
      // Waits even when the draw left the cell bare, which ActivationSeconds counts on as its
      // upper limit.
      co_await Helpers::GetWait(waitTime);
      if (gone()) co_return;
    }
  }
  CustomDebug::Log("Dome");
}

void ObstacleManager::KeepLeadInsClear(Ref<SceneObject> edge, int borderRow,
                                       const TileCodeGrid& grid) const {
  // A path that starts on this border has its road run on through the edge obstacle.
  for (int x = 0; x < mapWidth; ++x) {
    if (!IsGridCellOccupied(x, borderRow, grid)) continue;
    const float roadX = ConvertGridPointsToWorld(static_cast<float>(x) + 0.5f, 0).x;
    // Compares horizontal distance alone, and for direct children, so an edge obstacle's parts
    // must be its immediate children to be hidden one by one.
    for (const Ref<SceneObject>& part : edge->Children()) {
      if (std::abs(part->Position().x - roadX) < leadInClearance) part->SetActive(false);
    }
  }
}

bool ObstacleManager::ShouldSkipObstacle(int x, int y, const TileCodeGrid& grid) const {
  // Keep the roads that lead into the map from beyond its left, bottom and top borders free.
  if (x < 0) return y >= 0 && y < mapHeight && IsGridCellOccupied(0, y, grid);
  if (y == -1) return IsGridCellOccupied(x, 0, grid);
  if (y == mapHeight) return IsGridCellOccupied(x, mapHeight - 1, grid);
  return false;
}

// Not the opposite of IsGridCellEmpty: outside the grid both are false.
bool ObstacleManager::IsGridCellOccupied(int x, int y, const TileCodeGrid& grid) const {
  return grid.Contains(x, y) && grid(x, y) != TileCodes::kEmpty;
}

bool ObstacleManager::IsGridCellEmpty(int x, int y, const TileCodeGrid& grid) const {
  return grid.Contains(x, y) && grid(x, y) == TileCodes::kEmpty;
}

void ObstacleManager::InstantiateRandomObstacle(int x, int y, Ref<SceneObject> parent,
                                                float amount) {
  const Vec2 offset = GetRandomOffset();
  const float v = Random::Value();
  // With totals 0.2, 0.5 and 0.6 and an amount of 0.5, draws above 0.3 place nothing. A draw of
  // 0.2 is stretched back to 0.4 and picks the second kind. An amount of 0 must not reach the
  // division.
  if (cumulativeProbabilities.empty() || v > cumulativeProbabilities.back() * amount) return;
  // The setting scales every chance alike, so the kinds keep their shares.
  const int kind = BinarySearch(cumulativeProbabilities, amount > 0 ? v / amount : 0);
  const Vec2 position = ConvertGridPointsToWorld(static_cast<float>(x) + 0.5f + offset.x,
                                                 static_cast<float>(y) + 0.5f + offset.y);
  const Ref<SceneObject> obstacle = Instantiate(randomObstacles[kind], position, parent);
  obstacle->SetLocalScale(Random::Value() < probFlipX ? Vec2(-1, 1) : Vec2(1, 1));
}

Vec2 ObstacleManager::GetRandomOffset() const {
  if (mapN < 4) return Vec2(0);
  const float ox = Random::Range(-0.2f, 0.2f);
  const float oy = Random::Range(-0.2f, 0.2f);
  return {ox, oy};
}

// The list must be in ascending order and not empty, as an empty one would give -1. Falling back
// to the last entry covers a value that rounding has pushed just past it.
int ObstacleManager::BinarySearch(const std::vector<float>& list, float value) {
  const auto found = std::ranges::lower_bound(list, value);
  if (found == list.end()) return static_cast<int>(list.size()) - 1;
  return static_cast<int>(found - list.begin());
}

// Relies on the size that ExtractMapData stored, so that must have run for the present map.
Vec2 ObstacleManager::ConvertGridPointsToWorld(float x, float y) const {
  return MapGeometry{mapWidth, mapHeight, gridCellSize}.GridToWorld({x, y});
}

}  // namespace keepward
