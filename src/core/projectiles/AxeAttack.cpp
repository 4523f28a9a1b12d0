#include "core/projectiles/AxeAttack.h"

namespace keepward {

void AxeAttack::Awake() {
  ProjectileAttack::Awake();
  if (!_rotateTransform) _rotateTransform = GetObject();
  _initialScale = _rotateTransform->LocalScale();
}

void AxeAttack::RotateTransform(Vec2 moveDir) {
  const float side = moveDir.x < 0 ? -1 : 1;
  _rotateTransform->SetLocalScale({_initialScale.x * side, _initialScale.y});
  _rotateTransform->SetLocalRotation(_rotateTransform->LocalRotation() -
                                     side * _turnsPerSecond * 360 * Time::Delta());
}

}  // namespace keepward
