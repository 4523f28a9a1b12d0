#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace keepward {

/// The units among colliders found by an area query, in the query's order: the object of each
/// trigger that carries an `ITargetable`, once for each such trigger.
std::vector<Ref<SceneObject>> TargetsOfColliders(const std::vector<Ref<Collider>>& colliders);

/// What `BoxColliderTargeting` and the aimed box query: the colliders of the box of `length`
/// along the aim from `origin` towards `aim` and `width` across it, and with `doubled` also those
/// of its mirror image behind `origin`, the second list after the first. With `unique`, a collider
/// in both boxes is listed once.
std::vector<Ref<Collider>> CollidersInAimedBox(Vec2 origin, Vec2 aim, float length, float width,
                                               bool doubled, bool unique);

/// `aim - origin` of length 1, or zero when the two (almost) coincide.
Vec2 AimDirection(Vec2 origin, Vec2 aim);

}  // namespace keepward
