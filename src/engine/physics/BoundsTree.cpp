/*
 * Wraps Box2D's dynamic tree so that colliders can be looked up by bounds. The tree keeps only the
 * address of each collider, so one must stay in place from Insert until Remove.
 */
#include "engine/physics/BoundsTree.h"

#include <box2d/b2_dynamic_tree.h>

namespace keepward {
namespace {

b2AABB ToBox(const Rect& rect) { return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}}; }

}  // namespace

BoundsTree::BoundsTree() : tree(std::make_unique<b2DynamicTree>()) {}
BoundsTree::BoundsTree(BoundsTree&&) noexcept = default;
BoundsTree& BoundsTree::operator=(BoundsTree&&) noexcept = default;
BoundsTree::~BoundsTree() = default;

int BoundsTree::Insert(Collider& collider, const Rect& bounds) {
  ++size;
  return tree->CreateProxy(ToBox(bounds), &collider);
}

void BoundsTree::Move(int entry, const Rect& bounds, Vec2 travel) {
  // A jump says nothing about where the collider goes next.
  constexpr float kLongestStride = 0.5f;
  if (Length(travel) > kLongestStride) travel = Vec2(0);
  // Box2D stores a box with a margin, stretched along the displacement, and leaves the tree as it
  // is while the new bounds still fit. Query can therefore hand out a collider whose exact bounds
  // lie just outside the area.
  tree->MoveProxy(entry, ToBox(bounds), {travel.x, travel.y});
}

void BoundsTree::Remove(int entry) {
  --size;
  tree->DestroyProxy(entry);
}

void BoundsTree::Query(const Rect& area, const std::function<bool(Collider&)>& visit) const {
  struct Visitor {
    const b2DynamicTree& tree;
    const std::function<bool(Collider&)>& visit;
    bool QueryCallback(int entry) {
      return visit(*static_cast<Collider*>(tree.GetUserData(entry)));
    }
  } visitor{*tree, visit};
  tree->Query(&visitor, ToBox(area));
}

}  // namespace keepward
