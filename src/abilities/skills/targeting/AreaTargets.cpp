/*
 * Turns an aim into a physics query for one box or two mirrored ones, and turns the colliders
 * found into the units they belong to.
 */
#include "abilities/skills/targeting/AreaTargets.h"

#include "core/combat/ITargetable.h"
#include "core/util/CustomDebug.h"
#include "engine/physics/Physics.h"

namespace keepward {

std::vector<Ref<SceneObject>> TargetsOfColliders(const std::vector<Ref<Collider>>& colliders) {
  std::vector<Ref<SceneObject>> targets;
  for (const Ref<Collider>& collider : colliders) {
    if (!collider || !collider->IsTrigger() || !collider->GetComponent<ITargetable>()) continue;
    targets.push_back(collider->GetObject());
    CustomDebug::Log("Skill target {}", targets.back()->Name());
  }
  return targets;
}

Vec2 AimDirection(Vec2 origin, Vec2 aim) { return Normalized(aim - origin); }

std::vector<Ref<Collider>> CollidersInAimedBox(Vec2 origin, Vec2 aim, float length, float width,
                                               bool doubled, bool unique) {
  const Vec2 direction = AimDirection(origin, aim);
  const float degrees = std::atan2(direction.y, direction.x) * 57.29578f;
  const Vec2 size{length, width};
  // Half a length ahead, so the near edge lies on the origin: from (0, 0) toward (10, 0) with
  // length 4 the box covers x from 0 to 4, and its mirror -4 to 0. When aim and origin coincide,
  // the box is centred on the origin at 0 degrees.
  const Vec2 centre = origin + direction * length * 0.5f;
  std::vector<Ref<Collider>> found = Physics::OverlapBox(centre, size, degrees);
  CustomDebug::Log("Box at ({:.2f}, {:.2f}), {:.2f} by {:.2f}, {:.1f} degrees: {} colliders",
                   centre.x, centre.y, size.x, size.y, degrees, found.size());
  if (!doubled) return found;
  const Vec2 behind = origin - direction * length * 0.5f;
  for (const Ref<Collider>& collider : Physics::OverlapBox(behind, size, degrees)) {
    // The boxes meet at the origin, so a collider there can be found by both.
    if (unique && std::ranges::find(found, collider) != found.end()) continue;
    found.push_back(collider);
  }
  return found;
}

}  // namespace keepward
