#include "engine/navigation/PathFollower.h"

#include <algorithm>
#include <utility>

namespace keepward {
namespace {

// From this near, a corner is passed as soon as the way to the next one is clear.
constexpr float kCornerReach = 0.4f;
constexpr float kOnTheSpot = 1e-3f;
constexpr float kSlowestApproach = 0.25f;

// Shares of the walking speed. Both stay well below 1, so that no crowd can stop a walker.
constexpr float kSidestep = 0.5f;
constexpr float kHoldBack = 0.25f;
constexpr float kPressureLag = 0.06f;

/// The share of the way to its goal that a value lagging by `lag` seconds covers in one step.
float CatchUp(float deltaTime, float lag) { return deltaTime / (deltaTime + std::max(lag, 0.f)); }

Vec2 Capped(Vec2 vector, float most) {
  const float length = Length(vector);
  return length > most ? vector * (most / length) : vector;
}

}  // namespace

void PathFollower::Follow(std::vector<Vec2> points, Vec2 feet, const Terrain& terrain) {
  path = std::move(points);
  next = 0;
  if (HasPath()) legLimit = terrain.DearestBetween(feet, path.front());
}

void PathFollower::Stop() {
  path.clear();
  stride = feltPressure = Vec2(0);
}

PathFollower::Outcome PathFollower::Step(Vec2& feet, const Gait& gait, Vec2 pressure,
                                         float deltaTime, const Terrain& terrain) {
  PassCorners(feet, terrain);
  const Vec2 remaining = path[next] - feet;
  const float distance = Length(remaining);
  if (IsOnLastLeg() && distance <= std::max(gait.endReachedDistance, kOnTheSpot)) {
    return Outcome::Arrived;
  }

  float speed = std::max(gait.speed, 0.f);
  if (IsOnLastLeg() && distance < gait.slowdownDistance) {
    speed *= std::max(distance / gait.slowdownDistance, kSlowestApproach);
  }
  const float limit = std::max(legLimit, terrain.CostAt(feet));
  // Put down on forbidden ground, it must leave by the nearest way rather than push on through.
  if (limit == TravelRules::kForbidden && legLimit != limit) return Outcome::Blocked;
  if (distance <= speed * deltaTime && terrain.CanStep(feet, remaining, limit)) {
    feet = path[next];
    return IsOnLastLeg() ? Outcome::Arrived : Outcome::Walking;
  }

  const Vec2 heading = remaining / distance;
  stride = Capped(stride + (heading * speed - stride) * CatchUp(deltaTime, gait.turnTime), speed);
  bool blocked = false;
  if (terrain.CanStep(feet, stride * deltaTime, limit)) {
    feet += stride * deltaTime;
  } else {
    // There is no room for a wide turn.
    stride = heading * speed;
    blocked = !terrain.CanStep(feet, stride * deltaTime, limit);
    feet = terrain.Slide(feet, stride * deltaTime, limit);
  }

  // The crowd loses its hold near the point aimed at, so that it cannot keep a walker circling it.
  const Vec2 shove =
      GiveWay(heading, speed, pressure, deltaTime) * std::min(distance / kCornerReach, 1.f);
  if (shove != Vec2(0)) feet = terrain.Slide(feet, shove * deltaTime, terrain.CostAt(feet));
  return blocked ? Outcome::Blocked : Outcome::Walking;
}

void PathFollower::PassCorners(Vec2 feet, const Terrain& terrain) {
  while (!IsOnLastLeg()) {
    const float distance = Distance(feet, path[next]);
    if (distance > kCornerReach) return;
    const float planned = terrain.DearestBetween(path[next], path[next + 1]);
    if (distance > kOnTheSpot && terrain.DearestBetween(feet, path[next + 1]) > planned) return;
    legLimit = planned;
    ++next;
  }
}

Vec2 PathFollower::GiveWay(Vec2 heading, float speed, Vec2 pressure, float deltaTime) {
  feltPressure += (pressure - feltPressure) * CatchUp(deltaTime, kPressureLag);
  if (Length(feltPressure) < kOnTheSpot) return feltPressure = Vec2(0);

  // Pressure from ahead is turned into a sidestep: to the freer side, or else to the right.
  const Vec2 right(heading.y, -heading.x);
  const float ahead = std::max(-glm::dot(feltPressure, heading), 0.f);
  float aside = glm::dot(feltPressure, right);
  aside = std::clamp(aside + (aside < 0 ? -ahead : ahead), -1.f, 1.f);
  const Vec2 shove = (right * (aside * kSidestep) - heading * (ahead * kHoldBack)) * speed;
  return Capped(stride + shove, speed) - stride;
}

}  // namespace keepward
