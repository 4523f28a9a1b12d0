/*
 * Finds the colliders whose bounds meet an area. Small bounds lie in a wrapping grid, in the cell
 * of their centre, and larger ones in a Box2D tree. Each entry remembers its cell and slot, so
 * `Move` and `Remove` reach it without a search. A query asks the tree, then the grid, and ends as
 * soon as the visitor returns false.
 */
#include "engine/physics/BoundsIndex.h"

#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <span>
#include <utility>

namespace keepward {
namespace {

constexpr float kCellSize = 1.5f;
// The grid repeats after this many cells, so it covers the whole plane. A power of two.
constexpr int kSide = 32;
// Stands in for a cell number; the entry's slot is then the tree's proxy.
constexpr int kInTree = -1;

b2AABB ToBox(const Rect& rect) { return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}}; }

Vec2Int CellAt(Vec2 point) {
  constexpr float kFarthest = 1e6f;
  return glm::floor(glm::clamp(point / kCellSize, -kFarthest, kFarthest));
}

// The mask works below zero too: column -1 becomes 31, and 33 becomes 1.
int Wrap(int x, int y) { return (y & (kSide - 1)) * kSide + (x & (kSide - 1)); }

int HomeOf(const Rect& bounds) {
  if (bounds.Width() > kCellSize || bounds.Height() > kCellSize) return kInTree;
  const Vec2Int cell = CellAt(bounds.Center());
  return Wrap(cell.x, cell.y);
}

/// `Rect::Overlaps` without a branch.
bool Meet(const Rect& first, const Rect& second) {
  // Negative on both axes when the two overlap; edges that just touch give 0 and count as meeting.
  const Vec2 gap = glm::max(first.min - second.max, second.min - first.max);
  return std::max(gap.x, gap.y) <= 0;
}

/// 0, 1, -1, 2, -2 and so on.
int Outwards(int step) { return step % 2 == 1 ? (step + 1) / 2 : -step / 2; }

}  // namespace

BoundsIndex::BoundsIndex()
    : tree(std::make_unique<b2DynamicTree>()), cells(size_t{kSide} * kSide) {}
BoundsIndex::BoundsIndex(BoundsIndex&&) noexcept = default;
BoundsIndex& BoundsIndex::operator=(BoundsIndex&&) noexcept = default;
BoundsIndex::~BoundsIndex() = default;

void BoundsIndex::Insert(Entry& entry, Collider& collider, const Rect& bounds) {
  ++size;
  entry.cell = HomeOf(bounds);
  if (entry.cell == kInTree) {
    entry.slot = tree->CreateProxy(ToBox(bounds), &collider);
    return;
  }
  entry.slot = static_cast<int>(cells[entry.cell].size());
  // The item points back to its entry, so the entry must stay at its address while it is in the
  // grid.
  cells[entry.cell].push_back({bounds, &collider, &entry});
  // The largest half-size seen in the grid. `QueryGrid` widens its area by this much, because an
  // item can reach out of the cell that holds its centre.
  overhang = glm::max(overhang, bounds.Size() / 2.f);
}

void BoundsIndex::Move(Entry& entry, Collider& collider, const Rect& bounds) {
  if (HomeOf(bounds) != entry.cell) {
    Remove(entry);
    Insert(entry, collider, bounds);
  } else if (entry.cell == kInTree) {
    tree->MoveProxy(entry.slot, ToBox(bounds), {0, 0});
  } else {
    cells[entry.cell][entry.slot].bounds = bounds;
    overhang = glm::max(overhang, bounds.Size() / 2.f);
  }
}

void BoundsIndex::Remove(const Entry& entry) {
  --size;
  if (entry.cell == kInTree) {
    tree->DestroyProxy(entry.slot);
    return;
  }
  std::vector<Item>& items = cells[entry.cell];
  // The last item fills the gap, so its entry must learn the new slot. All others keep theirs.
  items[entry.slot] = items.back();
  items.back().entry->slot = entry.slot;
  items.pop_back();
}

bool BoundsIndex::Query(const Rect& area, const Visitor& visit) const {
  return size == 0 || (QueryTree(area, visit) && QueryGrid(area, visit));
}

bool BoundsIndex::QueryTree(const Rect& area, const Visitor& visit) const {
  /// Hands each collider that the tree finds to `visit`, until it says stop.
  struct Callback {
    const b2DynamicTree& tree;
    const Visitor& visit;
    bool goOn = true;

    bool QueryCallback(int proxy) {
      return goOn = visit(*static_cast<Collider*>(tree.GetUserData(proxy)));
    }
  } callback{*tree, visit};
  // The tree enlarges its boxes by a margin, so a collider just outside the area may be handed
  // over as well.
  tree->Query(&callback, ToBox(area));
  return callback.goOn;
}

bool BoundsIndex::QueryGrid(const Rect& area, const Visitor& visit) const {
  const Vec2Int first = CellAt(area.min - overhang);
  const Vec2Int last = CellAt(area.max + overhang);
  const Vec2Int middle = first + (last - first) / 2;
  // More than 32 cells along one axis would wrap round and visit the same items twice.
  const Vec2Int span = glm::min(last - first + 1, kSide);

  // Gathered in batches, because a branch on each item would be mispredicted half the time.
  std::array<Collider*, 32> batch;
  size_t count = 0;
  const auto visitBatch = [&] {
    return std::ranges::all_of(std::span(batch).first(std::exchange(count, 0)),
                               [&](Collider* collider) { return visit(*collider); });
  };
  for (int row = 0; row < span.y; ++row) {
    for (int column = 0; column < span.x; ++column) {
      // Goes from the middle outwards: columns 10 to 13 are taken as 11, 12, 10, 13.
      for (const Item& item : cells[Wrap(middle.x + Outwards(column), middle.y + Outwards(row))]) {
        batch[count] = item.collider;
        // Only a hit moves the count on, so the next item overwrites a miss.
        count += Meet(item.bounds, area);
        if (count == batch.size() && !visitBatch()) return false;
      }
    }
  }
  // Hands over the rest; an empty batch gives true.
  return visitBatch();
}

}  // namespace keepward
