/*
 * Fills the shared SkillData record with a target point and, for most kinds of aim, a target list,
 * taken from the caster, the cursor and the stats of the cast. StartTargeting calls `finished`
 * last and within the same call, so the record is complete when the callback runs. Area searches
 * are handed over as lambdas that hold their points by value, so a caster or cursor that moves
 * afterwards does not shift the area.
 */
#include "abilities/skills/targeting/Targetings.h"

#include "abilities/skills/targeting/AreaTargets.h"
#include "core/combat/ITargetable.h"
#include "core/combat/ITargeter.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/hero/PlayerController.h"
#include "engine/physics/Physics.h"

namespace keepward {
namespace {

// Distances are measured from the feet; an object without ITargetable has none to ask for, so its
// own position stands in.
Vec2 GroundOf(const Ref<SceneObject>& user) {
  const auto unit = user->GetComponent<ITargetable>();
  return unit ? unit->GetGroundLocation() : user->Position();
}

Vec2 CursorPoint() {
  const Vec3 point = PlayerController::GetMouseWorldPos();
  return {point.x, point.y};
}

}  // namespace

void BoxColliderTargeting::StartTargeting(std::shared_ptr<SkillData> data,
                                          std::function<void()> finished) {
  aoeLength = data->GetSkillStat(SkillStat::Size);
  duplicateBehindEffect = data->GetSkillMod(SkillMod::DuplicateBehindEffect) > 0;
  CustomDebug::Log("Box of length {}", aoeLength);
  const Vec2 origin = GroundOf(data->GetUser());
  const Vec2 aim = CursorPoint();
  data->SetTargetedPoint(aim);
  // The shape comes from this shared asset when the targets are read.
  data->SetTargets(TargetSequence([self = Ref<BoxColliderTargeting>(this), origin, aim] {
    // The query may be read long after the cast began, so the asset is tested at each read; once
    // it is gone the area holds no targets.
    if (!self) return std::vector<Ref<SceneObject>>{};
    return TargetsOfColliders(CollidersInAimedBox(origin, aim, self->aoeLength, self->aoeWidth,
                                                  self->duplicateBehindEffect, false));
  }));
  finished();
}

void ClosestTargetInRange::StartTargeting(std::shared_ptr<SkillData> data,
                                          std::function<void()> finished) {
  areaOfEffectRadius = data->GetSkillStat(SkillStat::Size);
  range = data->GetSkillStat(SkillStat::Range);
  const Vec2 origin = GroundOf(data->GetUser());
  const Ref<ITargeter> targeter = data->GetTargeter();
  // A caster without an ITargeter is treated like one with nobody in reach.
  const Ref<ITargetable> closest =
      targeter ? UtilsClass::GetCloserTargetInArea(origin, range, *targeter) : nullptr;
  Vec2 point = origin;
  if (closest) {
    point = closest->GetGroundLocation();
  } else {
    // Cancelling does not return early: the point stays at the caster's feet, the record is still
    // filled and `finished` is still called.
    data->CancelSkill();
  }
  data->SetTargetedPoint(point);
  // The radius is copied here, so a later cast that rewrites `areaOfEffectRadius` does not change
  // this query.
  data->SetTargets(TargetSequence([point, radius = areaOfEffectRadius] {
    return TargetsOfColliders(UtilsClass::OverlapCircleAllScaledSorted(point, radius));
  }));
  finished();
}

void DirectionalTargeting::StartTargeting(std::shared_ptr<SkillData> data,
                                          std::function<void()> finished) {
  const Vec2 origin = GroundOf(data->GetUser());
  // Only the cursor's direction counts, not its distance: from (2, 3) with the cursor straight to
  // the right and an offset of 1, the point is (3, 3).
  const Vec2 point = origin + AimDirection(origin, CursorPoint()) * groundOffset;
  data->SetTargetedPoint(point);
  data->SetTargets(
      TargetSequence([point, radius = data->GetSkillStat(SkillStat::Size), layers = layerMask] {
        return TargetsOfColliders(Physics::OverlapCircle(point, radius, layers));
      }));
  finished();
}

void RandomPosCircle::StartTargeting(std::shared_ptr<SkillData> data,
                                     std::function<void()> finished) {
  range = data->GetSkillStat(SkillStat::Range);
  data->SetTargetedPoint(
      UtilsClass::GetRandomPositionWithinDistance(GroundOf(data->GetUser()), range));
  finished();
}

void SelfHiPositionTargeting::StartTargeting(std::shared_ptr<SkillData> data,
                                             std::function<void()> finished) {
  const Ref<SceneObject> user = data->GetUser();
  data->SetTargets(std::vector<Ref<SceneObject>>{user});
  const auto unit = user->GetComponent<ITargetable>();
  const Ref<ITargeter> targeter = data->GetTargeter();
  // Stays in force when the component that the chosen case asks for is missing.
  Vec2 point = user->Position();
  switch (effectPosition) {
    case HitPosition::Center:
      if (unit) point = unit->GetLocation();
      break;
    case HitPosition::Ground:
      if (unit) point = unit->GetGroundLocation();
      break;
    case HitPosition::Self:
    case HitPosition::Attack:
      if (targeter) point = targeter->MyAttackPosition();
      break;
  }
  data->SetTargetedPoint(point);
  finished();
}

void SelfTargeting::StartTargeting(std::shared_ptr<SkillData> data,
                                   std::function<void()> finished) {
  data->SetTargets(std::vector<Ref<SceneObject>>{data->GetUser()});
  data->SetTargetedPoint(data->GetUser()->Position());
  finished();
}

}  // namespace keepward
