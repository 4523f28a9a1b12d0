/*
 * Places and measures points on a ground whose y axis is squeezed by yScaleFactor: going from
 * world to ground multiplies y by it, coming back divides. The random and ring pickers share one
 * helper that steps along such a ground circle. The selection methods spread points out greedily,
 * each round taking the candidate whose nearest already selected point is furthest away.
 */
#include <algorithm>
#include <limits>

#include "core/util/UtilsClass.h"
#include "engine/devices/Devices.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace keepward {
namespace {

// Compared with a squared length, so points less than about 0.00001 apart count as the same.
constexpr float kSamePointSquaredDistance = 1e-10f;

Vec2 PointOnGroundCircle(Vec2 origin, float radius, float degrees) {
  const float angle = degrees * kDegToRad;
  return origin + UtilsClass::GetDeltaMoveScaled({std::cos(angle), std::sin(angle)}, radius);
}

bool HasEnough(const std::vector<Vec2>& candidates, int wanted) {
  if (std::ssize(candidates) >= wanted) return true;
  Log::Warning("Not enough vectors to select.");
  return false;
}

}  // namespace

// Measures the direction on the ground, then squeezes y back. With a yScaleFactor of 2, going from
// (0, 0) to (3, 2) is (3, 4) on the ground, 5 long, and gives (0.6, 0.4). Coinciding points give a
// zero vector instead of a division by zero.
Vec2 UtilsClass::NormalizeScaled2D(Vec2 a, Vec2 b) {
  const Vec2 ground(b.x - a.x, (b.y - a.y) * yScaleFactor);
  const float length = Length(ground);
  return length == 0 ? Vec2(0) : Vec2(ground.x / length, ground.y / yScaleFactor / length);
}

Vec2 UtilsClass::GetDeltaMoveScaled(Vec2 direction, float amount) {
  return {direction.x * amount, direction.y * amount / yScaleFactor};
}

Vec2 UtilsClass::GetRandomPositionWithinDistance(Vec2 origin, float maxDistance) {
  const int degrees = Random::Range(0, 360);
  return PointOnGroundCircle(origin, Random::Range(0.0f, maxDistance), degrees);
}

std::vector<Vec2> UtilsClass::GetPointsAtScaledDistance(Vec2 origin, float distance, int n) {
  std::vector<Vec2> points;
  // A negative n would turn into a huge unsigned size here, and reserve would throw.
  points.reserve(std::max(n, 0));
  // Four points stand at 0, 90, 180 and 270 degrees; with n at 0 or below the division is never
  // reached.
  for (int i = 0; i < n; ++i)
    points.push_back(PointOnGroundCircle(origin, distance, 360.0f / n * i));
  return points;
}

Vec2 UtilsClass::GetRandomDir() {
  const float x = Random::Range(-1.0f, 1.0f);
  const float y = Random::Range(-1.0f, 1.0f);
  return Normalized({x, y});
}

Vec2 UtilsClass::GetMouseWorldPosition() {
  return Camera::Main()->ScreenToWorld(World::Get<Devices>().PointerPosition());
}

std::vector<Vec2> UtilsClass::SelectVectorsWithMaxDistanceToList(std::vector<Vec2> candidates,
                                                                 std::vector<Vec2> existing,
                                                                 int numberToAdd,
                                                                 bool duplicatesAllowed) {
  // With too few candidates nothing is added at all, not even those there are.
  if (!HasEnough(candidates, numberToAdd)) return existing;

  std::vector<Vec2> selected = std::move(existing);
  for (int i = 0; i < numberToAdd; ++i) {
    const std::optional<Vec2> next = GetNextVectorWithMaxDistance(candidates, selected);
    // No candidate lies apart from the selected points any more, so the result may hold fewer than
    // were asked for.
    if (!next) break;
    selected.push_back(*next);
    if (duplicatesAllowed) continue;
    // The candidates were taken by value, so this thins out a private copy and not the caller's
    // list.
    std::erase_if(candidates, [&](Vec2 candidate) {
      return SquaredLength(candidate - *next) < kSamePointSquaredDistance;
    });
  }
  return selected;
}

std::vector<Vec2> UtilsClass::SelectVectorsWithMaxDistance(std::vector<Vec2> candidates, int m) {
  if (!HasEnough(candidates, m)) return candidates;
  return SelectVectorsWithMaxDistanceToList(std::move(candidates), {}, m, true);
}

std::optional<Vec2> UtilsClass::GetNextVectorWithMaxDistance(std::span<const Vec2> candidates,
                                                             std::span<const Vec2> selected) {
  std::optional<Vec2> furthest;
  float largestDistance = 0;
  for (const Vec2 candidate : candidates) {
    // One that is already selected lies at 0, and so never wins.
    const float distance = GetMinDistance(candidate, selected);
    // Of equally distant candidates the first wins, so the order of the list decides ties.
    if (distance <= largestDistance) continue;
    furthest = candidate;
    largestDistance = distance;
  }
  return furthest;
}

float UtilsClass::GetMinDistance(Vec2 point, std::span<const Vec2> selected) {
  // With nothing selected yet this stays the answer for each candidate, which makes the first
  // candidate the first pick.
  float smallest = std::numeric_limits<float>::max();
  for (const Vec2 other : selected) smallest = std::min(smallest, Distance(point, other));
  return smallest;
}

}  // namespace keepward
