#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/NodeGrid.h"

namespace keepward {

/// Tells which nodes of a grid are connected for one set of walkable tags, so that no search has to
/// flood the map to learn that its goal is out of reach.
class Regions {
 public:
  /// A walkable node and the number of its region.
  struct Match {
    Node node;
    int region;
  };

  Regions(const NodeGrid& grid, const TravelRules& rules);

  /// The walkable node nearest to `node` (itself, if it is one), within `region` if one is given.
  std::optional<Match> Nearest(Node node, std::optional<int> region = std::nullopt) const;

 private:
  /// An unbroken stretch of walkable nodes in one row.
  struct Run {
    int first;
    int last;
    int region;
  };

  int Root(int region);
  void JoinRows(const std::vector<Run>& lower, const std::vector<Run>& upper);

  std::vector<std::vector<Run>> rows;
  std::vector<int> parents;
};

}  // namespace keepward
