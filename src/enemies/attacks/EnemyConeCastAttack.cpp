/*
 * Turns the circle attack into a cone that starts at the caster's feet. TriggerAttack fixes the
 * direction for the whole swing, and both the effects and DamageArea use that stored direction, so
 * a target that moves aside can escape.
 */
#include "enemies/attacks/EnemyConeCastAttack.h"

#include <numbers>

#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"

namespace keepward {
namespace {

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

/// In degrees from -180 to 180; 0 for a zero vector.
float SignedAngleBetween(Vec2 from, Vec2 to) {
  // A unit standing exactly on the caster's feet thus counts as straight ahead.
  if (from == Vec2(0) || to == Vec2(0)) return 0;
  // The raw difference can run past half a turn: -340 degrees becomes 20 below.
  float difference = UtilsClass::GetAngleFromVector(to) - UtilsClass::GetAngleFromVector(from);
  while (difference > 180) difference -= 360;
  while (difference < -180) difference += 360;
  return difference;
}

}  // namespace

void EnemyConeCastAttack::Awake() {
  aoe = 1;
  EnemyCircleCastAttack::Awake();
  // The preview's first child is the cone, drawn one unit long and as wide as it is long.
  if (_sfxPreviewTransform && _sfxPreviewTransform->ChildCount() > 0) {
    const Vec2 cone = _sfxPreviewTransform->Child(0)->LocalScale();
    // With the default 4.5 and 45 degrees, and a child scaled alike on both axes, this is 4.5 *
    // tan(22.5 degrees), about 1.86.
    _yScale = cone.x * length * std::tan(Radians(angle / 2)) / cone.y;
  }
  CustomDebug::Log("{}: a cone {} long and {} degrees wide", Owner().Name(), length, angle);
  const Vec2 feet = MyGroundPosition();
  if (_sfxPreviewTransform) _sfxPreviewTransform->SetPosition(feet);
  if (_sfxSpellTransform) _sfxSpellTransform->SetPosition(feet);
}

void EnemyConeCastAttack::StatsSystem_OnStatsChanged() {
  // The base sets the scale afresh, so the multiplication below does not pile up over repeated
  // calls. From 1.05 it gives about 4.73 by 1.96 at the defaults.
  EnemyCircleCastAttack::StatsSystem_OnStatsChanged();
  if (!_sfxPreviewTransform) return;
  const Vec2 scale = _sfxPreviewTransform->LocalScale();
  _sfxPreviewTransform->SetLocalScale({length * scale.x, _yScale * scale.y});
}

void EnemyConeCastAttack::TriggerAttack() {
  // Set before the base call, which places the preview through PositionRotateSFX and needs
  // _castAngle.
  _directionToTarget = target->GetGroundLocation() - MyGroundPosition();
  _castAngle = UtilsClass::GetAngleFromVector(_directionToTarget);
  EnemyCircleCastAttack::TriggerAttack();
}

void EnemyConeCastAttack::PositionRotateSFX(Ref<SceneObject> effect) {
  if (!effect) return;
  effect->SetPosition(MyGroundPosition());
  effect->SetRotation(_castAngle);
}

void EnemyConeCastAttack::DamageArea(Vec2 point) {
  const Vec2 feet = MyGroundPosition();
  for (const auto& unit : UtilsClass::GetTargetsInArea(feet, length)) {
    if (!IsValidTarget(unit)) continue;
    const Vec2 unitFeet = unit->GetGroundLocation();
    // Measured from where the target stood, not from the caster.
    if (UtilsClass::DistanceScaled2D(point, unitFeet) > length) continue;
    // Half the angle to either side: 45 degrees reaches 22.5 each way.
    if (std::abs(SignedAngleBetween(_directionToTarget, unitFeet - feet)) > angle / 2) continue;
    ProcessAttack(_damageType, unit, nullptr, GetDamageMultiplier(unit));
  }
}

}  // namespace keepward
