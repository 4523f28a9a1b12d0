#include "core/projectiles/AxeAttack.h"

namespace keepward {

void AxeAttack::Awake() {
  ProjectileAttack::Awake();
  if (!_rotateTransform) _rotateTransform = GetObject();
  _initialScale = _rotateTransform->LocalScale();
}

void AxeAttack::Mirror(Vec2 moveDir) {
  const float side = moveDir.x < 0 ? -1 : 1;
  _rotateTransform->SetLocalScale({_initialScale.x * side, _initialScale.y});
}

void AxeAttack::RotateTransform(Vec2 moveDir) {
  Mirror(moveDir);
  // Clockwise when it flies to the right, and the mirror image of that to the left.
  const float turn = (moveDir.x < 0 ? 1 : -1) * _turnsPerSecond * 360 * Time::Delta();
  _rotateTransform->SetLocalRotation(_rotateTransform->LocalRotation() + turn);
}

}  // namespace keepward
