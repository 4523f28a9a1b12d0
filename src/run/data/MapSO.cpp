/*
 * Ties a map asset to its tuning row and checks that its art and obstacle chances can be used.
 * OnLoaded finds the row and keeps a pointer to it, which GetMapsDB then hands out, so loading
 * must have succeeded before anything asks for the row.
 */
#include "run/data/MapSO.h"

#include <numeric>

#include "core/master_data/DataContainer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Failure.h"

namespace keepward {
namespace {

/// Looked up once for the whole class.
const MaterialFloat kHsvBright = *MaterialProperties::FindFloat("_HsvBright");
const MaterialFloat kHsvShift = *MaterialProperties::FindFloat("_HsvShift");

}  // namespace

const MapsDB& MapSO::GetMapsDB() const { return *mapDB; }

void MapSO::PaintBackground(SpriteRenderer& background) const {
  background.sprite = BackgroundSprite;
  // Both properties are written for every map, so a background that is painted again keeps nothing
  // of the map before.
  background.properties.Set(kHsvBright, MapN <= 2 ? 1.0f : 0.7f);
  background.properties.Set(kHsvShift, MapN == 5 ? 50.0f : 0.0f);
}

void MapSO::OnLoaded() {
  const auto& rows = DataContainer::Get().mapsData;
  // Searched from the back, so that a later row for the same act and map replaces an earlier one.
  const auto found = std::find_if(rows.rbegin(), rows.rend(), [this](const MapsDB& row) {
    return row.Act == Act && row.MapN == MapN;
  });
  if (found == rows.rend()) {
    throw Failure(fmt::format("MapsDB has no row for act {} map {}", Act, MapN));
  }
  // Points into the table itself: mapsData must not move or drop its rows while this map is in
  // use.
  mapDB = &*found;
}

void MapSO::CheckContent() const {
  if (!PathTiles || !BackgroundSprite || !TowerNode || !Castle) {
    throw Failure("a map needs its PathTiles, BackgroundSprite, TowerNode and Castle");
  }
  if (RandomObstacles.size() != RandomObstaclesProb.size()) {
    throw Failure("RandomObstacles and RandomObstaclesProb must be as long as each other");
  }
  for (const float chance : RandomObstaclesProb) {
    if (chance < 0) throw Failure("an obstacle's chance must not be negative");
  }
  // Above 1 the kinds are no longer drawn by their chances: the last takes every draw beyond.
  const float total = std::accumulate(RandomObstaclesProb.begin(), RandomObstaclesProb.end(), 0.0f);
  // The margin forgives float rounding: ten chances of 0.1 can add up to slightly more than 1.
  if (total > 1.0001f) {
    throw Failure(fmt::format("the obstacles' chances add up to {:.3f}, above 1", total));
  }
}

}  // namespace keepward
