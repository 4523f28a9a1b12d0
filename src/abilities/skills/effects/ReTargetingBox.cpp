/*
 * Replaces the targets of a cast with a search that runs later. StartEffect stores a
 * TargetSequence in the record; reading it overlaps one or two boxes, keeps the trigger colliders
 * whose unit passes IsValidTarget, and gives back their objects. The place, length and direction
 * of the box are fixed at the cast, while the units inside it are those present at the reading.
 */
#include "abilities/skills/effects/ReTargetingBox.h"

#include <algorithm>

#include "abilities/skills/effects/EffectUtils.h"
#include "core/combat/ITargetable.h"
#include "core/util/CustomDebug.h"
#include "engine/physics/Physics.h"

namespace keepward {

void ReTargetingBox::StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) {
  data->SetTargets(GetTargetsInBox(*data));
  FinishEffect(finished);
}

Vec2 ReTargetingBox::GetOriginPosition(const SkillData& data) {
  return EffectUtils::GetTargeterOriginPos(data, HitPosition::Ground);
}

TargetSequence ReTargetingBox::GetTargetsInBox(const SkillData& data) const {
  const float range = data.GetSkillStat(SkillStat::Size);
  const bool duplicate = data.GetSkillMod(SkillMod::DuplicateBehindEffect) > 0;
  const Vec2 origin = GetOriginPosition(data);
  const Vec2 targetPoint = data.GetTargetedPoint();
  const Ref<SceneObject> user = data.GetUser();
  const Ref<const ReTargetingBox> self = this;
  // The sequence outlives this call, so it captures plain values and references of its own instead
  // of `data`, which is only borrowed here. Both `self` and `user` are tested again when it runs.
  return TargetSequence([self, user, origin, targetPoint, range, duplicate] {
    std::vector<Ref<SceneObject>> found;
    if (!self) return found;
    const Ref<ITargeter> targeter = user ? user->GetComponent<ITargeter>() : nullptr;
    for (const Ref<Collider>& collider :
         self->GetAllCollidersInTargetArea(origin, targetPoint, range, duplicate)) {
      if (!collider || !collider->IsTrigger()) continue;
      if (!self->IsValidTarget(targeter.Get(), collider->GetComponent<ITargetable>())) continue;
      CustomDebug::Log("{} is in the box of {}", collider->GetObject()->Name(), self->AssetName());
      found.push_back(collider->GetObject());
    }
    return found;
  });
}

std::vector<Ref<Collider>> ReTargetingBox::GetAllCollidersInTargetArea(Vec2 origin,
                                                                       Vec2 targetPoint,
                                                                       float range,
                                                                       bool duplicate) const {
  const Vec2 direction = Normalized(targetPoint - origin);
  const float degrees = AngleOf(direction);
  const Vec2 size(range, aoeWidth);
  // The box is centred half its length ahead, so that its near edge lies on the origin. With the
  // origin at (0, 0), a target at (10, 0) and a range of 4, the centre is (2, 0) and the box spans
  // x from 0 to 4; the one behind spans -4 to 0.
  Physics::Colliders colliders =
      Physics::OverlapBox(origin + direction * (range / 2), size, degrees);
  if (!duplicate) return colliders;
  for (const Ref<Collider>& behind :
       Physics::OverlapBox(origin - direction * (range / 2), size, degrees)) {
    // The two boxes share an edge at the caster, so a collider across it is found by both and must
    // be listed once.
    if (std::ranges::find(colliders, behind) == colliders.end()) colliders.push_back(behind);
  }
  return colliders;
}

bool ReTargetingBox::IsValidTarget(const ITargeter* targeter,
                                   const Ref<ITargetable>& target) const {
  if (!target || target->IsDead()) return false;
  // With `friendlyFire` no targeter is needed; without it, a caster that has no targeter finds
  // nobody.
  return friendlyFire || (targeter && target->IsTargetableBy(*targeter));
}

}  // namespace keepward
