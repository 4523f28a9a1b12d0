/*
 * Turns a number or a list of numbers from content into four insets.
 */
#include "engine/ui/Insets.h"

#include "engine/content/ContentNode.h"

namespace keepward {

Insets Insets::FromContent(const ContentNode& node, const ContentReader&) {
  if (!node.IsList()) return {node.AsFloat(), node.AsFloat(), node.AsFloat(), node.AsFloat()};
  const std::size_t count = node.items.size();
  if (count != 2 && count != 4) node.FailExpecting("[sides, ends] or [left, top, right, bottom]");
  // With two items the index wraps round, so [8, 4] gives 8 left, 4 top, 8 right and 4 bottom.
  const auto edge = [&](std::size_t index) { return node.items[index % count].AsFloat(); };
  return {edge(0), edge(1), edge(2), edge(3)};
}

}  // namespace keepward
