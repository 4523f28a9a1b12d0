/*
 * Finds a path by A* and cuts it down to the few points where a walker must turn. `Find` tries the
 * straight line first, then moves both ends to connected nodes, so that `Explore` can reach the
 * goal. `TraceTurns` follows the `arrivedBy` marks that `Explore` left in `visits`, so it must run
 * right after it, and `Straighten` drops the turns that are not needed.
 */
#include "engine/navigation/PathSearch.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numbers>

namespace keepward {
namespace {

constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
// `Visit::arrivedBy` holds an index into this table, which lets `TraceTurns` undo each step.
const std::array<Node, 8> kSteps = {
    {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

// Overrating the remaining distance a little spares most of the nodes on open ground, and
// straightening takes back nearly all of the length that it can add.
constexpr float kGreed = 1.2f;
// Lets a straight line win a tie in spite of rounding.
constexpr float kTieSlack = 1.001f;

// The length of the shortest way in straight and diagonal steps: a gap of 5 by 2 gives 5 + 0.41 *
// 2 = 5.83, which is two diagonal steps and three straight ones.
float GridDistance(Node from, Node to) {
  const Vec2 gap = glm::abs(Vec2(to - from));
  return std::max(gap.x, gap.y) + (kDiagonal - 1) * std::min(gap.x, gap.y);
}

/// Drops the first point, and each that a line can skip at no higher cost and on no dearer ground.
std::vector<Vec2> Straighten(const NodeGrid& grid, const TravelRules& rules,
                             const std::vector<Vec2>& points) {
  std::vector<Vec2> kept;
  Vec2 anchor = points.front();
  // Needs two points at least. `Find` sees to that even if start and goal are one node, as the
  // entry goes before the start's centre.
  NodeGrid::LineCost soFar = grid.CostOfLine(anchor, points[1], rules);
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const auto leg = grid.CostOfLine(points[i], points[i + 1], rules);
    const auto direct = grid.CostOfLine(anchor, points[i + 1], rules);
    if (direct.total <= (soFar.total + leg.total) * kTieSlack &&
        direct.dearestNode <= std::max(soFar.dearestNode, leg.dearestNode)) {
      soFar = direct;
    } else {
      anchor = kept.emplace_back(points[i]);
      soFar = leg;
    }
  }
  kept.push_back(points.back());
  return kept;
}

}  // namespace

std::vector<Vec2> PathSearch::Find(const NodeGrid& grid, const TravelRules& rules, Vec2 from,
                                   Vec2 to) {
  // No way can beat a straight line over the cheapest ground. With no tag allowed the cheapest
  // cost is infinite, so the search ends here too.
  if (grid.CostOfLine(from, to, rules).dearestNode <= rules.CheapestCost()) return {to};

  // Regions depend only on which tags are allowed, not on their costs, so rules with the same mask
  // share them.
  const Regions& regions = regionsByMask.try_emplace(rules.Mask(), grid, rules).first->second;
  const auto start = regions.Nearest(grid.NodeAt(from));
  if (!start) return {to};
  const Node goal = regions.Nearest(grid.NodeAt(to), start->region).value().node;
  const bool startsOnGrid = start->node == grid.NodeAt(from);
  const Vec2 entry = startsOnGrid ? from : grid.CenterOf(start->node);

  Explore(grid, rules, start->node, goal);
  std::vector<Vec2> points = TraceTurns(grid, start->node, goal);
  points.insert(points.begin(), entry);
  if (goal == grid.NodeAt(to)) points.push_back(to);

  std::vector<Vec2> path = Straighten(grid, rules, points);
  // `Straighten` has dropped the entry, but a walker on forbidden ground must go there first.
  if (!startsOnGrid) path.insert(path.begin(), entry);
  return path;
}

void PathSearch::Explore(const NodeGrid& grid, const TravelRules& rules, Node start, Node goal) {
  visits.resize(grid.NodeCount());
  // A new number makes all older visits stale without clearing them.
  ++search;
  visits[grid.IndexOf(start)] = {.search = search};
  open.assign(1, {0, grid.IndexOf(start)});
  const float estimatedCost = rules.CheapestCost() * kGreed;

  while (!open.empty()) {
    std::ranges::pop_heap(open, std::greater{});
    const int index = open.back().index;
    open.pop_back();
    Visit& visit = visits[index];
    // A cheaper way adds a second candidate instead of changing the first, so a node can come up
    // again after it was closed.
    if (visit.closed) continue;
    visit.closed = true;
    ++nodesExamined;
    const Node node(index % grid.Width(), index / grid.Width());
    if (node == goal) return;

    for (size_t way = 0; way < kSteps.size(); ++way) {
      const Node next = node + kSteps[way];
      float stepCost = grid.Cost(next, rules);
      if (next.x != node.x && next.y != node.y) {
        // A diagonal step brushes the nodes on both sides, so it never cuts a corner.
        stepCost = kDiagonal * std::max({stepCost, grid.Cost({next.x, node.y}, rules),
                                         grid.Cost({node.x, next.y}, rules)});
      }
      // Also keeps nodes off the grid away from `IndexOf`.
      if (stepCost == TravelRules::kForbidden) continue;
      const float cost = visit.cost + stepCost;
      Visit& known = visits[grid.IndexOf(next)];
      if (known.search == search && (known.closed || known.cost <= cost)) continue;
      known = {.search = search, .cost = cost, .arrivedBy = static_cast<uint8_t>(way)};
      open.push_back({cost + GridDistance(next, goal) * estimatedCost, grid.IndexOf(next)});
      std::ranges::push_heap(open, std::greater{});
    }
  }
}

std::vector<Vec2> PathSearch::TraceTurns(const NodeGrid& grid, Node start, Node goal) const {
  std::vector<Vec2> turns;
  int leftBy = -1;
  // Keeps a node where the step into it differs from the step out of it. The -1 matches no step,
  // so the goal is kept.
  for (Node node = goal; node != start; node -= kSteps[leftBy]) {
    const int arrivedBy = visits[grid.IndexOf(node)].arrivedBy;
    if (arrivedBy != leftBy) turns.push_back(grid.CenterOf(node));
    leftBy = arrivedBy;
  }
  turns.push_back(grid.CenterOf(start));
  std::ranges::reverse(turns);
  return turns;
}

}  // namespace keepward
