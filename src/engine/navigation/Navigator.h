#pragma once

#include <deque>
#include <vector>

#include "engine/navigation/Crowd.h"
#include "engine/navigation/PathAgent.h"
#include "engine/navigation/PathGraph.h"
#include "engine/navigation/PathSearch.h"
#include "engine/scene/System.h"

namespace keepward {

/// Runs navigation once a frame: the graph's queued work, then the path searches in the order they
/// were asked for, then every agent's step.
class Navigator final : public System {
 public:
  Navigator() : System({Phase::Navigation}) {}

  Ref<PathGraph> ActiveGraph() const;
  void Use(PathGraph& newGraph);
  /// Takes in an agent that was just switched on. It is dropped again once it is off.
  void Enlist(PathAgent& agent);
  void RequestPath(PathAgent& agent);

 private:
  void Run(Phase phase) override;
  void DropAbsentAgents();
  void FollowGraphChanges();
  void SearchPaths();
  void MoveAgents();
  const NodeGrid& CurrentGrid() const { return graphInUse ? graphInUse->grid : noGrid; }

  Ref<PathGraph> graph;
  Ref<PathGraph> graphInUse;  // The one that the present paths were planned on.
  const NodeGrid noGrid;
  PathSearch search;
  Crowd crowd;
  std::vector<Ref<PathAgent>> agents;
  std::deque<Ref<PathAgent>> requests;
};

}  // namespace keepward
