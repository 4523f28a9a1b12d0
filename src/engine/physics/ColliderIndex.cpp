/*
 * Keeps one bounds index per layer and brings them up to date lazily. Changes collect in a list of
 * stale colliders, which Search works off before it looks, so several moves between two searches
 * cost one update. The activation number given out on switching on tells one spell of a collider
 * from the next and also serves as the sorting key.
 */
#include "engine/physics/ColliderIndex.h"

#include <algorithm>
#include <utility>

namespace keepward {

void ColliderIndex::Add(Collider& collider) {
  // Counting before assigning makes the first number 1, which leaves 0 to mean switched off.
  collider.listing.activation = ++activations;
  MarkStale(collider);
}

void ColliderIndex::Remove(Collider& collider) {
  collider.listing.activation = 0;
  Unlist(collider);
}

void ColliderIndex::MarkStale(Collider& collider) {
  // The flag keeps a collider from being listed twice. One that is switched off and on again
  // before the next search still has its flag and its place in the list, and is taken up from
  // there.
  if (!std::exchange(collider.listing.stale, true)) stale.emplace_back(&collider);
}

void ColliderIndex::Search(const Rect& area, LayerMask layers, const Visitor& visit) {
  CatchUp();
  const BoundsIndex::Visitor withShape = [&](Collider& collider) {
    return visit(collider, collider.listing.shape);
  };
  for (int slot : slotsBySize) {
    const LayerIndex& index = byLayer[slot];
    // A false from the visitor ends the search in the remaining layers too, not just in this one.
    if (layers.Contains(index.layer) && !index.bounds.Query(area, withShape)) return;
  }
}

void ColliderIndex::Sort(std::span<Ref<Collider>> colliders) {
  std::ranges::sort(colliders, {}, [](const auto& each) { return each->listing.activation; });
}

void ColliderIndex::CatchUp() {
  for (const Ref<Collider>& collider : stale) {
    if (!collider) continue;
    collider->listing.stale = false;
    // A collider switched off since it was marked has already been unlisted and must not get back
    // in.
    if (collider->listing.activation != 0) Relist(*collider);
  }
  stale.clear();
  if (std::exchange(sizesChanged, false)) {
    // The slot breaks ties, so layers of equal size keep a fixed order.
    std::ranges::sort(slotsBySize, {},
                      [this](int slot) { return std::pair(byLayer[slot].bounds.Size(), slot); });
  }
}

void ColliderIndex::Relist(Collider& collider) {
  Collider::Listing& listing = collider.listing;
  listing.shape = collider.WorldShape();
  const Layer layer = collider.Owner().GetLayer();
  // On the same layer the entry is moved in place, and as no count changes, the order of the
  // layers stands.
  if (listing.layerSlot >= 0 && byLayer[listing.layerSlot].layer == layer) {
    byLayer[listing.layerSlot].bounds.Move(listing.entry, collider, listing.shape.Bounds());
    return;
  }
  Unlist(collider);
  listing.layerSlot = SlotOf(layer);
  byLayer[listing.layerSlot].bounds.Insert(listing.entry, collider, listing.shape.Bounds());
  sizesChanged = true;
}

void ColliderIndex::Unlist(Collider& collider) {
  Collider::Listing& listing = collider.listing;
  if (listing.layerSlot < 0) return;
  // Resetting the slot to -1 makes a second call do nothing.
  byLayer[std::exchange(listing.layerSlot, -1)].bounds.Remove(listing.entry);
  sizesChanged = true;
}

int ColliderIndex::SlotOf(Layer layer) {
  const auto slot =
      static_cast<int>(std::ranges::find(byLayer, layer, &LayerIndex::layer) - byLayer.begin());
  if (slot == std::ssize(byLayer)) {
    // Layers are only ever appended, so a slot number held by a collider stays right even when the
    // vector grows.
    byLayer.push_back({layer, BoundsIndex()});
    slotsBySize.push_back(slot);
  }
  return slot;
}

}  // namespace keepward
