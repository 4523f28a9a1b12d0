/*
 * Implements geometry for up to four corners grown by a radius. Tests measure the distance between
 * the bare corner hulls and compare it with the sum of the radii, so one routine serves every
 * pairing. Shapes that fill their upright box skip Box2D and use plain box arithmetic. Overlaps,
 * OverlapsAlong and ClosestPoint share one tolerance, and Cast builds on the first two.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace keepward {
namespace {

// Room for the four corners of a shape at both ends of its way, as OverlapsAlong needs.
constexpr size_t kMaxHullPoints = 8;
constexpr float kTolerance = 1e-5f;

/// How far apart two shapes are, and the point of the first that is nearest to the second.
struct Gap {
  float distance;
  Vec2 nearestOnFirst;
};

/// The gap between the convex hulls of two sets of points.
Gap MeasureGap(std::span<const Vec2> first, std::span<const Vec2> second) {
  // Measured from a point close by, so that precision does not depend on the place in the world.
  const Vec2 origin = second.front();
  const auto convert = [origin](std::span<const Vec2> points) {
    std::array<b2Vec2, kMaxHullPoints> converted{};
    std::ranges::transform(points, converted.begin(), [origin](Vec2 point) {
      return b2Vec2(point.x - origin.x, point.y - origin.y);
    });
    return converted;
  };
  const auto firstPoints = convert(first);
  const auto secondPoints = convert(second);

  b2DistanceInput input;
  input.proxyA.Set(firstPoints.data(), static_cast<int>(first.size()), 0);
  input.proxyB.Set(secondPoints.data(), static_cast<int>(second.size()), 0);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  // The radii stay out, so the distance is that between the hulls and callers add the radii
  // themselves.
  input.useRadii = false;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return {output.distance, origin + Vec2(output.pointA.x, output.pointA.y)};
}

}  // namespace

Shape::Shape(std::initializer_list<Vec2> points, float radius)
    : cornerCount(points.size()), radius(std::max(radius, 0.f)), low(*points.begin()), high(low) {
  std::ranges::copy(points, corners.begin());
  for (Vec2 point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // A single point or a segment along an axis fills its box by itself; a slanted capsule does not.
  upright = low.x == high.x || low.y == high.y;
}

Shape Shape::Circle(Vec2 center, float radius) { return {{center}, radius}; }

Shape Shape::Capsule(Vec2 from, Vec2 to, float radius) { return {{from, to}, radius}; }

Shape Shape::Box(Vec2 center, Vec2 size, float degrees) {
  const Vec2 along = Rotated({1, 0}, degrees);
  return Parallelogram(center, along * (size.x / 2), Vec2(-along.y, along.x) * (size.y / 2));
}

Shape Shape::Parallelogram(Vec2 center, Vec2 halfX, Vec2 halfY) {
  Shape shape({center - halfX - halfY, center + halfX - halfY, center + halfX + halfY,
               center - halfX + halfY},
              0);
  // Adds the case of sides along the axes and keeps what the constructor found for flat shapes. A
  // box turned by 90 degrees is not recognised and takes the general test, with the same outcome.
  shape.upright |= halfX.y == 0 && halfY.x == 0;
  return shape;
}

Shape Shape::Moved(Vec2 offset) const {
  Shape moved = *this;
  for (Vec2& corner : moved.corners) corner += offset;
  moved.low += offset;
  moved.high += offset;
  return moved;
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
  const Vec2 core =
      upright ? glm::clamp(point, low, high) : MeasureGap(Corners(), {&point, 1}).nearestOnFirst;
  const float distance = Distance(core, point);
  // Returning here also keeps the division below from meeting a distance of 0. For a circle of
  // radius 0.5 at the origin and the point (2, 0), the core is (0, 0), the distance 2 and the
  // result (0.5, 0).
  if (distance <= radius + kTolerance) return point;
  return core + (point - core) * (radius / distance);
}

Vec2 Shape::PointFacing(const Shape& other) const {
  // Finds the point of the other's hull nearest to this one, then the point of this shape nearest
  // to that.
  return ClosestPoint(MeasureGap(other.Corners(), Corners()).nearestOnFirst);
}

bool Shape::Overlaps(const Shape& other) const {
  const float reach = radius + other.radius + kTolerance;
  // The gap between the two corner boxes, 0 on an axis where they overlap. It is never more than
  // the true distance, so exceeding the reach rules out an overlap; for two upright shapes it is
  // the true distance. Two circles of radius 0.5 with centres 0.9 apart give 0.81 against about 1
  // and overlap.
  const Vec2 boxGap = glm::max(glm::max(low - other.high, other.low - high), Vec2(0));
  if (glm::dot(boxGap, boxGap) > reach * reach) return false;
  return (upright && other.upright) || MeasureGap(Corners(), other.Corners()).distance <= reach;
}

bool Shape::OverlapsAlong(Vec2 travel, const Shape& other) const {
  std::array<Vec2, kMaxHullPoints> hull{};
  size_t count = 0;
  // The hull around the corners at both ends is exactly the area swept in a straight line, so
  // nothing between the ends is missed.
  for (Vec2 corner : Corners()) {
    hull[count++] = corner;
    hull[count++] = corner + travel;
  }
  return MeasureGap({hull.data(), count}, other.Corners()).distance <=
         radius + other.radius + kTolerance;
}

std::optional<float> Shape::Cast(Vec2 travel, const Shape& other) const {
  // Without this test a shape that overlaps from the start would come out of the halving with a
  // small fraction above 0.
  if (Overlaps(other)) return 0.f;
  if (!OverlapsAlong(travel, other)) return std::nullopt;
  // Halving keeps the answer consistent with the overlap tests; Box2D's own cast pads every shape.
  constexpr int kHalvings = 16;
  float clear = 0;
  float hit = 1;
  for (int i = 0; i < kHalvings; ++i) {
    // The way up to `hit` is known to overlap, while `clear` is the longest stretch found free.
    // Since a longer way covers every shorter one, halving closes in on the first contact: after
    // 16 rounds the two are 1/65536 of the travel apart, and the overlapping end is returned.
    const float middle = (clear + hit) / 2;
    (OverlapsAlong(travel * middle, other) ? hit : clear) = middle;
  }
  return hit;
}

}  // namespace keepward
