#pragma once

#include "engine/navigation/PathAgent.h"

namespace keepward {

/// A unit's path agent, which announces where its walks begin and end.
class AIPathfinding final : public PathAgent {
 public:
  struct OnArriveToTargetArgs {
    /// Where the unit stopped.
    Vec2 target{0};
  };
  struct OnSetNewTargetArgs {
    /// The unit vector towards the new destination; zero when the unit stands on it.
    Vec2 lookDirection{0};
  };

  /// Arriving and being stopped look the same.
  Event<OnArriveToTargetArgs> OnArriveToTarget;
  Event<OnSetNewTargetArgs> OnSetNewTarget;

  void StartPathFinding(Vec2 point);
  void CancelPathFinding();

  Vec2 GetFeetPosition() const override;

 private:
  void OnTargetReached() override { CancelPathFinding(); }
};

}  // namespace keepward
