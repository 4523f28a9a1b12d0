#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace keepward {

/// The level's camera, which is also where the player hears from.
/// TODO: frame the map, follow the hero, and scroll at the screen's edges and by dragging.
class CameraController final : public Component {
 public:
  static inline Ref<CameraController> Instance;

  /// The current map with a tile's margin at the sides and more above and below, widened to
  /// 16:9, in world units.
  /// TODO: measured from the chosen map by the level camera.
  Vec2 GetMapDimensions() const;
  /// Where the middle of that area lies: the widening goes to the left of the map.
  Vec2 GetMapCenterOffset() const;
  /// Whether the point lies inside the map's area, widened to the screen's shape.
  /// TODO: measure the map; until a level has framed it every point counts as inside.
  bool IsPositionInsideBounds(Vec2 point) const { return !mapBounds || mapBounds->Contains(point); }

  std::optional<Rect> mapBounds;

 private:
  void Awake() override { Instance = this; }

  float _map5OffsetX = 0;

  DESIGNER_FIELDS(CameraController, _map5OffsetX)
};

}  // namespace keepward
