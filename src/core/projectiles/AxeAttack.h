#pragma once

#include "core/projectiles/ProjectileAttack.h"

namespace keepward {

/// A projectile that spins instead of pointing where it flies.
class AxeAttack final : public ProjectileAttack {
 protected:
  void Awake() override;
  void OnEnable() override { _rotateTransform->SetLocalRotation(0); }
  void RotateTransform(Vec2 moveDir) override;
  /// It starts upright, and only faces the side it flies to.
  void FaceFlightDirection(Vec2 moveDir) override { Mirror(moveDir); }

 private:
  void Mirror(Vec2 moveDir);

  float _turnsPerSecond = 1.5f;
  /// What spins; the whole projectile if none is named.
  Ref<SceneObject> _rotateTransform;
  Vec2 _initialScale{1};

  DESIGNER_FIELDS(AxeAttack, _turnsPerSecond, _rotateTransform)
};

}  // namespace keepward
