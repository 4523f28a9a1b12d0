#pragma once

#include <optional>

#include "core/movement/AIPathfinding.h"
#include "engine/physics/Physics.h"

namespace keepward {

/// The older way to walk, which needs no graph: straight at the target, with a single detour point
/// beside whatever is in the way. No unit carries it at present.
class PathFinding final : public Component {
 public:
  Event<AIPathfinding::OnArriveToTargetArgs> OnArriveToTarget;
  Event<AIPathfinding::OnSetNewTargetArgs> OnSetNewTarget;

  /// The unit's body, in world units.
  void SetCapsuleCollider(Vec2 offset, Vec2 size, CapsuleDirection direction);
  void SetMoveSpeed(float value) { moveSpeed = value; }
  Vec2 Velocity() const;

  /// Returns whether a way was found. Without one the unit stays where it is.
  bool SetPathToTarget(Vec2 target);
  void CancelMoveToTarget() { StopAt(Position()); }

 private:
  void FixedUpdate() override;
  void Update() override;
  void Move();
  void StopAt(Vec2 point);
  Vec2 NextPoint() const { return nextDetourPoint.value_or(targetDestination); }
  std::optional<CastHit> Cast(Vec2 from, Vec2 to) const;
  std::optional<Vec2> FindDetour(Vec2 hitPoint, bool mustSeeTarget) const;

  float moveSpeed = 5;
  bool movesOnPhysicsStep = true;
  LayerMask obstacleLayer;

  Vec2 capsuleOffset{0};
  Vec2 capsuleSize{0};
  CapsuleDirection capsuleDirection = CapsuleDirection::Vertical;
  Vec2 targetDestination{0};
  std::optional<Vec2> nextDetourPoint;
  bool isMoving = false;

  DESIGNER_FIELDS(PathFinding, moveSpeed, movesOnPhysicsStep, obstacleLayer)
};

}  // namespace keepward
