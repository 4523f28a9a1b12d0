/*
 * Keeps a two-dimensional array row by row in one vector, and checks each cell access so that a
 * bad coordinate throws.
 */
#pragma once

#include <stdexcept>
#include <vector>

namespace keepward {

/// A width x height array of cells, addressed as `grid(x, y)`.
template <class T>
class Grid {
 public:
  using value_type = T;

  Grid() = default;
  Grid(int width, int height, const T& fill = T())
      : width(width), height(height), cells(static_cast<size_t>(width) * height, fill) {}

  int Width() const { return width; }
  int Height() const { return height; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  // Passes on just what the vector returns: a reference, or for `bool` its proxy object.
  decltype(auto) operator()(int x, int y) { return cells[IndexOf(x, y)]; }
  decltype(auto) operator()(int x, int y) const { return cells[IndexOf(x, y)]; }

  bool operator==(const Grid&) const = default;

 private:
  size_t IndexOf(int x, int y) const {
    if (!Contains(x, y)) throw std::out_of_range("cell outside the grid");
    // Widened before multiplying, so a large grid cannot overflow int. At width 10, (3, 2) is 23.
    return static_cast<size_t>(y) * width + x;
  }

  int width = 0;
  int height = 0;
  std::vector<T> cells;
};

}  // namespace keepward
