/*
 * Packs rectangles into shelves, rows that each stay on one page and fill from the left. Take
 * prefers the lowest shelf that fits and opens a new one when that would waste too much height.
 * Room is never given back.
 */
#include "engine/graphics/gl/ShelfPacker.h"

#include <algorithm>

namespace keepward {

ShelfPacker::ShelfPacker(int pageSize, int pageCount)
    : pageSize(pageSize), usedHeights(static_cast<std::size_t>(pageCount)) {}

std::optional<ShelfPacker::Spot> ShelfPacker::Take(int width, int height) {
  if (width > pageSize || height > pageSize) return std::nullopt;

  Shelf* best = nullptr;
  for (Shelf& shelf : shelves) {
    const bool fits = shelf.height >= height && shelf.next.x + width <= pageSize;
    if (fits && (best == nullptr || shelf.height < best->height)) best = &shelf;
  }

  // A much taller shelf is only the last resort.
  const int shelfHeight = std::min((height + 7) / 8 * 8, pageSize);
  // A height of 50 asks for a shelf of 56, so one taller than 84 is used only if no page can take
  // a new shelf.
  if (best == nullptr || best->height > shelfHeight * 3 / 2) {
    const auto page =
        std::ranges::find_if(usedHeights, [&](int used) { return used + shelfHeight <= pageSize; });
    if (page != usedHeights.end()) {
      shelves.push_back({{static_cast<int>(page - usedHeights.begin()), 0, *page}, shelfHeight});
      // Adding a shelf may move the others, so the old pointer must not be used again.
      best = &shelves.back();
      *page += shelfHeight;
    }
  }
  if (best == nullptr) return std::nullopt;

  const Spot spot = best->next;
  best->next.x += width;
  return spot;
}

}  // namespace keepward
