#pragma once

#include "core/combat/ITargetable.h"

namespace keepward {

/// The path of one flight.
class IProjectileMovement {
 public:
  virtual ~IProjectileMovement() = default;

  /// While it chases a living target, `lastTargetPosition` follows that target.
  virtual Vec2 CalculateNextPosition(Vec2 currentPosition, Ref<ITargetable> target, float moveSpeed,
                                     float deltaTime, Vec2& lastTargetPosition,
                                     bool chaseTarget) = 0;
};

/// Straight at the target.
class LinearMovement final : public IProjectileMovement {
 public:
  Vec2 CalculateNextPosition(Vec2 currentPosition, Ref<ITargetable> target, float moveSpeed,
                             float deltaTime, Vec2& lastTargetPosition, bool chaseTarget) override;
};

/// An arc that is `curveHeight` high half way. Its flight time is fixed by the first step, so it
/// lands on a moving target too.
class ParabolicMovement final : public IProjectileMovement {
 public:
  explicit ParabolicMovement(float curveHeight) : curveHeight(curveHeight) {}

  Vec2 CalculateNextPosition(Vec2 currentPosition, Ref<ITargetable> target, float moveSpeed,
                             float deltaTime, Vec2& lastTargetPosition, bool chaseTarget) override;

 private:
  float curveHeight;
  float totalDistance = 0;
  float elapsedTime = 0;
  Vec2 startPosition{0};
};

}  // namespace keepward
