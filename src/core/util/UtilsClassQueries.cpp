/*
 * Finds colliders and units within a circle on the foreshortened ground, by letting the physics
 * engine collect what lies in a plain circle and then filtering that by ground distance. The
 * searches for a single unit share one walk over the candidates and differ in which units they
 * hand to a Nearest. That walk and GetTargetsInArea both use _colliderBuffer, so its contents last
 * only until the next such search.
 */
#include "core/combat/ITargetable.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "engine/physics/Physics.h"

namespace keepward {
namespace {

// Measures to the nearest point of the shape, so a large collider counts as soon as its edge
// reaches into the circle.
float GroundDistanceTo(const Collider& collider, Vec2 point) {
  return UtilsClass::DistanceScaled2D(point, collider.ClosestPoint(point));
}

/// Keeps the nearest of the units offered to it, and the first of equals.
struct Nearest {
  void Offer(Ref<ITargetable> candidate, float candidateDistance) {
    // The first unit is taken at any distance, since `distance` means nothing while `unit` is
    // null. Offers at 3, 2 and 2 keep the second.
    if (unit && candidateDistance >= distance) return;
    unit = candidate;
    distance = candidateDistance;
  }

  Ref<ITargetable> unit;
  float distance = 0;
};

/// Calls `visit(unit, distance)` for each unit that a target search may choose from.
template <class Visitor>
void ForEachCandidate(Vec2 center, float radius, const ITargeter& searcher, Visitor visit) {
  // The visitor runs while this buffer is still being read, so it must not start another search
  // that fills it.
  auto& buffer = UtilsClass::_colliderBuffer;
  const int count = Physics::OverlapCircle(center, radius, buffer);
  for (const Ref<Collider>& collider : std::span(buffer).first(count)) {
    // The shape first, which the search has just read: finding the unit behind a collider means
    // looking through its object's components.
    if (!collider->IsTrigger() || GroundDistanceTo(*collider, center) >= radius) continue;
    const auto unit = collider->GetComponent<ITargetable>();
    if (!unit || !unit->IsTargetableBy(searcher) || unit->IsDead()) continue;
    // Here the unit's own ground location counts, not its shape: a unit whose edge reaches in
    // while it stands outside the radius is passed over.
    const float distance = UtilsClass::DistanceScaled2D(center, unit->GetGroundLocation());
    if (distance <= radius) visit(unit, distance);
  }
}

}  // namespace

int UtilsClass::OverlapCircleAllScaled(Vec2 center, float radius, std::span<Ref<Collider>> buffer) {
  // The ground circle lies inside the plain one, so this misses nothing.
  const int count = Physics::OverlapCircle(center, radius, buffer);
  // Kept colliders move to the front of the same buffer. `kept` never overtakes the reading
  // position, so no unread entry is overwritten; entries from the returned count on are leftovers.
  int kept = 0;
  for (const auto& collider : buffer.first(count)) {
    if (collider->IsTrigger() && GroundDistanceTo(*collider, center) < radius)
      buffer[kept++] = collider;
  }
  return kept;
}

// Unlike the buffered search, this also keeps colliders that are not triggers, and returns a list
// of its own.
std::vector<Ref<Collider>> UtilsClass::OverlapCircleAllScaledSorted(Vec2 center, float radius) {
  const auto distanceOf = [&](const Ref<Collider>& each) {
    return GroundDistanceTo(*each, center);
  };
  std::vector<Ref<Collider>> found = Physics::OverlapCircle(center, radius);
  std::erase_if(found, [&](const auto& collider) { return distanceOf(collider) >= radius; });
  // Colliders at equal distances stay in the order in which physics reported them.
  std::ranges::stable_sort(found, {}, distanceOf);
  return found;
}

TargetList UtilsClass::GetTargetsInArea(Vec2 center, float radius) {
  TargetList units;
  const int count = OverlapCircleAllScaled(center, radius, _colliderBuffer);
  for (const auto& collider : std::span(_colliderBuffer).first(count)) {
    // Colliders without a unit are skipped, but dead units and those a searcher could not target
    // are kept.
    if (const auto unit = collider->GetComponent<ITargetable>()) units.Add(unit);
  }
  return units;
}

Ref<ITargetable> UtilsClass::GetCloserTargetInArea(Vec2 groundPosition, float radius,
                                                   const ITargeter& searcher) {
  Nearest nearest;
  ForEachCandidate(groundPosition, radius, searcher,
                   [&](Ref<ITargetable> unit, float distance) { nearest.Offer(unit, distance); });
  return nearest.unit;
}

Ref<ITargetable> UtilsClass::GetCloserTargetInAreaPrioNoSE(Vec2 groundPosition, float radius,
                                                           const ITargeter& searcher,
                                                           StatusEffect effect) {
  // Both groups are tracked in one walk. A unit with room for the effect wins even when further
  // away: one at 9 beats a saturated one at 2, which is returned only if no unit has room.
  Nearest withRoom;
  Nearest saturated;
  ForEachCandidate(groundPosition, radius, searcher, [&](Ref<ITargetable> unit, float distance) {
    (unit->HasMaxStacksStatusEffect(effect) ? saturated : withRoom).Offer(unit, distance);
  });
  return withRoom.unit ? withRoom.unit : saturated.unit;
}

Ref<ITargetable> UtilsClass::GetCloserTargetingMe(Vec2 groundPosition, float radius,
                                                  const ITargeter& searcher, Ref<ITargetable> me) {
  Nearest nearest;
  ForEachCandidate(groundPosition, radius, searcher, [&](Ref<ITargetable> unit, float distance) {
    if (!unit->IsTargeting(me)) return;
    CustomDebug::Log("Targeting me: {} at {}", ObjectOf(unit)->Name(), distance);
    // Remembered so that the second message appears only when the offer changed the nearest unit.
    const Ref<ITargetable> held = nearest.unit;
    nearest.Offer(unit, distance);
    if (nearest.unit != held) CustomDebug::Log("Closer: {}", ObjectOf(unit)->Name());
  });
  return nearest.unit;
}

}  // namespace keepward
