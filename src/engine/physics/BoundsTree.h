#pragma once

#include <functional>
#include <memory>

#include "engine/math/Rect.h"

class b2DynamicTree;

namespace keepward {

class Collider;

/// Finds the colliders whose bounds may reach into an area, without looking at the others.
class BoundsTree {
 public:
  BoundsTree();
  BoundsTree(BoundsTree&&) noexcept;
  BoundsTree& operator=(BoundsTree&&) noexcept;
  ~BoundsTree();

  /// Returns the entry by which to move or remove the collider.
  int Insert(Collider& collider, const Rect& bounds);
  /// `travel` is the latest movement: room is left for more of the same.
  void Move(int entry, const Rect& bounds, Vec2 travel);
  void Remove(int entry);
  int Size() const { return size; }

  /// Calls `visit` until it returns false. It must not change the tree.
  void Query(const Rect& area, const std::function<bool(Collider&)>& visit) const;

 private:
  std::unique_ptr<b2DynamicTree> tree;
  int size = 0;
};

}  // namespace keepward
