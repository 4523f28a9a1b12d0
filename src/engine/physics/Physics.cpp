/*
 * Answers overlap and cast queries in two stages: the index offers candidates by their bounds, and
 * the exact shape test decides. Results are then sorted by activation, so their order does not
 * depend on how the index stores them.
 */
#include "engine/physics/Physics.h"

#include <functional>

#include "engine/physics/ColliderIndex.h"
#include "engine/scene/World.h"

namespace keepward {

Physics::Colliders Physics::Overlap(const Shape& area, LayerMask layers) {
  Colliders found;
  const auto collect = [&](Collider& collider, const Shape& shape) {
    if (area.Overlaps(shape)) found.emplace_back(&collider);
    return true;
  };
  // Passing the lambda by reference spares std::function a copy of it on the heap.
  World::Get<ColliderIndex>().Search(area.Bounds(), layers, std::ref(collect));
  ColliderIndex::Sort(found);
  return found;
}

int Physics::Overlap(const Shape& area, std::span<Ref<Collider>> buffer, LayerMask layers) {
  // The collector writes before it checks for room, so an empty buffer has to be turned away here.
  if (buffer.empty()) return 0;
  size_t count = 0;
  const auto collect = [&](Collider& collider, const Shape& shape) {
    if (area.Overlaps(shape)) buffer[count++] = &collider;
    return count < buffer.size();
  };
  World::Get<ColliderIndex>().Search(area.Bounds(), layers, std::ref(collect));
  // Only the filled part is sorted; the references behind it are left as the caller had them and
  // may be empty.
  ColliderIndex::Sort(buffer.first(count));
  return static_cast<int>(count);
}

std::optional<CastHit> Physics::Cast(const Shape& shape, Vec2 travel, LayerMask layers,
                                     Ref<SceneObject> ignored) {
  const Rect swept = shape.Bounds().Union(shape.Moved(travel).Bounds());
  std::optional<CastHit> first;
  // The box around start and end covers the whole way, but also corners that the shape never
  // enters, so each candidate still gets its own cast.
  for (const auto& collider : OverlapBox(swept.Center(), swept.Size(), 0, layers)) {
    if (ignored && collider->GetObject()->IsUnder(*ignored)) continue;
    const Shape obstacle = collider->WorldShape();
    const auto fraction = shape.Cast(travel, obstacle);
    // On equal fractions the earlier hit stays, which is the collider that was switched on first.
    if (!fraction || (first && first->fraction <= *fraction)) continue;
    // With a travel of (10, 0) and a fraction of 0.25, the shape is set at (2.5, 0) and the point
    // is taken on the obstacle, facing it there.
    first = CastHit{collider, obstacle.PointFacing(shape.Moved(travel * *fraction)), *fraction};
  }
  return first;
}

}  // namespace keepward
