#pragma once

#include <array>
#include <optional>

#include "core/contracts/ISaveableId.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "run/data/MapSO.h"
#include "run/maps/UtilsMapEncoding.h"

namespace keepward {

class MapCurses;
class SpriteRenderer;
class TileMap;

/// A path's points in world units.
using WaypointPath = std::vector<Vec2>;

/// Builds the map of its option: the road cells from the left, top or bottom border to the castle
/// on the right, each path's waypoints and the building nodes at the inside of its bends. It
/// draws the map, shows it when it is played, and keeps it in the saved run.
///
/// A generation is up to `maxMapNTries` tries. A try lays its paths by random depth-first walks
/// that may join earlier ones, offers a node at every bend, and is kept if it has all its paths,
/// enough nodes and a difficulty inside the map's window.
class ProceduralMapsGenerator final : public Component, public ISaveableId {
 public:
  static constexpr int maxMapNTries = 200;

  // Generation

  /// Starts `InitializeScene` on this option. Its first tries run at once.
  void CreateMap();
  /// The generation itself; it ends with a drawn map and `IsInitialized` set.
  Routine InitializeScene();

  /// Each path from just outside its start to the castle, then on past it by one and two tiles:
  /// the road that enemies walk. Nothing before the first generation or load.
  std::optional<std::vector<WaypointPath>> GetWaypointsPathsList() const;

  Vec2 ConvertWorldPointsToGrid(float x, float y) const;
  Vec2 ConvertGridPointsToWorld(float x, float y) const;
  float GetTileSize() const { return gridCellSize; }
  /// At most half a tile apart along both axes.
  bool AreInSameCell(Vec2 a, Vec2 b) const;
  bool IsOutOfBoundaries(int x, int y) const;
  MapGeometry Geometry() const { return {mapWidth, mapHeight, gridCellSize}; }

  // Drawing and activation

  /// Draws the current map: tiles, background, nodes and castle.
  void InstantiateMap();
  /// Shows the played map: scatters its obstacles, reveals the castle, registers the nodes and
  /// fits the path graph to it.
  void ActivateMap();
  void UpdateMapBackground();
  void GenerateTileMap();
  void CreateBuildingNodes();
  void SpawnCastle();

  // Difficulty

  /// The higher, the harder the current try is to defend.
  float CalculateMapDifficulty() const;
  /// The weighted sum of the metric's terms; uncovered paths weigh more from map 4 on.
  float CalculateDifficultyScore(float kpi1, float kpi2, float kpi3, float extra1, float extra2,
                                 float extra3) const;
  /// Whether the current try is kept; `pctTriesLeft` is the share of tries left before it.
  bool CheckMapDifficultyInRange(float pctTriesLeft) const;
  /// A tuning aid: appends a line of key figures to a semicolon-separated file.
  static void WriteToCSV(const std::string& filePath, int act, int map, float avgPathLength,
                         float totalCoverage, float totalFreeWP, float nCellsInRange,
                         int nWayPoints, int nTowers, int mapWidth, int nPaths);

  // The steps of a generation, open to tests

  void InitializeMapDetails();
  /// The map's row and the curses that act on its generation.
  void ExtractMapData(int act, int mapN);
  /// Lays the paths of one try.
  void MapGeneratorPro();
  std::vector<Vec2Int> GetAllValidStartingPoints() const;
  /// The cells of a map of that size where a path may begin: the left border, then the top and
  /// bottom borders by turns, from the left up to four fifths of the way.
  static std::vector<Vec2Int> StartingPoints(int width, int height);
  void RemoveStartingPoints(std::vector<Vec2Int>& points, Vec2Int used) const;
  /// The waypoints from the castle back to this cell, or none if the castle cannot be reached.
  WaypointPath Step(int x, int y, const std::string& entry, int straightRun);
  void AddPathToGrid(int x, int y, const std::string& entry);
  WaypointPath GetRemainingPathWaypoints(int x, int y) const;
  Vec2 GetWaypointPositionWorld(std::string_view directions, int x, int y) const;
  Vec2Int ConvertPositionWorldToGridWaypoint(std::string_view directions, Vec2 point) const;
  void SelectBuildingNodesCandidates();
  void ConsiderBuildingNodesCandidate(int x, int y);
  /// All its paths and enough distinct node candidates.
  bool CheckValidMap() const;
  int CountDistinctCandidates() const;
  void SelectFinalBuildingNodes();
  void SelectFinalBuildingNodesBasic();
  std::vector<Vec2> GetPathNodes(const WaypointPath& path, const std::vector<Vec2>& pool) const;

  /// Throws a `ContentError` that names the row if a try could run out of start points, or offer
  /// fewer node candidates than the row's nodes, with these designer values.
  static void CheckMapRow(const MapsDB& row, int startingPointsOffset,
                          int buildingNodesMarginOffset);

  // Saving, under the option's id

  void SaveState(const std::string& id) override;
  void LoadState(const std::string& id) override;

  // Designer values

  int startingPointsOffset = 2;
  /// Cells along the border where no node is offered.
  int buildingNodesMarginOffset = 1;
  Ref<TileMap> pathTilemap;
  Ref<SpriteRenderer> backgroundSpriteRenderer;
  bool shouldShowWaypoints = false;
  Template waypointsShow;

  // State

  /// The tile size: the cell width of the grid above `pathTilemap`.
  float gridCellSize = 1;
  Ref<MapSO> map;
  const MapsDB* mapDB = nullptr;
  int mapWidth = 0;
  int mapHeight = 0;
  int NBuildingNodes = 0;
  TileCodeGrid grid;
  TileCodeGrid tempGrid;
  std::vector<Vec2> buildingNodesCandidates;
  std::vector<Vec2> buildingNodesFinal;
  /// Each path from the castle outwards: the castle's cell first, a point outside the map last.
  std::optional<std::vector<WaypointPath>> wayPointsPathsList;
  int nSteps = 0;
  int endX = 0;
  int endY = 0;
  Ref<SceneObject> _castleTransform;
  int _nStartingPoints = 0;
  int _nExtraStartingPoints = 0;
  int _currentMap = 0;
  /// U, R, D, L.
  std::array<float, 4> DirectionWeights{};
  bool IsInitialized = false;
  /// How the last generation went: the tries it took, and whether one of them was kept.
  int lastTriesCount = 0;
  bool lastMapFound = false;

  Event<> OnNewMapCreated;

 private:
  /// A try that laid all its paths, kept in case no try is accepted.
  struct FallbackTry {
    TileCodeGrid grid;
    std::vector<WaypointPath> paths;
    std::vector<Vec2> candidates;
    int distinctCandidates = -1;
  };

  void Awake() override;
  void CheckContent() const override;

  float GetCurseValue(DifficultyItem curse) const;
  static void RemoveStartingPoints(std::vector<Vec2Int>& points, Vec2Int used, int offset);
  void RememberFallbackTry();
  bool UseFallbackTry();

  // Drawing
  Routine ActivateObstaclesFeedbacks();
  Ref<SceneObject> OptionChild(std::string_view name) const;

  // Developer output
  void PrintMap() const;
  void PrintTempMap() const;
  void PlotWaypointsPaths() const;

  Ref<MapCurses> _mapCurses;
  FallbackTry _fallback;

  DESIGNER_FIELDS(ProceduralMapsGenerator, startingPointsOffset, buildingNodesMarginOffset,
                  pathTilemap, backgroundSpriteRenderer, shouldShowWaypoints, waypointsShow)
};

}  // namespace keepward
