#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace keepward {

/// Where a moving shape first meets a collider.
struct CastHit {
  Ref<Collider> collider;
  Vec2 point{0};
  /// The share of the way that was clear.
  float fraction = 0;
};

/// Asks which colliders are where, as of this very moment. Triggers and solid colliders are found
/// alike, and listed in the order in which they were switched on.
class Physics {
 public:
  using Colliders = std::vector<Ref<Collider>>;

  static Colliders Overlap(const Shape& area, LayerMask layers = {});
  /// Fills the buffer without allocating and returns the count. When there are more than fit, those
  /// on the most crowded layers are left out.
  static int Overlap(const Shape& area, std::span<Ref<Collider>> buffer, LayerMask layers = {});

  static Colliders OverlapCircle(Vec2 center, float radius, LayerMask layers = {}) {
    return Overlap(Shape::Circle(center, radius), layers);
  }
  static int OverlapCircle(Vec2 center, float radius, std::span<Ref<Collider>> buffer,
                           LayerMask layers = {}) {
    return Overlap(Shape::Circle(center, radius), buffer, layers);
  }
  static Colliders OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers = {}) {
    return Overlap(Shape::Box(center, size, degrees), layers);
  }
  static Colliders OverlapPoint(Vec2 point, LayerMask layers = {}) {
    return OverlapCircle(point, 0, layers);
  }

  /// The first collider that the shape meets on its way through `travel`, those of `ignored` and
  /// its descendants aside.
  static std::optional<CastHit> Cast(const Shape& shape, Vec2 travel, LayerMask layers = {},
                                     Ref<SceneObject> ignored = {});
};

}  // namespace keepward
