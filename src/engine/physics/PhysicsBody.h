#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Carries its object along at a velocity, and makes the colliders below it count as its own. It
/// moves in every frame, not in fixed steps, so that it looks smooth at any refresh rate.
class PhysicsBody final : public Component {
 public:
  Vec2 Velocity() const { return velocity; }
  void SetVelocity(Vec2 value) { velocity = value; }

 private:
  void Update() override {
    if (velocity != Vec2(0)) Owner().SetPosition(Position() + velocity * Time::Delta());
  }

  Vec2 velocity{0};

  DESIGNER_FIELDS(PhysicsBody, velocity)
};

}  // namespace keepward
