#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/navigation/TravelRules.h"

namespace keepward {

/// A node's column and row, counted from the grid's lower-left corner.
using Node = Vec2Int;

/// A rectangle of square nodes laid over the world, each with a tag that says what ground it is.
/// Beyond its edges nothing may be walked.
class NodeGrid {
 public:
  NodeGrid() = default;
  /// Every node starts with tag 0.
  NodeGrid(int width, int depth, float nodeSize, Vec2 center);

  int Width() const { return width; }
  int Depth() const { return depth; }
  float NodeSize() const { return nodeSize; }
  int NodeCount() const { return width * depth; }

  bool Contains(Node node) const {
    return node.x >= 0 && node.y >= 0 && node.x < width && node.y < depth;
  }
  int IndexOf(Node node) const { return node.y * width + node.x; }
  /// The node under a point. For a point off the grid it is the one just beyond that edge.
  Node NodeAt(Vec2 point) const;
  Vec2 CenterOf(Node node) const { return corner + (Vec2(node) + 0.5f) * nodeSize; }

  /// These two throw `std::out_of_range` for a node or a tag that does not exist.
  int Tag(Node node) const;
  void SetTag(Node node, int tag);
  /// Tags the nodes whose centres lie in the area.
  void SetTag(const Rect& area, int tag);

  float Cost(Node node, const TravelRules& rules) const {
    return Contains(node) ? rules.Cost(tags[IndexOf(node)]) : TravelRules::kForbidden;
  }
  float CostAt(Vec2 point, const TravelRules& rules) const { return Cost(NodeAt(point), rules); }

  /// What walking a straight line costs. Both are `TravelRules::kForbidden` if it cannot be walked.
  struct LineCost {
    float total = TravelRules::kForbidden;
    float dearestNode = TravelRules::kForbidden;
  };
  LineCost CostOfLine(Vec2 from, Vec2 to, const TravelRules& rules) const;

 private:
  int CheckedIndexOf(Node node) const;

  int width = 0;
  int depth = 0;
  float nodeSize = 1;
  Vec2 corner{0};
  std::vector<uint8_t> tags;
};

}  // namespace keepward
