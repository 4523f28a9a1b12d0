#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// The level's camera, which is also where the player hears from.
/// TODO: frame the map, follow the hero, and scroll at the screen's edges and by dragging.
class CameraController final : public Component {
 public:
  static inline Ref<CameraController> Instance;

  /// The current map with a tile's margin at the sides and more above and below, widened to
  /// 16:9, in world units.
  Vec2 GetMapDimensions() const;
  /// Where the middle of that area lies: the widening goes to the left of the map.
  Vec2 GetMapCenterOffset() const;
  /// Whether the point lies in that area.
  bool IsPositionInsideBounds(Vec2 point) const;

 private:
  void Awake() override { Instance = this; }

  float _map5OffsetX = 0;

  DESIGNER_FIELDS(CameraController, _map5OffsetX)
};

}  // namespace keepward
