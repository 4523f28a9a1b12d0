#pragma once

#include <deque>
#include <functional>

#include "engine/navigation/NodeGrid.h"
#include "engine/scene/Component.h"

namespace keepward {

/// The grid on which the scene's agents plan their paths. Agents notice every change by themselves
/// and plan anew.
class PathGraph final : public Component {
 public:
  /// The graph that agents use: the one switched on last, if it still is.
  static Ref<PathGraph> Active();

  int Width() const { return width; }
  int Depth() const { return depth; }
  float NodeSize() const { return nodeSize; }
  Vec2 Center() const { return center; }
  /// These two take effect with the next `Scan`.
  void SetDimensions(int newWidth, int newDepth, float newNodeSize);
  void SetCenter(Vec2 value) { center = value; }

  /// Finishes the queued work, then lays the grid out afresh with tag 0 on every node.
  void Scan();

  /// Queued updates and work items run in order, just before the agents next move.
  void QueueTagUpdate(const Rect& area, int tag);
  /// The work is dropped if its owner is gone by then.
  void QueueWorkItem(Ref<Object> owner, std::function<void()> work);

  /// By column and row from the lower left. Connections between nodes follow from their tags.
  int GetTag(int x, int y) const { return grid.Tag({x, y}); }
  void SetTag(int x, int y, int tag);
  const NodeGrid& Nodes() const { return grid; }

 private:
  friend class Navigator;

  /// Work that waits for the agents' next move, and is dropped if its owner is gone.
  struct WorkItem {
    Ref<Object> owner;
    std::function<void()> work;
  };

  void Awake() override { Scan(); }
  void OnEnable() override;
  void CheckContent() const override;
  void RunQueuedWork();

  int width = 0;
  int depth = 0;
  float nodeSize = 0.1f;
  Vec2 center{0};

  NodeGrid grid;
  std::deque<WorkItem> queue;
  bool changed = false;

  DESIGNER_FIELDS(PathGraph, width, depth, nodeSize, center)
};

}  // namespace keepward
