/*
 * Groups the walkable nodes of a grid into connected regions and finds the nearest node among
 * them. The constructor gathers runs row by row, merges their numbers through `parents` and then
 * writes the final ones into `rows`, which is all that `Nearest` reads.
 */
#include "engine/navigation/Regions.h"

#include <algorithm>
#include <limits>

namespace keepward {

Regions::Regions(const NodeGrid& grid, const TravelRules& rules) : rows(grid.Depth()) {
  // Each run starts as a region of its own and is merged with those that it rests on.
  for (int y = 0; y < grid.Depth(); ++y) {
    std::vector<Run>& row = rows[y];
    for (int x = 0; x < grid.Width(); ++x) {
      if (grid.Cost({x, y}, rules) == TravelRules::kForbidden) continue;
      if (!row.empty() && row.back().last == x - 1) {
        row.back().last = x;
      } else {
        parents.push_back(static_cast<int>(parents.size()));
        row.push_back({x, x, parents.back()});
      }
    }
    if (y > 0) JoinRows(rows[y - 1], row);
  }
  // Waits until all rows are joined, since a later row can still merge two earlier regions.
  for (std::vector<Run>& row : rows) {
    for (Run& run : row) run.region = Root(run.region);
  }
}

// Halves the chain on the way up, which keeps later look-ups short.
int Regions::Root(int region) {
  while (parents[region] != region) region = parents[region] = parents[parents[region]];
  return region;
}

void Regions::JoinRows(const std::vector<Run>& lower, const std::vector<Run>& upper) {
  auto below = lower.begin();
  auto above = upper.begin();
  while (below != lower.end() && above != upper.end()) {
    // Runs must share a column: 0 to 2 and 3 to 5 touch only at a corner and stay apart, just as
    // `Explore` refuses to cut corners.
    if (below->first <= above->last && above->first <= below->last) {
      const int root = Root(below->region);
      parents[Root(above->region)] = root;
    }
    ++(below->last < above->last ? below : above);
  }
}

std::optional<Regions::Match> Regions::Nearest(Node node, std::optional<int> region) const {
  std::optional<Match> best;
  int bestSquared = std::numeric_limits<int>::max();
  const int depth = static_cast<int>(rows.size());
  const auto searchRow = [&](int y) {
    if (y < 0 || y >= depth) return;
    for (const Run& run : rows[y]) {
      if (region && run.region != region) continue;
      const Node candidate(std::clamp(node.x, run.first, run.last), y);
      const Node gap = candidate - node;
      const int squared = gap.x * gap.x + gap.y * gap.y;
      if (squared < bestSquared) {
        bestSquared = squared;
        best = Match{candidate, run.region};
      }
    }
  };
  // Stops when the row distance alone rules out anything better: with a best of 5, rows up to 2
  // away are searched, as 9 exceeds 5.
  for (int away = 0; away <= depth && away * away < bestSquared; ++away) {
    searchRow(node.y - away);
    if (away > 0) searchRow(node.y + away);
  }
  return best;
}

}  // namespace keepward
