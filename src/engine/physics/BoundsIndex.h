#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Rect.h"

class b2DynamicTree;

namespace keepward {

class Collider;

/// Finds the colliders whose bounds may reach into an area, without looking at the others. Those of
/// a unit's size are kept in a grid, where moving and searching cost the same however many there
/// are; the few larger ones in a tree, which takes any size.
class BoundsIndex {
 public:
  /// Where a collider is kept. It must stay at its address until it is removed.
  struct Entry {
    int cell = 0;
    int slot = 0;
  };
  using Visitor = std::function<bool(Collider&)>;

  BoundsIndex();
  BoundsIndex(BoundsIndex&&) noexcept;
  BoundsIndex& operator=(BoundsIndex&&) noexcept;
  ~BoundsIndex();

  void Insert(Entry& entry, Collider& collider, const Rect& bounds);
  void Move(Entry& entry, Collider& collider, const Rect& bounds);
  void Remove(const Entry& entry);
  int Size() const { return size; }

  /// Calls `visit`, roughly from the middle of the area outwards, and returns false as soon as that
  /// does. It must not change the index.
  bool Query(const Rect& area, const Visitor& visit) const;

 private:
  /// A small collider in a cell of the grid, with its bounds.
  struct Item {
    Rect bounds;
    Collider* collider;
    Entry* entry;
  };

  bool QueryTree(const Rect& area, const Visitor& visit) const;
  bool QueryGrid(const Rect& area, const Visitor& visit) const;

  std::unique_ptr<b2DynamicTree> tree;
  std::vector<std::vector<Item>> cells;  // An item is in the cell of its centre.
  Vec2 overhang{0};                      // The furthest that one has ever reached from there.
  int size = 0;
};

}  // namespace keepward
