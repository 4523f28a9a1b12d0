#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/navigation/NodeGrid.h"
#include "engine/navigation/Regions.h"

namespace keepward {

/// Finds cheap, straightened paths over a grid with A*. It keeps its working memory between
/// searches, and what it has learnt of the grid until `Forget` is called.
class PathSearch {
 public:
  /// The points to walk to in turn. A start on forbidden ground first leads to the nearest allowed
  /// node, and a goal out of reach is replaced by the nearest node within reach. Where nothing at
  /// all may be walked the path is the straight line, so it is never empty.
  std::vector<Vec2> Find(const NodeGrid& grid, const TravelRules& rules, Vec2 from, Vec2 to);

  /// To be called whenever the grid has changed.
  void Forget() { regionsByMask.clear(); }

  /// The nodes examined by all searches so far: a measure of work that does not depend on a clock.
  int64_t NodesExamined() const { return nodesExamined; }

 private:
  /// What a search knows of one node.
  struct Visit {
    uint32_t search = 0;  // The rest is stale unless this is the present search.
    float cost = 0;
    uint8_t arrivedBy = 0;
    bool closed = false;
  };
  /// A node on the open list, by its estimated cost.
  struct Candidate {
    float estimate;
    int index;
    // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison holds no pointer.
    auto operator<=>(const Candidate&) const = default;
  };

  void Explore(const NodeGrid& grid, const TravelRules& rules, Node start, Node goal);
  std::vector<Vec2> TraceTurns(const NodeGrid& grid, Node start, Node goal) const;

  std::map<unsigned, Regions> regionsByMask;
  std::vector<Visit> visits;
  std::vector<Candidate> open;
  uint32_t search = 0;
  int64_t nodesExamined = 0;
};

}  // namespace keepward
