#pragma once

#include "core/master_data/RunRows.h"
#include "engine/content/Definition.h"
#include "engine/content/Template.h"
#include "engine/graphics/Sprite.h"
#include "run/data/MapTilesPathSO.h"

namespace keepward {

class SpriteRenderer;

/// One map of an act: its land (ground, road tiles, obstacles, building plot and castle) and, in
/// its `MapsDB` row, its shape and tuning.
class MapSO final : public Definition {
 public:
  /// The last row for its act and map number.
  const MapsDB& GetMapsDB() const;
  /// Shows the land's ground as its map has it: the later maps of an act darker, and the last one
  /// in turned colours.
  void PaintBackground(SpriteRenderer& background) const;

  int Act = 1;
  int MapN = 1;

  Ref<MapTilesPathSO> PathTiles;
  Sprite BackgroundSprite;
  /// The building node, with its footprint in a child "Colliders".
  Template TowerNode;
  /// Tagged "Castle", with its colliders on children.
  Template Castle;
  /// The big obstacle drawn beyond the top and the bottom border.
  Template EdgeObstacle;
  /// Strewn on free cells, each kind with the chance in the same place of `RandomObstaclesProb`.
  std::vector<Template> RandomObstacles;
  std::vector<float> RandomObstaclesProb;

 private:
  void OnLoaded() override;
  void CheckContent() const override;

  const MapsDB* mapDB = nullptr;

  DESIGNER_FIELDS(MapSO, Act, MapN, PathTiles, BackgroundSprite, TowerNode, Castle, EdgeObstacle,
                  RandomObstacles, RandomObstaclesProb)
};

}  // namespace keepward
