/*
 * Holds the grid that agents plan on and collects the changes made to it. Queued work waits in
 * `queue` until `RunQueuedWork` drains it, and `SetTag`, tag updates and `Scan` raise `changed`.
 */
#include "engine/navigation/PathGraph.h"

#include "engine/navigation/Navigator.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Guarded.h"
#include "engine/scene/World.h"

namespace keepward {

Ref<PathGraph> PathGraph::Active() { return World::Get<Navigator>().ActiveGraph(); }

void PathGraph::OnEnable() { World::Get<Navigator>().Use(*this); }

void PathGraph::CheckContent() const {
  if (width < 0 || depth < 0 || nodeSize <= 0) {
    throw Failure("width and depth must not be negative, and nodeSize must be above 0");
  }
}

void PathGraph::SetDimensions(int newWidth, int newDepth, float newNodeSize) {
  width = newWidth;
  depth = newDepth;
  nodeSize = newNodeSize;
}

void PathGraph::Scan() {
  // Goes first, so that older tag updates end with the old grid and cannot mark the fresh one.
  RunQueuedWork();
  grid = NodeGrid(width, depth, nodeSize, center);
  changed = true;
}

void PathGraph::QueueTagUpdate(const Rect& area, int tag) {
  QueueWorkItem(this, [this, area, tag] {
    grid.SetTag(area, tag);
    changed = true;
  });
}

void PathGraph::QueueWorkItem(Ref<Object> owner, std::function<void()> work) {
  queue.push_back({owner, std::move(work)});
}

void PathGraph::SetTag(int x, int y, int tag) {
  grid.SetTag(Node(x, y), tag);
  changed = true;
}

void PathGraph::RunQueuedWork() {
  while (!queue.empty()) {
    // Taken off the queue before it runs, so the work may queue more, which this same loop then
    // runs.
    const WorkItem item = std::move(queue.front());
    queue.pop_front();
    if (item.owner) Guarded(item.work);
  }
}

}  // namespace keepward
