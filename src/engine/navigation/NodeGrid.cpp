/*
 * Maps world points to tagged nodes and prices straight walks across them. Tags are written
 * through a checked setter, which the area version calls for each node it covers. `CostOfLine`
 * finds the nodes under both ends, then steps from neighbour to neighbour and weighs each node's
 * cost by the share of the line inside it.
 */
#include "engine/navigation/NodeGrid.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace keepward {

NodeGrid::NodeGrid(int width, int depth, float nodeSize, Vec2 center)
    : width(width),
      depth(depth),
      nodeSize(nodeSize),
      corner(center - Vec2(width, depth) * (nodeSize / 2)) {
  if (width < 0 || depth < 0 || !(nodeSize > 0)) {
    throw std::invalid_argument(
        fmt::format("A grid cannot have {} x {} nodes of size {}", width, depth, nodeSize));
  }
  tags.resize(NodeCount());
}

Node NodeGrid::NodeAt(Vec2 point) const {
  // Truncation alone would put -0.2 in node 0, so anything below zero becomes -1. The cap keeps
  // far points within int: of 10 nodes, 12.7 gives 10.
  const auto along = [](float nodes, int count) {
    return nodes >= 0 ? static_cast<int>(std::min(nodes, static_cast<float>(count))) : -1;
  };
  const Vec2 local = (point - corner) / nodeSize;
  return {along(local.x, width), along(local.y, depth)};
}

int NodeGrid::CheckedIndexOf(Node node) const {
  if (!Contains(node)) {
    throw std::out_of_range(fmt::format("The grid has no node ({}, {})", node.x, node.y));
  }
  return IndexOf(node);
}

int NodeGrid::Tag(Node node) const { return tags[CheckedIndexOf(node)]; }

void NodeGrid::SetTag(Node node, int tag) {
  if (tag < 0 || tag >= TravelRules::kTagCount) {
    throw std::out_of_range(fmt::format("There is no node tag {}", tag));
  }
  tags[CheckedIndexOf(node)] = static_cast<uint8_t>(tag);
}

void NodeGrid::SetTag(const Rect& area, int tag) {
  // Half a node inwards, "under the point" becomes "centred within the area".
  const Node first = glm::max(NodeAt(area.min + nodeSize / 2), Node(0));
  // An area wholly off the grid leaves `last` before `first`, so nothing is tagged.
  const Node last = glm::min(NodeAt(area.max - nodeSize / 2), Node(width - 1, depth - 1));
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) SetTag(Node(x, y), tag);
  }
}

NodeGrid::LineCost NodeGrid::CostOfLine(Vec2 from, Vec2 to, const TravelRules& rules) const {
  Node node = NodeAt(from);
  const Node last = NodeAt(to);
  if (!Contains(node) || !Contains(last)) return {};

  // Visits every node that the line crosses. `next` is the share of the line at which it leaves
  // the present column and row, `stride` the share that one node takes.
  const Vec2 line = to - from;
  const Node step(line.x < 0 ? -1 : 1, line.y < 0 ? -1 : 1);
  const Vec2 stride = nodeSize / glm::max(glm::abs(line), Vec2(1e-12f));
  // With nodes of size 1 and the corner at 0, a line from x 0.25 to 2.25 has stride 0.5 and leaves
  // its first column at 0.375, where x is 1.
  Vec2 next = (0.5f + (CenterOf(node) - from) * Vec2(step) / nodeSize) * stride;
  float walked = 0;
  float total = 0;
  float dearest = 0;
  while (true) {
    const float cost = Cost(node, rules);
    if (cost == TravelRules::kForbidden) return {};
    dearest = std::max(dearest, cost);
    if (node == last) return {(total + cost * (1 - walked)) * Length(line), dearest};
    // An axis that has reached its last node is not stepped again, so rounding cannot carry the
    // walk past the end.
    const int axis = node.y == last.y || (node.x != last.x && next.x < next.y) ? 0 : 1;
    total += cost * (next[axis] - walked);
    walked = next[axis];
    next[axis] += stride[axis];
    node[axis] += step[axis];
  }
}

}  // namespace keepward
