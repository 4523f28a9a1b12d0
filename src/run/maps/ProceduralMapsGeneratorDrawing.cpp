// Drawing, activating and saving a generated map.

#include "core/util/CustomDebug.h"
#include "defenders/towers/BuildingsMaster.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TileMap.h"
#include "engine/platform/Failure.h"
#include "engine/storage/SaveStore.h"
#include "run/RunManager.h"
#include "run/maps/ObstacleManager.h"
#include "run/maps/PathfindingGraphUpdate.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {
namespace {

/// Lead-in roads run this far out of the map before a path's start.
constexpr int kLeftLeadIn = 5;
// Used for starts that are not in the leftmost column; their road runs up or down.
constexpr int kBorderLeadIn = 4;

}  // namespace

// The result can be null, so callers test it before they place anything under it.
Ref<SceneObject> ProceduralMapsGenerator::OptionChild(std::string_view name) const {
  return Owner().Find(name);
}

// Builds the scene objects of the option from the grid, the nodes and the paths, which must be
// filled in beforehand. LoadState ends here too, so a loaded map is drawn in the same way as a new
// one.
void ProceduralMapsGenerator::InstantiateMap() {
  CustomDebug::Log("-- {} Nodes Selected --", [this] {
    std::vector<Vec2> distinct;
    for (const Vec2 node : buildingNodesFinal) {
      if (std::ranges::count(distinct, node) == 0) distinct.push_back(node);
    }
    return distinct.size();
  }());
  PrintMap();

  // Cell (0, 0) of a tile map has its corner on the tile map's origin, but the grid is centred on
  // the option: an odd size needs half a tile more.
  if (pathTilemap) {
    // With width 13, GenerateTileMap puts cell 6 on tile 0, which spans 0 to 1; half a tile to the
    // left centres it on 0. The shift starts from the current position, so each call moves the
    // tile map again.
    Vec2 position = pathTilemap->Position();
    if (mapWidth % 2 == 1) position.x -= gridCellSize / 2;
    if (mapHeight % 2 == 1) position.y -= gridCellSize / 2;
    pathTilemap->GetObject()->SetLocalPosition(position);
  }

  UpdateMapBackground();
  GenerateTileMap();
  CreateBuildingNodes();
  SpawnCastle();
  // Raised last, so that listeners find the tiles, building nodes and castle in place.
  OnNewMapCreated.Raise();
  CustomDebug::Log("Map created!!");
}

void ProceduralMapsGenerator::UpdateMapBackground() {
  if (!backgroundSpriteRenderer || !map) return;
  map->PaintBackground(*backgroundSpriteRenderer);
}

void ProceduralMapsGenerator::GenerateTileMap() {
  if (!pathTilemap || !map || !map->PathTiles) return;
  const MapTilesPathSO& tiles = *map->PathTiles;
  // Integer division: both 12 and 13 give 6. The half tile lost for odd sizes is made up by the
  // shift in InstantiateMap.
  const Vec2Int origin(mapWidth / 2, mapHeight / 2);
  const auto place = [&](Vec2Int cell, std::string_view directions) {
    pathTilemap->SetTile(cell - origin, tiles.GetDirectionTile(directions));
  };

  for (int x = 0; x < mapWidth; ++x) {
    for (int y = 0; y < mapHeight; ++y) {
      // Skips empty cells (0) and dead ends (-1), which have no road tile.
      if (grid(x, y) > 0) place({x, y}, UtilsMapEncoding::DecoTileDirections(grid(x, y)));
    }
  }
  // The road goes on past the castle, where enemies come from nowhere.
  place({endX + 1, endY}, "LR");
  place({endX + 2, endY}, "LR");

  if (!wayPointsPathsList) return;
  for (const WaypointPath& path : *wayPointsPathsList) {
    // A path ends with its start cell followed by the lead-in point, so the start is the last but
    // one and a shorter path has none.
    if (path.size() < 2) continue;
    // The point before the lead-in is the centre of the start cell.
    const Vec2Int start = ConvertPositionWorldToGridWaypoint("LR", path[path.size() - 2]);
    std::vector<Vec2Int> leadIn;
    // The leftmost column is tested first, so a start in a left corner gets its road from the
    // left. A start at (0, 4) fills x from -5 to -1 in row 4.
    if (start.x == 0) {
      leadIn.emplace_back(start.x - kLeftLeadIn, start.y);
      for (int i = 1; i < kLeftLeadIn; ++i) leadIn.emplace_back(start.x - i, start.y);
    } else {
      // Leads away from the map: a start at (6, 0) gets rows -1 to -4, and one at (6, 7) gets rows
      // 8 to 11.
      const int step = start.y != 0 ? 1 : -1;
      for (int i = 1; i <= kBorderLeadIn; ++i) leadIn.emplace_back(start.x, start.y + step * i);
    }
    for (const Vec2Int cell : leadIn) place(cell, start.x == 0 ? "RL" : "UD");
    CustomDebug::Log("Extra Tile: {} - {} ({} -> {})", start.x, start.y, leadIn.front().x,
                     leadIn.back().x);
    CustomDebug::Log("Extra Tile: {} - {} ({} -> {})", start.x, start.y, leadIn.front().y,
                     leadIn.back().y);
  }
}

void ProceduralMapsGenerator::CreateBuildingNodes() {
  const Ref<SceneObject> parent = OptionChild("BuildingNodes");
  if (!map || !map->TowerNode || !parent) return;
  for (const Vec2 node : buildingNodesFinal) {
    Instantiate(map->TowerNode, parent)->SetLocalPosition(node);
  }
}

void ProceduralMapsGenerator::SpawnCastle() {
  const Ref<SceneObject> parent = OptionChild("Obstacles");
  if (!map || !map->Castle || !parent) return;
  // It stands a little right of its cell, so that the road runs into its gate.
  const Vec2 position = Geometry().CellCenter({endX, endY}) + Vec2(0.6f, 0);
  // Kept for ActivateObstaclesFeedbacks, which hides the castle and later reveals it.
  _castleTransform = Instantiate(map->Castle, parent);
  _castleTransform->SetLocalPosition(position);
}

// Activation

void ProceduralMapsGenerator::ActivateMap() { StartRoutine(ActivateObstaclesFeedbacks()); }

// Runs over several frames: it hides the castle, lets the obstacles appear, reveals the castle and
// then hands the finished map to the building tracker and the pathfinding graph.
Routine ProceduralMapsGenerator::ActivateObstaclesFeedbacks() {
  const Ref<SceneObject> castle = _castleTransform;
  const Ref<SpriteRenderer> castleSprite =
      castle ? castle->GetComponentInChildren<SpriteRenderer>(Inactive::Include) : nullptr;
  Color castleColor;
  if (castleSprite) {
    // The whole colour is remembered, so the reveal brings back the sprite's own alpha and not a
    // fixed 1.
    castleColor = castleSprite->color;
    castleSprite->color.a = 0;
  }

  const Ref<SceneObject> obstacles = OptionChild("Obstacles");
  if (ObstacleManager::Instance && obstacles) {
    // Without a run manager the generator's own map number is used.
    const int mapN = RunManager::Instance ? RunManager::Instance->MapN : _currentMap;
    // Waiting here matters: the path graph below is built from the grid and this parent, so the
    // obstacles must have been spawned by then.
    co_await ObstacleManager::Instance->SpawnMapObstacles(mapN, obstacles, grid);
  }
  co_await Seconds(0.3f);

  if (castleSprite) castleSprite->color = castleColor;
  if (castle) {
    if (const auto appearance = castle->GetComponentInChildren<FeedbackPlayer>()) {
      appearance->Play();
    }
  }
  if (BuildingsMaster::Instance) BuildingsMaster::Instance->TrackAllBuildingNodes();
  if (PathfindingGraphUpdate::Instance) {
    PathfindingGraphUpdate::Instance->CreateNewMapGraph(grid, obstacles);
  }
}

// Saving

void ProceduralMapsGenerator::SaveState(const std::string& id) {
  SaveStore::Save(id + "_grid", grid);
  SaveStore::Save(id + "_buildingNodesFinal", buildingNodesFinal);
  // Without paths no key is written, and LoadState then leaves its list as it is.
  if (wayPointsPathsList) SaveStore::Save(id + "_wayPointsPathsList", *wayPointsPathsList);
}

// Restores what SaveState wrote under the same id. Grid and nodes keep their present values when
// their keys are missing.
void ProceduralMapsGenerator::LoadState(const std::string& id) {
  grid = SaveStore::Load(id + "_grid", grid);
  buildingNodesFinal = SaveStore::Load(id + "_buildingNodesFinal", buildingNodesFinal);
  if (SaveStore::KeyExists(id + "_wayPointsPathsList")) {
    wayPointsPathsList = SaveStore::Load<std::vector<WaypointPath>>(id + "_wayPointsPathsList");
  }
  // Has to run before the size check, which compares the loaded grid with the mapWidth and
  // mapHeight of this row.
  ExtractMapData(SaveStore::Load("Act", 1), SaveStore::Load("MapN", 1));
  // With no building nodes there is no map to draw, so the size is not checked either.
  if (buildingNodesFinal.empty()) return;
  // A grid of another size would be read outside its cells, and the run cannot go on without it.
  if (grid.Width() != mapWidth || grid.Height() != mapHeight) {
    throw Failure(fmt::format("the saved map {} is {} x {}, but its row says {} x {}", id,
                              grid.Width(), grid.Height(), mapWidth, mapHeight));
  }
  InstantiateMap();
}

}  // namespace keepward
