#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/types/StatusEffect.h"
#include "core/util/TargetList.h"
#include "engine/math/Math.h"

namespace keepward {

class Collider;
class ITargeter;
class SceneObject;
class Template;

/// The game's shared helpers. Each topic is defined in a source file of its own.
class UtilsClass {
 public:
  // Ground geometry (UtilsClassGeometry.cpp)

  /// The field is seen at a slant, so a step up the screen covers this much more ground than one
  /// across it. Every range and area is measured on the ground.
  static constexpr float yScaleFactor = 1.414f;

  static float DistanceScaled2D(Vec2 a, Vec2 b) {
    return Length({b.x - a.x, (b.y - a.y) * yScaleFactor});
  }
  /// The step from `a` towards `b` that covers one unit of ground; zero if they coincide.
  static Vec2 NormalizeScaled2D(Vec2 a, Vec2 b);
  static Vec2 GetDeltaMoveScaled(Vec2 direction, float amount);
  static Vec2 GetRandomPositionWithinDistance(Vec2 origin, float maxDistance);
  /// Evenly around the origin, anticlockwise from its right.
  static std::vector<Vec2> GetPointsAtScaledDistance(Vec2 origin, float distance, int n);
  /// In degrees.
  static float GetAngleFromVector(Vec2 vector) { return AngleOf(vector); }
  static Vec2 GetRandomDir();
  static Vec2 GetMouseWorldPosition();

  /// `existing` followed by `numberToAdd` candidates, each as far as can be from all before it.
  /// With too few candidates none is added; it stops early when no new point is left.
  static std::vector<Vec2> SelectVectorsWithMaxDistanceToList(std::vector<Vec2> candidates,
                                                              std::vector<Vec2> existing,
                                                              int numberToAdd,
                                                              bool duplicatesAllowed);
  /// The same from nothing. With too few candidates, all of them.
  static std::vector<Vec2> SelectVectorsWithMaxDistance(std::vector<Vec2> candidates, int m);
  /// Nothing if every candidate is already selected.
  static std::optional<Vec2> GetNextVectorWithMaxDistance(std::span<const Vec2> candidates,
                                                          std::span<const Vec2> selected);
  /// A plain distance, not a ground distance.
  static float GetMinDistance(Vec2 point, std::span<const Vec2> selected);

  // Area queries (UtilsClassQueries.cpp)

  /// Every query overwrites it, and so may anything that a hit sets off. Code that deals damage
  /// uses `GetTargetsInArea` instead.
  static inline std::array<Ref<Collider>, TargetList::kCapacity> _colliderBuffer;

  /// Packs the triggers that reach strictly inside the ground circle into the front of the buffer,
  /// and returns their count.
  static int OverlapCircleAllScaled(Vec2 center, float radius, std::span<Ref<Collider>> buffer);
  /// All colliders that do, solid ones too, nearest first. It allocates.
  static std::vector<Ref<Collider>> OverlapCircleAllScaledSorted(Vec2 center, float radius);
  /// The units, living or dead, whose triggers `OverlapCircleAllScaled` finds, as a copy that no
  /// later query disturbs.
  static TargetList GetTargetsInArea(Vec2 center, float radius);

  /// The nearest living unit with its feet in the circle that the searcher may target.
  static Ref<ITargetable> GetCloserTargetInArea(Vec2 groundPosition, float radius,
                                                const ITargeter& searcher);
  /// The same, but units with room for more stacks of the effect come first.
  static Ref<ITargetable> GetCloserTargetInAreaPrioNoSE(Vec2 groundPosition, float radius,
                                                        const ITargeter& searcher,
                                                        StatusEffect effect);
  /// The same, among those that are targeting `me`.
  static Ref<ITargetable> GetCloserTargetingMe(Vec2 groundPosition, float radius,
                                               const ITargeter& searcher, Ref<ITargetable> me);

  // Numbers and objects (UtilsClass.cpp)

  /// Halves go away from zero.
  static int NormalIntRounding(float value) { return static_cast<int>(std::lround(value)); }
  /// A copy under `parent` that keeps its own size whatever the parent's scale.
  static Ref<SceneObject> InstantiateWithGlobalScale(const Template& original,
                                                     Ref<SceneObject> parent);
};

}  // namespace keepward
