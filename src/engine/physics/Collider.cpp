/*
 * Turns the measurements of boxes, circles and capsules into world shapes, and keeps the index and
 * the contact tracker informed. A change of measurement or transform only marks the collider as
 * stale; its shape is worked out again when the index is next searched.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactTracker.h"
#include "engine/scene/World.h"

namespace keepward {

void Collider::SetOffset(Vec2 value) {
  offset = value;
  Reshape();
}

void Collider::ReportContactsNow() { World::Get<ContactTracker>().ReportNow(*this); }

void Collider::Reshape() {
  // A collider that is off needs no mark, since switching it on marks it anyway.
  if (listing.activation != 0) World::Get<ColliderIndex>().MarkStale(*this);
}

void Collider::OnEnable() {
  WatchTransform(true);
  // The index has to come first: it assigns the activation number that the tracker copies.
  World::Get<ColliderIndex>().Add(*this);
  World::Get<ContactTracker>().Add(*this);
}

void Collider::OnDisable() {
  WatchTransform(false);
  // This sets the activation to 0, by which the tracker notices that its records of the collider
  // have run out.
  World::Get<ColliderIndex>().Remove(*this);
}

void BoxCollider::SetSize(Vec2 value) {
  size = value;
  Reshape();
}

Shape BoxCollider::Place(const Affine& placement) const {
  return Shape::Parallelogram(placement.Point(offset), placement.xAxis * (size.x / 2),
                              placement.yAxis * (size.y / 2));
}

Shape CircleCollider::Place(const Affine& placement) const {
  const float scale = std::max(Length(placement.xAxis), Length(placement.yAxis));
  return Shape::Circle(placement.Point(offset), radius * scale);
}

Shape CapsuleWithin(Vec2 center, Vec2 size, CapsuleDirection direction, float degrees) {
  const Vec2 half = glm::abs(size) / 2.f;
  const int along = direction == CapsuleDirection::Horizontal ? 0 : 1;
  // The radius is half the side across the capsule. A vertical one of size (0.5, 1) gets radius
  // 0.25 and ends 0.25 above and below the centre; at size (2, 1) the difference is negative, so
  // both ends fall on the centre and leave a circle of radius 1.
  const float radius = half[1 - along];
  Vec2 end(0);
  end[along] = std::max(half[along] - radius, 0.f);
  end = Rotated(end, degrees);
  return Shape::Capsule(center - end, center + end, radius);
}

void CapsuleCollider::SetSize(Vec2 value) {
  size = value;
  Reshape();
}

Shape CapsuleCollider::Place(const Affine& placement) const {
  const Vec2 scale(Length(placement.xAxis), Length(placement.yAxis));
  // A capsule looks the same after half a turn, and a mirrored one so stays exactly upright.
  const float degrees = AngleOf(placement.xAxis.x < 0 ? -placement.xAxis : placement.xAxis);
  return CapsuleWithin(placement.Point(offset), size * scale, direction, degrees);
}

}  // namespace keepward
