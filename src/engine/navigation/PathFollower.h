#pragma once

#include <vector>

#include "engine/navigation/Terrain.h"

namespace keepward {

/// Walks a point along a path. It rounds the corners and gives way to a crowd, but never sets foot
/// on dearer ground than the leg it is on was planned over.
class PathFollower {
 public:
  /// How an agent walks: its speed, how quickly it turns and brakes, and when it is there.
  struct Gait {
    float speed = 0;
    float turnTime = 0;
    float slowdownDistance = 0;
    float endReachedDistance = 0;
  };
  enum class Outcome { Walking, Blocked, Arrived };

  /// Takes up a new path without breaking stride.
  void Follow(std::vector<Vec2> points, Vec2 feet, const Terrain& terrain);
  void Stop();
  bool HasPath() const { return next < path.size(); }
  /// The velocity of its own walking, without giving way.
  Vec2 Stride() const { return stride; }

  /// Moves `feet` by one step along the path, which it must have. `pressure` is the crowd's.
  Outcome Step(Vec2& feet, const Gait& gait, Vec2 pressure, float deltaTime,
               const Terrain& terrain);

 private:
  bool IsOnLastLeg() const { return next + 1 == path.size(); }
  void PassCorners(Vec2 feet, const Terrain& terrain);
  Vec2 GiveWay(Vec2 heading, float speed, Vec2 pressure, float deltaTime);

  std::vector<Vec2> path;
  size_t next = 0;
  float legLimit = 0;  // The cost of the dearest ground on the present leg.
  Vec2 stride{0};
  Vec2 feltPressure{0};
};

}  // namespace keepward
