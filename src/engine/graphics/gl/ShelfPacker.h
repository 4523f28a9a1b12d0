#pragma once

#include <optional>
#include <vector>

namespace keepward {

/// Hands out room on a stack of square pages, in rows of similar height.
class ShelfPacker {
 public:
  /// Where a rectangle was put: its page, and its corner at the least x and y.
  struct Spot {
    int page = 0;
    int x = 0;
    int y = 0;
  };

  ShelfPacker(int pageSize, int pageCount);

  /// Nothing when no page has room.
  std::optional<Spot> Take(int width, int height);

 private:
  /// A row of rectangles as tall as the tallest of them, filled from the left.
  struct Shelf {
    Spot next;
    int height = 0;
  };

  int pageSize;
  std::vector<int> usedHeights;
  std::vector<Shelf> shelves;
};

}  // namespace keepward
