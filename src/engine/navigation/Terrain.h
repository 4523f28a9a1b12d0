#pragma once

#include "engine/navigation/NodeGrid.h"

namespace keepward {

/// A grid as one walker sees it, for the length of one step. Off the grid everything is forbidden
/// alike, and a limit of `TravelRules::kForbidden` holds nobody back: so a walker that has been put
/// where it may not be, or that has no grid at all, moves freely.
struct Terrain {
  const NodeGrid& grid;
  const TravelRules& rules;

  float CostAt(Vec2 point) const { return grid.CostAt(point, rules); }
  float DearestBetween(Vec2 from, Vec2 to) const {
    return grid.CostOfLine(from, to, rules).dearestNode;
  }
  /// Whether a step keeps to ground that costs no more than `limit`.
  bool CanStep(Vec2 from, Vec2 step, float limit) const;
  /// Where the step ends if it slides along ground that costs more than `limit`.
  Vec2 Slide(Vec2 from, Vec2 step, float limit) const;
};

}  // namespace keepward
