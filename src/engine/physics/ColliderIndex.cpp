#include "engine/physics/ColliderIndex.h"

#include <algorithm>
#include <utility>

namespace keepward {

void ColliderIndex::Add(Collider& collider) {
  collider.listing.activation = ++activations;
  MarkStale(collider);
}

void ColliderIndex::Remove(Collider& collider) {
  collider.listing.activation = 0;
  Unlist(collider);
}

void ColliderIndex::MarkStale(Collider& collider) {
  if (!std::exchange(collider.listing.stale, true)) stale.emplace_back(&collider);
}

void ColliderIndex::Search(const Rect& area, LayerMask layers, const Visitor& visit) {
  CatchUp();
  bool goOn = true;
  const std::function<bool(Collider&)> withShape = [&](Collider& collider) {
    return goOn = visit(collider, collider.listing.shape);
  };
  for (int index : treesBySize) {
    if (goOn && layers.Contains(trees[index].layer)) trees[index].tree.Query(area, withShape);
  }
}

void ColliderIndex::Sort(std::span<Ref<Collider>> colliders) {
  std::ranges::sort(colliders, {}, [](const auto& each) { return each->listing.activation; });
}

void ColliderIndex::CatchUp() {
  for (const Ref<Collider>& collider : stale) {
    if (!collider) continue;
    collider->listing.stale = false;
    if (collider->listing.activation != 0) Relist(*collider);
  }
  stale.clear();
  if (std::exchange(sizesChanged, false)) {
    std::ranges::sort(treesBySize, {},
                      [this](int index) { return std::pair(trees[index].tree.Size(), index); });
  }
}

void ColliderIndex::Relist(Collider& collider) {
  Collider::Listing& listing = collider.listing;
  const Vec2 before = listing.shape.Center();
  listing.shape = collider.WorldShape();
  const Layer layer = collider.Owner().GetLayer();
  if (listing.tree >= 0 && trees[listing.tree].layer == layer) {
    trees[listing.tree].tree.Move(listing.entry, listing.shape.Bounds(),
                                  listing.shape.Center() - before);
    return;
  }
  Unlist(collider);
  listing.tree = TreeOf(layer);
  listing.entry = trees[listing.tree].tree.Insert(collider, listing.shape.Bounds());
  sizesChanged = true;
}

void ColliderIndex::Unlist(Collider& collider) {
  if (collider.listing.tree < 0) return;
  trees[std::exchange(collider.listing.tree, -1)].tree.Remove(collider.listing.entry);
  sizesChanged = true;
}

int ColliderIndex::TreeOf(Layer layer) {
  const auto index =
      static_cast<int>(std::ranges::find(trees, layer, &LayerTree::layer) - trees.begin());
  if (index == std::ssize(trees)) {
    trees.push_back({layer, BoundsTree()});
    treesBySize.push_back(index);
  }
  return index;
}

}  // namespace keepward
