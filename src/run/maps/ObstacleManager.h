#pragma once

#include "core/master_data/RunRows.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "run/maps/UtilsMapEncoding.h"

namespace keepward {

class SettingsManager;
class TileMap;

/// Decorates the played map: a big obstacle beyond its top and bottom borders, then a scattering
/// of the land's obstacles over the free cells, the rows just outside and a few columns to the
/// left, one at a time so that the map visibly fills.
class ObstacleManager final : public Component {
 public:
  static inline Ref<ObstacleManager> Instance;

  /// Ends when the last obstacle stands.
  Routine SpawnMapObstacles(int mapNumber, Ref<SceneObject> parent, TileCodeGrid grid);

  // The steps, open to tests.
  void ExtractMapData();
  void CalculateCumulativeProbabilities();
  Routine AddObstaclesToMap(Ref<SceneObject> parent, TileCodeGrid grid);
  /// Hides the parts of an edge obstacle that stand on the road into a start on that border.
  void KeepLeadInsClear(Ref<SceneObject> edge, int borderRow, const TileCodeGrid& grid) const;
  bool ShouldSkipObstacle(int x, int y, const TileCodeGrid& grid) const;
  bool IsGridCellOccupied(int x, int y, const TileCodeGrid& grid) const;
  bool IsGridCellEmpty(int x, int y, const TileCodeGrid& grid) const;
  void InstantiateRandomObstacle(int x, int y, Ref<SceneObject> parent, float amount);
  /// How long the activation of a map of the row lasts at most: the obstacles, one by one, and
  /// the pause before the castle shows.
  float ActivationSeconds(const MapsDB& row) const;
  /// In cells: none before map 4.
  Vec2 GetRandomOffset() const;
  /// The first entry that is at least `value`; the last if none is.
  static int BinarySearch(const std::vector<float>& list, float value);
  Vec2 ConvertGridPointsToWorld(float x, float y) const;

  Ref<TileMap> pathTilemap;
  /// After each random obstacle.
  float waitTime = 0.02f;
  float probFlipX = 0.3f;
  /// How far from the middle of a lead-in road an edge obstacle's parts must stand.
  float leadInClearance = 1.3f;

  int act = 0;
  int mapN = 0;
  int mapWidth = 0;
  int mapHeight = 0;
  std::vector<Template> randomObstacles;
  std::vector<float> randomObstaclesProb;
  Template edgeObstacle;
  std::vector<float> cumulativeProbabilities;
  float gridCellSize = 1;

 private:
  void Awake() override;
  void CheckContent() const override;

  Ref<SettingsManager> _settingsManager;

  DESIGNER_FIELDS(ObstacleManager, pathTilemap, waitTime, probFlipX, leadInClearance)
};

}  // namespace keepward
